// Places where the menu layer plugs into the non-client code: the menu bar's height and drawing
// and the system menu. Unset hooks mean no menu bar and no system menu.
#pragma once

#include "win/windows.h"

namespace platform::user {

struct NcHooks {
    // Height of the menu bar of a top-level window that has a menu (0: none).
    int (*menuBarHeight)(HWND hwnd) = nullptr;
    // Draws the menu bar into a window DC at the given rectangle (window coordinates).
    void (*paintMenuBar)(HWND hwnd, HDC dc, const RECT& bar) = nullptr;
    // SC_MOUSEMENU and SC_KEYMENU.
    LRESULT (*systemMenu)(HWND hwnd, WPARAM cmd, LPARAM lp) = nullptr;
    // WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR in DefWindowProc (Alt, F10, Alt+character);
    // true when the menu layer took the message.
    bool (*menuKey)(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) = nullptr;
};

NcHooks& Hooks();

}  // namespace platform::user
