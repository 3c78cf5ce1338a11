// Menu objects and their handles. A handle from LoadMenu or LoadMenuIndirect names a template
// kept by the resource layer; the first use turns it into a menu object under the same handle.
#pragma once

#include <string>
#include <vector>

#include "win/windows.h"

namespace platform::menu {

struct MenuItem {
    UINT flags = 0;  // MF_ kind and state bits (MF_POPUP, MF_SEPARATOR, MF_GRAYED...)
    UINT id = 0;     // command id; 0 for separators and popups
    HMENU popup = nullptr;
    std::string text;  // code page 1251
    HBITMAP bitmap = nullptr;

    bool IsSeparator() const { return (flags & MF_SEPARATOR) != 0; }
    bool IsPopup() const { return (flags & MF_POPUP) != 0 && popup; }
    bool IsDisabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) != 0; }
};

struct Menu {
    HMENU handle = nullptr;  // the handle callers know
    std::vector<MenuItem> items;
    bool system = false;  // a window's copy of the system menu
};

// The menu of a handle, or null for anything that is not a live menu.
Menu* Find(HMENU menu);
HMENU Create();
// Destroys the menu and, recursively, its popups.
bool Destroy(HMENU menu);

// An item addressed by command (searched depth-first through the popups) or by position.
struct ItemRef {
    Menu* menu = nullptr;
    std::size_t index = 0;
    MenuItem* item() const { return menu ? &menu->items[index] : nullptr; }
};
ItemRef Locate(HMENU menu, UINT position, UINT flags);

// A window's copy of the system menu.
bool IsSystemMenu(HMENU menu);
// The window whose copy of the system menu this is (null for any other menu).
HWND SystemMenuWindow(HMENU menu);

// Builds a menu from a resource template (format in platform/resource_table.h); null when it
// is malformed.
HMENU FromTemplate(const std::uint8_t* data, std::size_t size);

// The default system menu, filled into menu.
void FillSystemMenu(Menu& menu);
// Enables the system menu's items by the window's state (iconic, maximized, style).
void UpdateSystemMenu(HWND hwnd, HMENU menu);

}  // namespace platform::menu
