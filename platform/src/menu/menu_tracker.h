// The menu loop: a nested message loop that tracks the menu bar, the system menu and popups
// with the mouse and the keyboard until an item is chosen or the menu is dismissed.
#pragma once

#include "win/windows.h"

namespace platform::menu {

// WM_SYSCOMMAND SC_MOUSEMENU and SC_KEYMENU of a window (its default processing).
LRESULT MenuSysCommand(HWND hwnd, WPARAM cmd, LPARAM lp);
// Alt, F10 and Alt+character reaching DefWindowProc; true when they started a menu command.
bool MenuKey(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// True while a menu loop runs.
bool MenuLoopActive();

}  // namespace platform::menu
