// The menu bar of a window: GetMenu, SetMenu, DrawMenuBar, HiliteMenuItem and the bar's place
// in the non-client area.
#include "menu/menu_bar.h"

#include "user/user_state.h"

namespace platform::menu {

namespace {

// Places, measures and paints the menu bar and puts the Win32 menu calls on top of that. The menu
// handle lives in the window record's id field, which these functions read as a menu for top
// windows only. The bar's place is not stored but derived from the space the frame leaves above
// the client area, so SetMenu has to ask for a new frame before a bar can appear or go.
// DrawMenuBar compares that reserved space with the height the items need now and either asks for
// a new frame or just repaints.
HMENU BarMenuOf(const user::Window& w) {
    if (!user::IsTop(w) || !w.id) {
        return nullptr;
    }
    return reinterpret_cast<HMENU>(w.id);
}

}  // namespace

bool BarRectInWindow(HWND hwnd, RECT& bar) {
    user::Window* w = user::Find(hwnd);
    if (!w || !Find(BarMenuOf(*w)) || (w->style & WS_MINIMIZE)) {
        return false;
    }
    user::FrameMetrics f = user::FrameOf(w->style, w->exStyle);
    int width = w->wr.right - w->wr.left;
    int top = f.y + f.caption;
    // The bar fills the gap between the caption and the client area: with wr.top 100, cr.top 143
    // and a caption ending at 24, it runs from 24 to 43. No gap means no room was reserved, and
    // the call fails.
    int bottom = w->cr.top - w->wr.top;
    if (bottom <= top) {
        return false;
    }
    bar = RECT{f.x, top, width - f.x, bottom};
    return true;
}

bool BarRectOnScreen(HWND hwnd, RECT& bar) {
    if (!BarRectInWindow(hwnd, bar)) {
        return false;
    }
    user::Window* w = user::Find(hwnd);
    OffsetRect(&bar, w->wr.left, w->wr.top);
    return true;
}

int BarHeightFor(HWND hwnd) {
    user::Window* w = user::Find(hwnd);
    if (!w) {
        return 0;
    }
    Menu* m = Find(BarMenuOf(*w));
    if (!m || (w->style & WS_MINIMIZE)) {
        return 0;
    }
    user::FrameMetrics f = user::FrameOf(w->style, w->exStyle);
    // LayoutBar reads only the width, which must match the one BarRectInWindow yields or rows
    // would wrap differently: 200 wide with f.x 4 gives 192.
    RECT bar{0, 0, (w->wr.right - w->wr.left) - 2 * f.x, 0};
    return LayoutBar(*m, bar).height;
}

void PaintWindowBar(HWND hwnd, HDC dc, const RECT& bar) {
    user::Window* w = user::Find(hwnd);
    if (!w) {
        return;
    }
    Menu* m = Find(BarMenuOf(*w));
    if (!m) {
        FillRect(dc, &bar, GetSysColorBrush(COLOR_MENU));
        return;
    }
    BarLayout layout = LayoutBar(*m, bar);
    // The height the frame reserved replaces the measured one, so the bottom line lands on the
    // last reserved row even when the two differ.
    layout.height = bar.bottom - bar.top;
    int sel = TrackedBarItem(hwnd);
    // The menu loop's selection wins; without one, the first item marked by HiliteMenuItem is
    // shown selected.
    if (sel < 0) {
        for (std::size_t i = 0; i < m->items.size(); ++i) {
            if (m->items[i].flags & MF_HILITE) {
                sel = int(i);
                break;
            }
        }
    }
    PaintBar(dc, *m, layout, bar, sel);
}

void RedrawBar(HWND hwnd) {
    RECT bar;
    if (!IsWindowVisible(hwnd) || !BarRectInWindow(hwnd, bar)) {
        return;
    }
    HDC dc = GetWindowDC(hwnd);
    if (dc) {
        PaintWindowBar(hwnd, dc, bar);
        ReleaseDC(hwnd, dc);
    }
}

}  // namespace platform::menu

using platform::menu::Find;

HMENU GetMenu(HWND hwnd) {
    platform::user::Window* w = platform::user::Find(hwnd);
    if (!w || !platform::user::IsTop(*w)) {
        return nullptr;
    }
    return reinterpret_cast<HMENU>(w->id);
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    platform::user::Window* w = platform::user::Find(hwnd);
    if (!w || !platform::user::IsTop(*w) || (menu && !Find(menu))) {
        return FALSE;
    }
    w->id = reinterpret_cast<LONG_PTR>(menu);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
    platform::user::Window* w = platform::user::Find(hwnd);
    if (!w || !platform::user::IsTop(*w)) {
        return FALSE;
    }
    RECT bar{0, 0, 0, 0};
    bool has = platform::menu::BarRectInWindow(hwnd, bar);
    int now = has ? bar.bottom - bar.top : 0;
    // Changed items may wrap into another row, and then the client area has to move as well, which
    // repainting the old strip can't do.
    if (now != platform::menu::BarHeightFor(hwnd)) {
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else {
        platform::menu::RedrawBar(hwnd);
    }
    return TRUE;
}

BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT idHiliteItem, UINT hilite) {
    platform::menu::ItemRef ref = platform::menu::Locate(menu, idHiliteItem, hilite);
    if (!ref.menu) {
        return FALSE;
    }
    UINT& flags = ref.item()->flags;
    // The old mark is cleared first, so a call without MF_HILITE takes the highlight off.
    flags = (flags & ~UINT(MF_HILITE)) | (hilite & MF_HILITE);
    if (GetMenu(hwnd) == menu) {
        platform::menu::RedrawBar(hwnd);
    }
    return TRUE;
}
