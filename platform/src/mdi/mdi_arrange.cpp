// WM_MDICASCADE, WM_MDITILE and WM_MDIICONARRANGE on the children of a client. A maximised child
// is restored first; icons stay in their rows at the bottom and the other windows share the rest.
// Windows without a sizing border keep their size and only move.
#include <algorithm>

#include "mdi/mdi_layout.h"
#include "mdi/mdi_state.h"

namespace platform::mdi {
namespace {

struct Split {
    std::vector<HWND> windows;  // z-order, top first
    std::vector<HWND> icons;
};

Split Arrangeable(Client& c, UINT flags) {
    Sync(c);
    if (c.active && IsZoomed(c.active)) {
        ShowWindow(c.active, SW_RESTORE);
    }
    Split s;
    for (HWND h : UsableChildren(c, (flags & MDITILE_SKIPDISABLED) != 0)) {
        (IsIconic(h) ? s.icons : s.windows).push_back(h);
    }
    return s;
}

RECT AreaAbove(const Client& c, int icons) {
    RECT rc;
    GetClientRect(c.hwnd, &rc);
    rc.bottom = std::max(rc.top, rc.bottom - IconRowsHeight(rc.right, icons));
    return rc;
}

void Place(HWND h, const RECT& r, HWND after) {
    UINT flags = SWP_NOACTIVATE;
    if (!(GetWindowLong(h, GWL_STYLE) & WS_THICKFRAME)) {
        flags |= SWP_NOSIZE;
    }
    if (!after) {
        flags |= SWP_NOZORDER;
    }
    SetWindowPos(h, after, r.left, r.top, r.right - r.left, r.bottom - r.top, flags);
}

}  // namespace

bool Cascade(Client& c, UINT flags) {
    HWND client = c.hwnd;
    Split s = Arrangeable(c, flags);
    if (s.windows.empty()) {
        return false;
    }
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    auto cells = CascadeLayout(AreaAbove(c, int(s.icons.size())), int(s.windows.size()), step);
    // From the bottom of the z-order up, each brought to the top: the active window ends in
    // front, at the last place.
    for (std::size_t i = 0; i < s.windows.size(); ++i) {
        HWND h = s.windows[s.windows.size() - 1 - i];
        if (IsWindow(h)) {
            Place(h, cells[i], HWND_TOP);
        }
    }
    if (Client* still = ClientOf(client); still && still->active) {
        Activate(*still, still->active);
    }
    return true;
}

bool Tile(Client& c, UINT flags) {
    Split s = Arrangeable(c, flags);
    if (s.windows.empty()) {
        return false;
    }
    auto cells = TileLayout(AreaAbove(c, int(s.icons.size())), int(s.windows.size()),
                            (flags & MDITILE_HORIZONTAL) != 0);
    for (std::size_t i = 0; i < s.windows.size(); ++i) {
        if (IsWindow(s.windows[i])) {
            Place(s.windows[i], cells[i], nullptr);
        }
    }
    return true;
}

void ArrangeIcons(Client& c) {
    Sync(c);
    RECT rc;
    GetClientRect(c.hwnd, &rc);
    int i = 0;
    for (HWND h : c.children) {
        if (IsWindow(h) && IsWindowVisible(h) && IsIconic(h)) {
            RECT slot = IconSlot(rc.right, rc.bottom, i++);
            SetWindowPos(h, nullptr, slot.left, slot.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

}  // namespace platform::mdi
