// The menu bar of a window: where it lies in the non-client area, its height and its drawing.
#pragma once

#include "menu/menu_look.h"

namespace platform::menu {

// The bar's rectangle in window coordinates (0, 0 at the window's top-left) as the non-client
// area reserves it; false when the window has no menu bar.
bool BarRectInWindow(HWND hwnd, RECT& bar);
// The same rectangle in screen coordinates.
bool BarRectOnScreen(HWND hwnd, RECT& bar);
// The height a menu bar needs for the window's present width (0: no bar).
int BarHeightFor(HWND hwnd);
// Draws the bar into a window DC at bar (window coordinates), with the highlighted item.
void PaintWindowBar(HWND hwnd, HDC dc, const RECT& bar);
// Draws the bar again now.
void RedrawBar(HWND hwnd);

// The bar item the running menu loop has selected in this window's bar (-1 for none).
int TrackedBarItem(HWND hwnd);

}  // namespace platform::menu
