// SDL keys to Windows virtual keys.
#include "display/sdl_keys.h"

namespace platform::display {

VirtualKey ToVirtualKey(SDL_Scancode sc, bool numLock) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return {UINT('A' + (sc - SDL_SCANCODE_A))};
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return {UINT('1' + (sc - SDL_SCANCODE_1))};
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return {UINT(VK_F1 + (sc - SDL_SCANCODE_F1))};
    }
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
        if (numLock) {
            return {UINT(VK_NUMPAD1 + (sc - SDL_SCANCODE_KP_1))};
        }
        static const UINT nav[9] = {VK_END,   VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR,
                                    VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
        return {nav[sc - SDL_SCANCODE_KP_1]};
    }
    switch (sc) {
        case SDL_SCANCODE_0:
            return {'0'};
        case SDL_SCANCODE_RETURN:
            return {VK_RETURN};
        case SDL_SCANCODE_ESCAPE:
            return {VK_ESCAPE};
        case SDL_SCANCODE_BACKSPACE:
            return {VK_BACK};
        case SDL_SCANCODE_TAB:
            return {VK_TAB};
        case SDL_SCANCODE_SPACE:
            return {VK_SPACE};
        case SDL_SCANCODE_MINUS:
            return {VK_OEM_MINUS};
        case SDL_SCANCODE_EQUALS:
            return {VK_OEM_PLUS};
        case SDL_SCANCODE_LEFTBRACKET:
            return {VK_OEM_4};
        case SDL_SCANCODE_RIGHTBRACKET:
            return {VK_OEM_6};
        case SDL_SCANCODE_BACKSLASH:
            return {VK_OEM_5};
        case SDL_SCANCODE_SEMICOLON:
            return {VK_OEM_1};
        case SDL_SCANCODE_APOSTROPHE:
            return {VK_OEM_7};
        case SDL_SCANCODE_GRAVE:
            return {VK_OEM_3};
        case SDL_SCANCODE_COMMA:
            return {VK_OEM_COMMA};
        case SDL_SCANCODE_PERIOD:
            return {VK_OEM_PERIOD};
        case SDL_SCANCODE_SLASH:
            return {VK_OEM_2};
        case SDL_SCANCODE_CAPSLOCK:
            return {VK_CAPITAL};
        case SDL_SCANCODE_PRINTSCREEN:
            return {VK_SNAPSHOT, true};
        case SDL_SCANCODE_SCROLLLOCK:
            return {VK_SCROLL};
        case SDL_SCANCODE_PAUSE:
            return {VK_PAUSE};
        case SDL_SCANCODE_INSERT:
            return {VK_INSERT, true};
        case SDL_SCANCODE_HOME:
            return {VK_HOME, true};
        case SDL_SCANCODE_PAGEUP:
            return {VK_PRIOR, true};
        case SDL_SCANCODE_DELETE:
            return {VK_DELETE, true};
        case SDL_SCANCODE_END:
            return {VK_END, true};
        case SDL_SCANCODE_PAGEDOWN:
            return {VK_NEXT, true};
        case SDL_SCANCODE_RIGHT:
            return {VK_RIGHT, true};
        case SDL_SCANCODE_LEFT:
            return {VK_LEFT, true};
        case SDL_SCANCODE_DOWN:
            return {VK_DOWN, true};
        case SDL_SCANCODE_UP:
            return {VK_UP, true};
        case SDL_SCANCODE_NUMLOCKCLEAR:
            return {VK_NUMLOCK, true};
        case SDL_SCANCODE_KP_DIVIDE:
            return {VK_DIVIDE, true};
        case SDL_SCANCODE_KP_MULTIPLY:
            return {VK_MULTIPLY};
        case SDL_SCANCODE_KP_MINUS:
            return {VK_SUBTRACT};
        case SDL_SCANCODE_KP_PLUS:
            return {VK_ADD};
        case SDL_SCANCODE_KP_ENTER:
            return {VK_RETURN, true};
        case SDL_SCANCODE_KP_0:
            return {UINT(numLock ? VK_NUMPAD0 : VK_INSERT)};
        case SDL_SCANCODE_KP_PERIOD:
            return {UINT(numLock ? VK_DECIMAL : VK_DELETE)};
        case SDL_SCANCODE_LSHIFT:
            return {VK_SHIFT};
        case SDL_SCANCODE_RSHIFT:
            return {VK_SHIFT};
        case SDL_SCANCODE_LCTRL:
            return {VK_CONTROL};
        case SDL_SCANCODE_RCTRL:
            return {VK_CONTROL, true};
        case SDL_SCANCODE_LALT:
            return {VK_MENU};
        case SDL_SCANCODE_RALT:
            return {VK_MENU, true};
        default:
            return {};
    }
}

}  // namespace platform::display
