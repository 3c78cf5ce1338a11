// Input entry points of the windowing layer: the display back ends and the test harness call
// them with host input, which becomes Windows mouse and keyboard messages when retrieved.
// Call them on the GUI thread (the back ends do, from PumpEvents).
#pragma once

#include <cstdint>

#include "win/windef.h"

namespace platform::input {

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

// The mouse moved to a screen position (clamped to the screen and to ClipCursor).
void MouseMove(int x, int y);
// A button went down or up at a screen position.
void MouseButtonEvent(MouseButton button, bool down, int x, int y);

// A key went down or up (Windows virtual-key code). A key-down while the key is already down is
// an auto-repeat. scanCode goes to bits 16-23 of lParam; extended sets bit 24.
void KeyEvent(UINT vk, bool down, UINT scanCode = 0, bool extended = false);
// A typed character in code page 1251. It becomes the WM_CHAR of the latest key event still
// waiting in the queue when that is a key-down, or a WM_CHAR of its own for the focus window
// otherwise (a character from an input method, or one typed after the key went up).
void TypedChar(unsigned char ch);

// True when host input is waiting to be turned into messages.
bool Pending();
// Drops all waiting input and clears the key and button state (for test isolation).
void Reset();

}  // namespace platform::input
