// The Windows 3.1 look of menus: measuring and drawing the items of a menu bar and of a popup
// with the system font and the menu colours.
#pragma once

#include <vector>

#include "menu/menu_store.h"

namespace platform::menu {

// Places of the items of a menu bar, in the coordinates of the bar's rectangle; height is the
// bar's height including the line under it.
struct BarLayout {
    std::vector<RECT> items;
    int height = 0;
};
BarLayout LayoutBar(const Menu& menu, const RECT& bar);
// The item at a point (coordinates of the layout), -1 for none.
int BarItemAt(const BarLayout& layout, POINT pt);
void PaintBar(HDC dc, const Menu& menu, const BarLayout& layout, const RECT& bar, int selected);

// Places of the items of a popup in its client coordinates; size is the whole window.
struct PopupLayout {
    std::vector<RECT> items;
    SIZE size{0, 0};
    int check = 0;  // width of the check-mark column (and of the arrow column)
};
PopupLayout LayoutPopup(const Menu& menu);
int PopupItemAt(const Menu& menu, const PopupLayout& layout, POINT pt);
void PaintPopup(HDC dc, const Menu& menu, const PopupLayout& layout, int selected);

// The item's mnemonic ("&x" with x not '&') in upper case, or -1.
int MnemonicOf(const MenuItem& item);
// The upper-case form of a typed character for matching mnemonics.
int MnemonicKey(int ch);

}  // namespace platform::menu
