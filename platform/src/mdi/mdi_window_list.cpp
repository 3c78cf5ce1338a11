// The window list: a separator and one item per child ("&1 Title" ...) at the end of the window
// menu, the active child checked. Choosing an item sends its id to the frame (DefFrameProc).
#include <algorithm>

#include "mdi/mdi_state.h"

namespace platform::mdi {
namespace {

constexpr std::size_t kListed = 9;

// Ids from firstChild on belong to the children (the listed ones may lie beyond the first nine
// when hidden children come first).
bool IsListItem(const Client& c, UINT id) {
    return id >= c.firstChild &&
           id - c.firstChild < std::max<std::size_t>(256, c.children.size() + 1);
}

void RemoveList(const Client& c, HMENU menu) {
    if (!menu || !IsMenu(menu)) {
        return;
    }
    int first = -1;
    for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i) {
        UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != UINT(-1) && IsListItem(c, id)) {
            RemoveMenu(menu, UINT(i), MF_BYPOSITION);
            first = i;
        }
    }
    if (first > 0 && (GetMenuState(menu, UINT(first - 1), MF_BYPOSITION) & MF_SEPARATOR)) {
        RemoveMenu(menu, UINT(first - 1), MF_BYPOSITION);
    }
}

std::string TitleOf(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    std::string text(std::size_t(std::max(n, 0)) + 1, '\0');
    GetWindowText(hwnd, text.data(), n + 1);
    text.resize(std::size_t(std::max(n, 0)));
    return text;
}

}  // namespace

void UpdateWindowList(Client& c) {
    HMENU menu = c.windowMenu;
    RemoveList(c, menu);
    if (!menu || !IsMenu(menu)) {
        return;
    }
    // A child is listed by its own visibility: children made while the frame is still hidden
    // (the first ones, during the frame's creation) are listed from the start.
    std::vector<HWND> listed;
    for (HWND h : c.children) {
        if (IsWindow(h) && (GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) && listed.size() < kListed) {
            listed.push_back(h);
        }
    }
    if (listed.empty()) {
        return;
    }
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    for (std::size_t i = 0; i < listed.size(); ++i) {
        HWND h = listed[i];
        std::string label = "&" + std::to_string(i + 1) + " " + TitleOf(h);
        UINT id = UINT(GetWindowLong(h, GWL_ID));
        AppendMenu(menu, MF_STRING | (h == c.active ? MF_CHECKED : MF_UNCHECKED), id,
                   label.c_str());
    }
}

void SetWindowMenu(Client& c, HMENU menu) {
    RemoveList(c, c.windowMenu);
    c.windowMenu = menu;
    UpdateWindowList(c);
}

}  // namespace platform::mdi
