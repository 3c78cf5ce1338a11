// Window geometry: coordinates, SetWindowPos, MoveWindow, ShowWindow, minimised and maximised
// states, z-order.
#include <algorithm>

#include "instance/remote_windows.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

// Positions in the API are relative to the parent's client corner, while wr and cr hold screen
// coordinates. This is the offset between the two: 0,0 for a top-level window, and also when the
// parent can't be found.
POINT OriginOfParent(const Window& w) {
    if (IsTop(w)) {
        return POINT{0, 0};
    }
    Window* p = Find(w.parent);
    return p ? POINT{p->cr.left, p->cr.top} : POINT{0, 0};
}

// Descendants keep their own screen coordinates, so moving a window means adding the same offset
// to every level below it. The pending update region is in screen coordinates too and has to
// travel along.
void ShiftTree(HWND h, int dx, int dy) {
    Window* w = Find(h);
    if (!w) {
        return;
    }
    OffsetRect(&w->wr, dx, dy);
    OffsetRect(&w->cr, dx, dy);
    w->update.Offset(dx, dy);
    for (HWND c : w->children) {
        ShiftTree(c, dx, dy);
    }
}

bool IsTopmost(HWND h) {
    Window* w = Find(h);
    return w && (w->exStyle & WS_EX_TOPMOST);
}

// Places a window in its sibling list; keeps owned top-level windows above their owner.
void Relink(Window& w, HWND after) {
    auto& list = SiblingList(w);
    HWND self = w.hwnd;
    // The window leaves the list before it is put back, so it can't end up in it twice.
    list.erase(std::remove(list.begin(), list.end(), self), list.end());
    bool top = IsTop(w);
    // The two special handles only set or clear the WS_EX_TOPMOST bit and then act as HWND_TOP.
    // The bit must change before bandStart runs, because it decides which band the window joins.
    if (top && after == HWND_TOPMOST) {
        w.exStyle |= WS_EX_TOPMOST;
        after = HWND_TOP;
    } else if (top && after == HWND_NOTOPMOST) {
        w.exStyle &= ~DWORD(WS_EX_TOPMOST);
        after = HWND_TOP;
    }
    // The front of the list is the top of the z-order, and topmost windows lead it. With T1, T2,
    // A, B in the list, an ordinary top-level window raised to the top lands at index 2, behind
    // T2, while a topmost one lands at index 0.
    auto bandStart = [&]() {
        auto it = list.begin();
        if (top && !(w.exStyle & WS_EX_TOPMOST)) {
            while (it != list.end() && IsTopmost(*it)) {
                ++it;
            }
        }
        return it;
    };
    if (after == HWND_TOP) {
        list.insert(bandStart(), self);
    } else if (after == HWND_BOTTOM) {
        // For a topmost window the bottom is the end of the topmost band, not the end of the list;
        // it still has to stay above ordinary windows.
        if (top && (w.exStyle & WS_EX_TOPMOST)) {
            auto it = bandStart();
            while (it != list.end() && IsTopmost(*it)) {
                ++it;
            }
            list.insert(it, self);
        } else {
            list.push_back(self);
        }
    } else {
        auto it = std::find(list.begin(), list.end(), after);
        // When the window to follow isn't a sibling, the request is treated like HWND_TOP.
        if (it == list.end()) {
            list.insert(bandStart(), self);
        } else {
            list.insert(it + 1, self);
        }
    }
    if (top) {
        // Owned windows stay above their owner, in their present order.
        std::vector<HWND> owned;
        for (HWND h : list) {
            if (Window* o = Find(h); o && o->owner == self) {
                owned.push_back(h);
            }
        }
        auto pos = std::find(list.begin(), list.end(), self);
        auto firstOwned = std::find_if(list.begin(), list.end(), [&](HWND h) {
            return std::find(owned.begin(), owned.end(), h) != owned.end();
        });
        // Runs when the highest owned window lies below its owner. From self, O1, A, O2 the owned
        // windows O1 and O2 are taken out and put back ahead of self, giving O1, O2, self, A.
        if (!owned.empty() && firstOwned > pos) {
            for (HWND h : owned) {
                list.erase(std::remove(list.begin(), list.end(), h), list.end());
            }
            // The erasures above invalidate the earlier iterator, so the owner's place is looked
            // up afresh.
            pos = std::find(list.begin(), list.end(), self);
            list.insert(pos, owned.begin(), owned.end());
        }
    }
}

// Turns the screen rectangle into the coordinates SetWindowPos takes. With the parent's client
// corner at 100,50, a window at 110,70 to 210,170 becomes 10,20 to 110,120.
RECT RelRect(const Window& w) {
    POINT o = OriginOfParent(w);
    return RECT{w.wr.left - o.x, w.wr.top - o.y, w.wr.right - o.x, w.wr.bottom - o.y};
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

}  // namespace

void CalcClient(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    POINT o = OriginOfParent(*w);
    RECT rc = w->wr;
    OffsetRect(&rc, -o.x, -o.y);
    // With FALSE as wParam the message carries one RECT: it goes in as the window rectangle in
    // parent coordinates and comes back as the client rectangle.
    Send(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    // The handler may have destroyed the window, so the pointer from before the Send is not
    // reused.
    if (Window* cw = Find(hwnd)) {
        // A frame larger than the window would turn the rectangle inside out; it becomes an empty
        // one instead.
        rc.right = std::max(rc.right, rc.left);
        rc.bottom = std::max(rc.bottom, rc.top);
        OffsetRect(&rc, o.x, o.y);
        cw->cr = rc;
    }
}

void SendSizeMove(HWND hwnd, bool size, bool move) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    if (size) {
        // The minimised bit is tested first, so it wins if both state bits are set.
        WPARAM type = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                 : SIZE_RESTORED;
        Send(hwnd, WM_SIZE, type, MAKELPARAM(WORD(Width(w->cr)), WORD(Height(w->cr))));
        // The WM_SIZE handler may destroy the window; WM_MOVE is then left out.
        w = Find(hwnd);
    }
    if (!w || !move) {
        return;
    }
    POINT o = OriginOfParent(*w);
    // WM_MOVE reports the client corner, not the window corner, relative to the parent's client
    // area. Each coordinate is cut to 16 bits, so -5 travels as 0xFFFB and the receiver must read
    // it as signed.
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(WORD(w->cr.left - o.x), WORD(w->cr.top - o.y)));
}

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;

BOOL GetWindowRect(HWND hwnd, RECT* rc) {
    Window* w = Find(hwnd);
    if (!w || !rc) {
        return FALSE;
    }
    *rc = w->wr;
    return TRUE;
}

// The result is in the window's own client coordinates, so left and top are 0 and the other two
// carry the size: a cr of 110,70 to 210,170 gives 0,0,100,100.
BOOL GetClientRect(HWND hwnd, RECT* rc) {
    Window* w = Find(hwnd);
    if (!w || !rc) {
        return FALSE;
    }
    *rc = RECT{0, 0, Width(w->cr), Height(w->cr)};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* pt) {
    Window* w = Find(hwnd);
    if (!w || !pt) {
        return FALSE;
    }
    // Since cr is already in screen coordinates, one addition is enough, with no walk up the
    // parents.
    pt->x += w->cr.left;
    pt->y += w->cr.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* pt) {
    Window* w = Find(hwnd);
    if (!w || !pt) {
        return FALSE;
    }
    pt->x -= w->cr.left;
    pt->y -= w->cr.top;
    return TRUE;
}

// Each side is reduced to the screen position of its client corner, null and the desktop counting
// as 0,0. From a window at 100,50 to one at 30,20 the points shift by 70,30 and the result is
// 0x001E0046. An unknown window gives 0 and leaves the points alone, which looks the same as a
// zero offset.
int MapWindowPoints(HWND from, HWND to, POINT* pts, UINT count) {
    POINT a{0, 0}, b{0, 0};
    if (from && from != Desktop()) {
        Window* w = Find(from);
        if (!w) {
            return 0;
        }
        a = POINT{w->cr.left, w->cr.top};
    }
    if (to && to != Desktop()) {
        Window* w = Find(to);
        if (!w) {
            return 0;
        }
        b = POINT{w->cr.left, w->cr.top};
    }
    int dx = a.x - b.x, dy = a.y - b.y;
    // A null array is allowed; the caller then gets just the packed offset.
    for (UINT i = 0; pts && i < count; ++i) {
        pts[i].x += dx;
        pts[i].y += dy;
    }
    return int(MAKELONG(WORD(dx), WORD(dy)));
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // The z-order and activation stay as they are, so the null insert-after handle is not used.
    return SetWindowPos(hwnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

namespace {

// A SetWindowPos on its way: the place asked for, the window as it was, and what changed.
struct PosChange {
    HWND hwnd;
    // Its address goes out with the window messages, so a handler can edit the request in place.
    WINDOWPOS wp{};
    // The flags as they stand after WM_WINDOWPOSCHANGING. They are kept apart from wp.flags, which
    // is rewritten later to say what really changed.
    UINT flags = 0;
    RECT rel{};  // the old rectangle in parent client coordinates
    RECT oldWr{}, oldCr{};
    POINT origin{};  // the parent's client origin on the screen
    bool wasVisible = false, nowVisible = false;
    // The visible region before the change, left empty when the window was hidden; Redraw uses it
    // to find what has been uncovered.
    Region oldArea{};
    // sized and moved compare window rectangles, while clientSized and clientMoved compare client
    // areas. A frame change can alter the client area alone.
    bool sized = false, moved = false, zChanged = false;
    bool clientSized = false, clientMoved = false;
};

// Flags that would change nothing are dropped.
UINT EffectiveFlags(const Window& w, HWND insertAfter, UINT flags) {
    // Showing a visible window is no change. With the flag dropped, the later steps neither
    // repaint nor activate on its account.
    if ((flags & SWP_SHOWWINDOW) && (w.style & WS_VISIBLE)) {
        flags &= ~UINT(SWP_SHOWWINDOW);
    }
    if ((flags & SWP_HIDEWINDOW) && !(w.style & WS_VISIBLE)) {
        flags &= ~UINT(SWP_HIDEWINDOW);
    }
    // Relink takes the window out of the list before looking for insertAfter, so a window placed
    // after itself would not be found and would jump to the top of its band.
    if (!(flags & SWP_NOZORDER) && insertAfter == w.hwnd) {
        flags |= SWP_NOZORDER;
    }
    return flags;
}

// Keeps what SWP_NOMOVE and SWP_NOSIZE keep.
void KeepOldPlace(WINDOWPOS& wp, const RECT& rel, UINT flags) {
    if (flags & SWP_NOMOVE) {
        wp.x = rel.left;
        wp.y = rel.top;
    }
    if (flags & SWP_NOSIZE) {
        wp.cx = Width(rel);
        wp.cy = Height(rel);
    }
    // A negative width or height is stored as 0, so the window rectangle can't be inverted.
    wp.cx = std::max(wp.cx, 0);
    wp.cy = std::max(wp.cy, 0);
}

// WM_WINDOWPOSCHANGING may change the request; the window as it is then, null when it went.
Window* AskChanging(PosChange& c) {
    Send(c.hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&c.wp));
    Window* w = Find(c.hwnd);
    if (!w) {
        return nullptr;
    }
    c.flags = c.wp.flags;
    // Applied a second time because the handler may have changed the flags or written a new size
    // into the structure.
    KeepOldPlace(c.wp, c.rel, c.flags);
    // The old state is recorded after the message, not before it, since the handler may itself
    // have moved, shown or hidden the window.
    c.wasVisible = IsVisibleChain(c.hwnd);
    c.oldArea = c.wasVisible ? VisibleRegion(c.hwnd, true) : Region();
    c.oldWr = w->wr;
    c.oldCr = w->cr;
    c.origin = OriginOfParent(*w);
    return w;
}

RECT ToParent(const RECT& r, POINT o) {
    return RECT{r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
}

// The new window rectangle, and the client rectangle from WM_NCCALCSIZE when the size or the
// frame changed; null when the window went meanwhile.
Window* Reframe(PosChange& c, Window* w) {
    const POINT o = c.origin;
    const WINDOWPOS& wp = c.wp;
    // The request is in parent coordinates and wr in screen coordinates. With the origin at
    // 100,50, a request of 10,20 sized 200 by 100 becomes 110,70 to 310,170.
    RECT newWr{o.x + wp.x, o.y + wp.y, o.x + wp.x + wp.cx, o.y + wp.y + wp.cy};
    c.sized = Width(newWr) != Width(c.oldWr) || Height(newWr) != Height(c.oldWr);
    c.moved = newWr.left != c.oldWr.left || newWr.top != c.oldWr.top;
    w->wr = newWr;
    // In a plain move the frame keeps its thickness, so the client rectangle shifts by the same
    // amount and WM_NCCALCSIZE is not needed.
    if (!c.sized && !(c.flags & SWP_FRAMECHANGED)) {
        OffsetRect(&w->cr, newWr.left - c.oldWr.left, newWr.top - c.oldWr.top);
        return w;
    }
    // A stand-by value: code that reads the client area while the message is handled sees one that
    // agrees with the new wr.
    w->cr = newWr;
    NCCALCSIZE_PARAMS p{};
    // With TRUE as wParam the message carries three rectangles in parent coordinates: the new
    // window, the old window and the old client area. The handler replaces the first with the new
    // client area, the only one read back here.
    p.rgrc[0] = RECT{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    p.rgrc[1] = ToParent(c.oldWr, o);
    p.rgrc[2] = ToParent(c.oldCr, o);
    p.lppos = &c.wp;
    Send(c.hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&p));
    w = Find(c.hwnd);
    if (!w) {
        return nullptr;
    }
    RECT cr = p.rgrc[0];
    cr.right = std::max(cr.right, cr.left);
    cr.bottom = std::max(cr.bottom, cr.top);
    OffsetRect(&cr, o.x, o.y);
    w->cr = cr;
    return w;
}

// The update region and the children go with the client area.
void MoveContents(PosChange& c, Window& w) {
    int dx = w.cr.left - c.oldCr.left, dy = w.cr.top - c.oldCr.top;
    w.update.Offset(dx, dy);
    // What was waiting to be painted outside the new client area no longer exists and is cut off.
    w.update.IntersectRect(w.cr);
    for (HWND child : std::vector<HWND>(w.children)) {
        ShiftTree(child, dx, dy);
    }
    // Worked out from the rectangles, not from the flags, so a client area that changes through
    // its frame alone is noticed.
    c.clientSized = Width(w.cr) != Width(c.oldCr) || Height(w.cr) != Height(c.oldCr);
    c.clientMoved = dx != 0 || dy != 0;
}

// The place among the siblings, and shown or hidden.
void Restack(PosChange& c, Window& w, HWND insertAfter) {
    if (!(c.flags & SWP_NOZORDER)) {
        std::vector<HWND> before = SiblingList(w);
        Relink(w, insertAfter);
        // The whole order is compared, so raising a window that is already in front doesn't count
        // as a change and causes no repaint.
        c.zChanged = before != SiblingList(w);
    }
    if (c.flags & SWP_SHOWWINDOW) {
        w.style |= WS_VISIBLE;
    }
    if (c.flags & SWP_HIDEWINDOW) {
        w.style &= ~DWORD(WS_VISIBLE);
    }
    RefreshDCs();
    c.nowVisible = IsVisibleChain(c.hwnd);
}

// What the window uncovered, and what of it must be drawn again.
void Redraw(const PosChange& c) {
    const UINT flags = c.flags;
    bool changed = c.sized || c.moved || c.zChanged ||
                   (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
    if ((flags & SWP_NOREDRAW) || !changed) {
        return;
    }
    // Done even when the window is now hidden: this is how the windows behind a hidden one get
    // repainted.
    if (c.wasVisible) {
        InvalidateUncovered(c.hwnd, c.oldArea);
    }
    if (!c.nowVisible) {
        return;
    }
    Window* cw = Find(c.hwnd);
    // A window without a class record is treated as having no redraw styles.
    UINT cs = cw->cls ? cw->cls->wc.style : 0;
    bool whole =
        c.moved || (flags & (SWP_SHOWWINDOW | SWP_FRAMECHANGED)) || !c.wasVisible || c.zChanged;
    if (whole) {
        InvalidateScreen(c.hwnd, Region(cw->wr), true, true, true);
    } else if (c.sized) {
        // Content can stay only if the client corner stayed and the class doesn't ask for a full
        // redraw in the direction that changed.
        bool redrawAll = c.clientMoved || ((cs & CS_HREDRAW) && Width(cw->cr) != Width(c.oldCr)) ||
                         ((cs & CS_VREDRAW) && Height(cw->cr) != Height(c.oldCr));
        // The frame, meaning the window rectangle without its client area, is redrawn on every
        // resize because its edges have moved.
        Region frame(cw->wr);
        frame.Subtract(Region(cw->cr));
        InvalidateScreen(c.hwnd, frame, true, true, false);
        Region client(cw->cr);
        if (!redrawAll) {
            // Only the gained part is left. Growing from 100 by 100 to 120 by 100 leaves a strip
            // of 20 by 100; shrinking leaves nothing.
            client.Subtract(Region(c.oldCr));
        }
        InvalidateScreen(c.hwnd, client, true, false, false);
    }
}

// The flags WM_WINDOWPOSCHANGED carries: SWP_NOSIZE and SWP_NOMOVE say what did not change.
UINT ChangedFlags(const PosChange& c) {
    UINT flags = c.flags;
    // The caller's own SWP_NOSIZE is overruled in both directions. A frame change counts as a
    // resize even when the numbers stay equal, so the window hears about it.
    if (!(c.sized || c.clientSized || (c.flags & SWP_FRAMECHANGED))) {
        flags |= SWP_NOSIZE;
    } else {
        flags &= ~UINT(SWP_NOSIZE);
    }
    if (!(c.moved || c.clientMoved)) {
        flags |= SWP_NOMOVE;
    } else {
        flags &= ~UINT(SWP_NOMOVE);
    }
    return flags;
}

// A shown or raised top-level window is activated before it hears that its position changed.
bool ActivatesOnChange(const PosChange& c, const Window& w) {
    const UINT flags = c.flags;
    // ActivateWindow raises its window with SWP_NOACTIVATE, which makes this false there and keeps
    // the two functions from calling each other without end.
    return !(flags & SWP_HIDEWINDOW) && IsTop(w) && !(flags & SWP_NOACTIVATE) && c.nowVisible &&
           ((flags & SWP_SHOWWINDOW) || !(flags & SWP_NOZORDER)) && !(w.style & WS_DISABLED);
}

// WM_WINDOWPOSCHANGED; a window shown for the first time hears its size and place after it,
// what the change already reported not repeated. A hidden one gives activation, focus and
// capture away afterwards.
void Announce(PosChange& c, Window& w) {
    bool firstShow = (c.flags & SWP_SHOWWINDOW) && w.needSize;
    if (firstShow) {
        // Cleared before anything is sent, so that a handler which calls SetWindowPos again
        // doesn't set off a second first-time report.
        w.needSize = false;
    }
    Send(c.hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&c.wp));
    if (firstShow) {
        // The tests look reversed but are meant so: SWP_NOSIZE set means WM_WINDOWPOSCHANGED
        // reported no resize, so WM_SIZE has to be sent here, and likewise SWP_NOMOVE for WM_MOVE.
        SendSizeMove(c.hwnd, (c.wp.flags & SWP_NOSIZE) != 0, (c.wp.flags & SWP_NOMOVE) != 0);
    }
    if (Find(c.hwnd) && (c.flags & SWP_HIDEWINDOW)) {
        ReleaseStateOf(c.hwnd, false);
    }
}

}  // namespace

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Find(hwnd);
    if (!w || hwnd == S().desktop) {
        return FALSE;
    }
    // The steps below depend on their order: the request is settled first, then rectangles,
    // children and z-order, and only then is anything invalidated or announced. The window is
    // sought again after messages, since a handler may destroy it.
    PosChange c{hwnd};
    c.rel = RelRect(*w);
    flags = EffectiveFlags(*w, insertAfter, flags);
    c.wp = WINDOWPOS{hwnd, insertAfter, x, y, cx, cy, flags};
    // Filled in before WM_WINDOWPOSCHANGING, so the handler sees real coordinates even where the
    // caller passed zeros with SWP_NOMOVE or SWP_NOSIZE.
    KeepOldPlace(c.wp, c.rel, flags);
    if ((w = AskChanging(c)) == nullptr || (w = Reframe(c, w)) == nullptr) {
        return FALSE;
    }
    MoveContents(c, *w);
    Restack(c, *w, insertAfter);
    Redraw(c);
    // From here on the structure describes the result instead of the request; Announce sends it
    // and reads these flags.
    c.wp.flags = ChangedFlags(c);
    if (ActivatesOnChange(c, *w)) {
        ActivateWindow(hwnd, WA_ACTIVE);
        if (!Find(hwnd)) {
            // The move itself was completed, so this still counts as success although activation
            // handlers destroyed the window.
            return TRUE;
        }
    }
    Announce(c, *w);
    return TRUE;
}

namespace {

// The rectangle a window takes in a state, parent client coordinates.
RECT IconRect(Window& w) {
    // The slot is the number of other icons among the siblings, so the first icon gets 0 and the
    // third gets 2.
    int slot = 0;
    for (HWND h : SiblingList(w)) {
        if (h != w.hwnd && IsIconic(h)) {
            ++slot;
        }
    }
    int ph;
    if (IsTop(w)) {
        ph = platform::gdi::ScreenSize().cy;
    } else {
        Window* p = Find(w.parent);
        ph = p ? Height(p->cr) : 0;
    }
    int sx = GetSystemMetrics(SM_CXICONSPACING);
    int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    // Icons stand in a row along the parent's bottom edge, each centred in its cell. With a
    // spacing of 75 and icons of 32, slot 2 starts at 2 * 75 + 21 = 171; in a parent 480 high, y
    // is 480 - 32 - 21 = 427.
    int x = slot * sx + (sx - cx) / 2;
    int y = ph - cy - (GetSystemMetrics(SM_CYICONSPACING) - cy) / 2;
    return RECT{x, y, x + cx, y + cy};
}

void SaveNormal(Window& w) {
    // Saved only from the normal state. Going from maximised to minimised therefore keeps the
    // older normal rectangle, not the maximised one.
    if (!(w.style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        w.normal = RelRect(w);
        w.hasNormal = true;
    }
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int cmd) {
    State& s = S();
    Window* w = Find(hwnd);
    // A handle unknown here may belong to another instance, which is then asked to carry out the
    // command.
    if (!w && platform::instance::IsRemoteWindow(hwnd)) {
        return platform::instance::ShowRemoteWindow(hwnd, cmd) ? TRUE : FALSE;
    }
    if (!w || hwnd == s.desktop) {
        return FALSE;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
    bool show = true;
    bool activate = true;
    RECT target{};
    bool newGeometry = false;
    // It starts as the present state, so commands that don't touch it, such as SW_SHOW and
    // SW_SHOWNA, leave a minimised or maximised window as it is.
    DWORD newState = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
    const DWORD previousState = newState;
    switch (cmd) {
        case SW_HIDE:
            show = false;
            activate = false;
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            // Three commands minimise, but only SW_SHOWMINIMIZED activates the icon.
            activate = cmd == SW_SHOWMINIMIZED;
            newState = WS_MINIMIZE;
            break;
        case SW_SHOWMAXIMIZED:
            newState = WS_MAXIMIZE;
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            newState = 0;
            break;
        case SW_SHOWNOACTIVATE:
            activate = false;
            // An icon is opened by this command, but a maximised window stays maximised.
            if (w->style & WS_MINIMIZE) {
                newState = 0;
            }
            break;
        case SW_SHOWNA:
            activate = false;
            break;
        case SW_SHOW:
        default:
            break;
    }
    if (show && newState != (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        // This has to come before the style bits change, because SaveNormal looks at them to tell
        // whether the present rectangle is the normal one.
        SaveNormal(*w);
        if (newState & WS_MINIMIZE) {
            target = IconRect(*w);
        } else if (newState & WS_MAXIMIZE) {
            MINMAXINFO mmi = MinMaxInfo(hwnd);
            w = Find(hwnd);
            if (!w) {
                return FALSE;
            }
            target =
                RECT{mmi.ptMaxPosition.x, mmi.ptMaxPosition.y,
                     mmi.ptMaxPosition.x + mmi.ptMaxSize.x, mmi.ptMaxPosition.y + mmi.ptMaxSize.y};
        } else {
            // A window created minimised or maximised may have no saved rectangle; its present one
            // then serves.
            target = w->hasNormal ? w->normal : RelRect(*w);
        }
        // The state bits are set before SetWindowPos runs, so handlers called from there already
        // see the new state, and WM_SIZE can report it.
        w->style = (w->style & ~DWORD(WS_MINIMIZE | WS_MAXIMIZE)) | newState;
        newGeometry = true;
        // SWP_FRAMECHANGED forces WM_NCCALCSIZE even if the target has the same size as before.
        flags = SWP_NOZORDER | SWP_FRAMECHANGED;
    }
    // WM_SHOWWINDOW goes out only when visibility really changes, ahead of the change itself.
    if (show != wasVisible) {
        Send(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!Find(hwnd)) {
            return wasVisible;
        }
    }
    if (show) {
        flags |= SWP_SHOWWINDOW;
    } else {
        flags |= SWP_HIDEWINDOW;
    }
    if (!activate || (Find(hwnd)->style & WS_CHILD)) {
        flags |= SWP_NOACTIVATE;
    } else {
        // Without SWP_NOZORDER the call below raises the window, and that in turn makes
        // SetWindowPos activate it even if it was visible already.
        flags &= ~UINT(SWP_NOZORDER);
    }
    if (newGeometry) {
        SetWindowPos(hwnd, HWND_TOP, target.left, target.top, Width(target), Height(target), flags);
    } else if (show != wasVisible || (activate && show)) {
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE);
    }
    if (newGeometry && (newState & WS_MINIMIZE) && Find(hwnd)) {
        // The focus leaves the children that the icon hides.
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) {
            SetFocus(hwnd);
        }
    }
    if (newGeometry && Find(hwnd) && IsTop(*Find(hwnd))) {
        // Owned popups hide while their owner is an icon and come back with it.
        bool nowIconic = (newState & WS_MINIMIZE) != 0;
        bool wasIconic = (previousState & WS_MINIMIZE) != 0;
        // Changes between normal and maximised don't concern the owned windows.
        if (nowIconic != wasIconic) {
            // The loop runs over a copy because the handlers may create, destroy or reorder
            // top-level windows.
            for (HWND h : std::vector<HWND>(s.topLevels)) {
                Window* o = Find(h);
                if (o && o->owner == hwnd) {
                    Send(h, WM_SHOWWINDOW, nowIconic ? FALSE : TRUE,
                         nowIconic ? SW_PARENTCLOSING : SW_PARENTOPENING);
                }
            }
        }
    }
    // Only SW_MINIMIZE hands activation on. The list is in z-order, so the highest window that is
    // visible, enabled and not an icon gets it.
    if (cmd == SW_MINIMIZE && Find(hwnd) && s.active == hwnd) {
        // A minimised window gives activation to the next top-level window.
        for (HWND h : std::vector<HWND>(s.topLevels)) {
            Window* o = Find(h);
            if (h != hwnd && o && (o->style & WS_VISIBLE) && !(o->style & WS_DISABLED) &&
                !(o->style & WS_MINIMIZE)) {
                ActivateWindow(h, WA_ACTIVE);
                break;
            }
        }
    }
    // The result tells whether the window was visible before, not whether the call succeeded.
    return wasVisible;
}

BOOL CloseWindow(HWND hwnd) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    // Closing here means minimising; the window is not destroyed.
    ShowWindow(hwnd, SW_MINIMIZE);
    return TRUE;
}

BOOL OpenIcon(HWND hwnd) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return TRUE;
}

BOOL BringWindowToTop(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w && platform::instance::IsRemoteWindow(hwnd)) {
        bool raised = platform::instance::ShowRemoteWindow(hwnd, platform::instance::kRaise);
        return raised ? TRUE : FALSE;
    }
    if (!w || hwnd == S().desktop) {
        return FALSE;
    }
    // Without SWP_NOACTIVATE, a visible and enabled top-level window is also activated by this.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* wp) {
    Window* w = Find(hwnd);
    if (!w || !wp) {
        return FALSE;
    }
    wp->length = sizeof(WINDOWPLACEMENT);
    wp->flags = 0;
    // Visibility is tested first, so a hidden window reports SW_HIDE whatever its state bits say.
    wp->showCmd = !(w->style & WS_VISIBLE)   ? SW_HIDE
                  : (w->style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                  : (w->style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                                             : SW_SHOWNORMAL;
    RECT rel = RelRect(*w);
    wp->rcNormalPosition =
        (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) && w->hasNormal ? w->normal : rel;
    // The pair -1,-1 means the window isn't in that state and so has no position to report for it.
    wp->ptMinPosition = (w->style & WS_MINIMIZE) ? POINT{rel.left, rel.top} : POINT{-1, -1};
    wp->ptMaxPosition = (w->style & WS_MAXIMIZE) ? POINT{rel.left, rel.top} : POINT{-1, -1};
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* wp) {
    Window* w = Find(hwnd);
    if (!w || !wp) {
        return FALSE;
    }
    const RECT& r = wp->rcNormalPosition;
    // A minimised or maximised window only notes the rectangle for its next restore; a normal one
    // moves at once. The show command comes last, so a restore requested in the same call already
    // uses the new rectangle.
    if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        w->normal = r;
        w->hasNormal = true;
    } else {
        SetWindowPos(hwnd, nullptr, r.left, r.top, Width(r), Height(r),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd, int(wp->showCmd));
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rc, DWORD style, BOOL menu) {
    return AdjustWindowRectEx(rc, style, menu, 0);
}

BOOL AdjustWindowRectEx(RECT* rc, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rc) {
        return FALSE;
    }
    // Works from the client area outwards. With a frame of 4 by 4, a caption of 20 and a menu of
    // 19, the rectangle 0,0,100,100 grows to -4,-43,104,104; caption and menu add to the top edge
    // only.
    FrameMetrics f = FrameOf(style, exStyle);
    rc->left -= f.x;
    rc->right += f.x;
    rc->top -= f.y + f.caption + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rc->bottom += f.y;
    return TRUE;
}
