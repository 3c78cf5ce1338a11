// GetSystemMenu: each window with WS_SYSMENU gets its own copy of the system menu on first use.
#include <map>

#include "menu/menu_store.h"

namespace {

// Keeps one system menu copy per window in a static map, filled on demand and searched in reverse
// to find a menu's owner. GetSystemMenu sweeps dead entries first, then returns the stored copy or
// creates and fills one. No lock guards the map.
std::map<HWND, HMENU>& Copies() {
    static std::map<HWND, HMENU> copies;
    return copies;
}

// Copies of windows that no longer exist are destroyed.
void Sweep() {
    auto& copies = Copies();
    for (auto it = copies.begin(); it != copies.end();) {
        // An entry also goes when its menu handle is no longer a menu, so the next request builds
        // a new one.
        if (!IsWindow(it->first) || !IsMenu(it->second)) {
            DestroyMenu(it->second);
            it = copies.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace

HWND platform::menu::SystemMenuWindow(HMENU menu) {
    for (const auto& [hwnd, copy] : Copies()) {
        if (copy == menu && menu && IsWindow(hwnd)) {
            return hwnd;
        }
    }
    return nullptr;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    Sweep();
    if (!IsWindow(hwnd)) {
        return nullptr;
    }
    auto& copies = Copies();
    auto it = copies.find(hwnd);
    // Reverting only discards the copy and returns null; the next plain call creates a fresh menu.
    if (revert) {
        if (it != copies.end()) {
            DestroyMenu(it->second);
            copies.erase(it);
        }
        return nullptr;
    }
    if (it != copies.end()) {
        return it->second;
    }
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU)) {
        return nullptr;
    }
    HMENU menu = platform::menu::Create();
    if (platform::menu::Menu* m = platform::menu::Find(menu)) {
        platform::menu::FillSystemMenu(*m);
    }
    copies[hwnd] = menu;
    return menu;
}
