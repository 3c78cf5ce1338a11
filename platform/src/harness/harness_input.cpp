// The test harness: input injection through the windowing layer's input entry points.
#include "platform/harness.h"
#include "platform/input.h"

namespace platform::harness {

namespace {

// Turns a test's mouse and keyboard actions into calls on the input entry points. Mouse actions
// build on each other, from a move and a button event up to a double click, and the overloads
// taking a window convert client coordinates to screen ones first. Nothing here pumps messages
// itself; that is left to the test.
input::MouseButton ToInput(Button b) {
    switch (b) {
        case Button::Right:
            return input::MouseButton::Right;
        case Button::Middle:
            return input::MouseButton::Middle;
        case Button::Left:
            break;
    }
    return input::MouseButton::Left;
}

}  // namespace

void MouseMove(POINT p) {
    input::MouseMove(p.x, p.y);
}

void MouseDown(POINT p, Button button) {
    // The move comes first, so that the pointer is already at p when the button event arrives.
    input::MouseMove(p.x, p.y);
    input::MouseButtonEvent(ToInput(button), true, p.x, p.y);
}

void MouseUp(POINT p, Button button) {
    input::MouseMove(p.x, p.y);
    input::MouseButtonEvent(ToInput(button), false, p.x, p.y);
}

void Click(POINT p, Button button) {
    MouseDown(p, button);
    MouseUp(p, button);
}

void DoubleClick(POINT p, Button button) {
    // Nothing here advances the clock between the two clicks.
    Click(p, button);
    Click(p, button);
}

void MouseMove(HWND hwnd, POINT client) {
    MouseMove(ToScreen(hwnd, client));
}
void MouseDown(HWND hwnd, POINT client, Button b) {
    MouseDown(ToScreen(hwnd, client), b);
}
void MouseUp(HWND hwnd, POINT client, Button b) {
    MouseUp(ToScreen(hwnd, client), b);
}
void Click(HWND hwnd, POINT client, Button b) {
    Click(ToScreen(hwnd, client), b);
}
void DoubleClick(HWND hwnd, POINT client, Button b) {
    DoubleClick(ToScreen(hwnd, client), b);
}

void KeyDown(UINT vk) {
    input::KeyEvent(vk, true);
}
void KeyUp(UINT vk) {
    input::KeyEvent(vk, false);
}

void KeyPress(UINT vk) {
    KeyDown(vk);
    KeyUp(vk);
}

void TypeText(std::string_view cp1251) {
    for (char c : cp1251) {
        // Where char is signed, the byte 0xC0 would read as -64; the cast keeps it at 192. Text
        // goes in as characters, without the KeyDown and KeyUp calls that KeyPress makes.
        input::TypedChar(static_cast<unsigned char>(c));
    }
}

}  // namespace platform::harness
