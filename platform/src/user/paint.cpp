// Painting: visible regions, update regions, WM_PAINT, BeginPaint/EndPaint, window DCs,
// scrolling, and telling the back end which part of the screen changed.
#include <algorithm>

#include "display/backend.h"
#include "display/screen.h"
#include "gdi/dc.h"
#include "user/user_state.h"

namespace platform::user {

namespace {

// The size is asked for on each call, so clipping follows a change of screen size without anyone
// having to reset a stored rectangle.
RECT ScreenRect() {
    SIZE sz = gdi::ScreenSize();
    return RECT{0, 0, sz.cx, sz.cy};
}

// display::Current() is called for its effect alone, its result is dropped; keep it ahead of
// taking the bitmap.
gdi::Bitmap* Screen() {
    display::Current();
    return &display::ScreenBitmap();
}

// Top-level windows are kept in State::topLevels, not in the desktop's own children vector, so
// tree walks come here to treat the desktop like any parent. The result is a reference to the live
// list: a caller that sends messages while looping has to copy it first.
const std::vector<HWND>& ChildrenOf(const Window& w) {
    return w.hwnd == S().desktop ? S().topLevels : w.children;
}

// Copies the pixels of a region of a surface by (dx, dy); returns the region written.
Region ShiftPixels(gdi::Bitmap& bmp, const Region& src, int dx, int dy) {
    // The region written is the source moved by (dx, dy) and cut back to the source, so nothing
    // outside the area changes. With columns 0 to 100 and dx = 10, columns 10 to 100 are written
    // from 0 to 90, and the caller treats 0 to 10 as exposed.
    Region dst = src;
    dst.Offset(dx, dy);
    dst.Intersect(src);
    dst.IntersectRect(RECT{0, 0, bmp.width, bmp.height});
    std::vector<RECT> rects = dst.Rects();
    // Copy in an order that never reads a pixel already overwritten.
    if (dy > 0 || (dy == 0 && dx > 0)) {
        std::reverse(rects.begin(), rects.end());
    }
    for (const RECT& r : rects) {
        int w = r.right - r.left;
        if (dy > 0) {
            // Moving down, the bottom row goes first because row y is read from row y - dy above
            // it. With dy = 2, row 9 takes row 7 before row 7 is itself overwritten.
            for (int y = r.bottom - 1; y >= r.top; --y) {
                std::copy_n(bmp.Row(y - dy) + (r.left - dx), w, bmp.Row(y) + r.left);
            }
        } else if (dy < 0) {
            for (int y = r.top; y < r.bottom; ++y) {
                std::copy_n(bmp.Row(y - dy) + (r.left - dx), w, bmp.Row(y) + r.left);
            }
        } else {
            for (int y = r.top; y < r.bottom; ++y) {
                // In a sideways move source and destination share the row and may overlap, so the
                // row goes through a temporary copy.
                std::vector<gdi::Pixel> row(bmp.Row(y) + r.left - dx, bmp.Row(y) + r.right - dx);
                std::copy(row.begin(), row.end(), bmp.Row(y) + r.left);
            }
        }
    }
    return dst;
}

// Paints at once by sending WM_PAINT instead of waiting for the queue to find the window.
void PaintNow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !NeedsPaint(*w)) {
        return;
    }
    // Cleared first so that after the message it tells whether BeginPaint ran for this very
    // WM_PAINT.
    w->beganPaint = false;
    Send(hwnd, WM_PAINT);
    // A procedure that ignored WM_PAINT would leave the window dirty for good and FindPaintWindow
    // would keep returning it, so the marks are dropped here. When BeginPaint did run, what is
    // still dirty was invalidated during the painting and has to stay.
    if (Window* pw = Find(hwnd); pw && NeedsPaint(*pw) && !pw->beganPaint) {
        pw->update.Clear();
        pw->ncDirty = false;
        pw->internalPaint = false;
    }
}

// Paints a window before its descendants, so that children end up drawn over their parent.
void UpdateTree(HWND hwnd) {
    PaintNow(hwnd);
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    // The list is copied because a paint handler may create or destroy children during the loop.
    for (HWND c : std::vector<HWND>(ChildrenOf(*w))) {
        UpdateTree(c);
    }
}

// Depth-first search that tests a window before its children and takes the front child first. A
// hidden window ends the search of its whole branch. The filter matches one exact handle, yet the
// search still descends through windows that do not match.
HWND FindPaintIn(HWND hwnd, HWND filter) {
    Window* w = Find(hwnd);
    if (!w || !(w->style & WS_VISIBLE)) {
        return nullptr;
    }
    if ((!filter || filter == hwnd) && NeedsPaint(*w)) {
        return hwnd;
    }
    for (HWND c : ChildrenOf(*w)) {
        if (HWND h = FindPaintIn(c, filter)) {
            return h;
        }
    }
    return nullptr;
}

// Turns a client rectangle into a screen region cut to the client area; null means the whole
// client area. With the client origin at (100, 50), the rectangle 0, 0, 20, 20 becomes 100, 50,
// 120, 70.
Region ClientRegion(const Window& w, const RECT* rc) {
    if (!rc) {
        return Region(w.cr);
    }
    RECT r = *rc;
    OffsetRect(&r, w.cr.left, w.cr.top);
    Region out(r);
    out.IntersectRect(w.cr);
    return out;
}

}  // namespace

// A hidden window keeps its marks but does not count as needing paint until it can be seen again.
bool NeedsPaint(const Window& w) {
    return (!w.update.Empty() || w.ncDirty || w.internalPaint) && IsVisibleChain(w.hwnd);
}

// Starts from the window's own rectangle and walks up to its top-level window, taking away what
// covers it at each level and cutting to each parent's client area. A stale, hidden or
// iconised-away window gives an empty region.
Region VisibleRegion(HWND hwnd, bool wholeWindow) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w || !IsVisibleChain(hwnd)) {
        return Region();
    }
    Region r(wholeWindow ? w->wr : w->cr);
    r.IntersectRect(ScreenRect());
    // The desktop lies below all top-level windows, so it loses the rectangle of each visible one.
    if (hwnd == s.desktop) {
        for (HWND t : s.topLevels) {
            if (Window* tw = Find(t); tw && (tw->style & WS_VISIBLE)) {
                r.Subtract(Region(tw->wr));
            }
        }
        return r;
    }
    Window* c = w;
    for (;;) {
        bool top = IsTop(*c);
        // Top-level windows are clipped by those above them whatever their style; a child is
        // clipped by its siblings just when it has WS_CLIPSIBLINGS. The style tested is that of
        // the current level, not of the window asked about.
        if (top || (c->style & WS_CLIPSIBLINGS)) {
            for (HWND sib : SiblingList(*c)) {
                // The list runs from the top down, so the windows from here on lie below and cover
                // nothing.
                if (sib == c->hwnd) {
                    break;
                }
                if (Window* sw = Find(sib); sw && (sw->style & WS_VISIBLE)) {
                    r.Subtract(Region(sw->wr));
                }
            }
        }
        if (top) {
            break;
        }
        Window* p = Find(c->parent);
        if (!p) {
            return Region();
        }
        r.IntersectRect(p->cr);
        c = p;
    }
    // Children are cut out of client drawing alone, since a whole-window region must reach the
    // frame. An icon shows none of its children, so nothing is cut out for them.
    if (!wholeWindow && (w->style & WS_CLIPCHILDREN) && !(w->style & WS_MINIMIZE)) {
        for (HWND ch : w->children) {
            if (Window* cw = Find(ch); cw && (cw->style & WS_VISIBLE)) {
                r.Subtract(Region(cw->wr));
            }
        }
    }
    return r;
}

// The area stays in screen coordinates, so it can be handed down the tree unchanged while each
// window keeps its own part of it. Skipping a window skips its descendants too.
void InvalidateScreen(HWND hwnd, const Region& area, bool erase, bool frame, bool allChildren,
                      HWND skip) {
    Window* w = Find(hwnd);
    if (!w || hwnd == skip || !IsVisibleChain(hwnd) || area.Empty()) {
        return;
    }
    Region client = area;
    client.IntersectRect(w->cr);
    if (!client.Empty()) {
        w->update.Union(client);
        // The erase mark is added and not reset, so a later call without erase does not cancel an
        // earlier request.
        if (erase) {
            w->erase = true;
        }
    }
    if (frame) {
        // The frame is the window rectangle minus the client rectangle. No region is kept for it:
        // touching any part marks the whole frame.
        Region nc = area;
        nc.IntersectRect(w->wr);
        nc.Subtract(Region(w->cr));
        if (!nc.Empty()) {
            w->ncDirty = true;
        }
    }
    // A parent with WS_CLIPCHILDREN does not draw over its children, so they need no repaint
    // unless the caller asks for them. Invalidating the desktop without allChildren likewise stops
    // at the desktop.
    if (allChildren || !(w->style & WS_CLIPCHILDREN) || hwnd == S().desktop) {
        if (hwnd == S().desktop && !allChildren) {
            return;
        }
        for (HWND c : std::vector<HWND>(ChildrenOf(*w))) {
            Window* cw = Find(c);
            if (cw && (cw->style & WS_VISIBLE) && area.Intersects(cw->wr)) {
                // Children get frame = true even when the caller passed false, because the area
                // may cross a child's border.
                InvalidateScreen(c, area, erase, true, allChildren, skip);
            }
        }
    }
}

// Call it after the window was moved, hidden or relinked, with the region it showed before. A
// window moved from columns 0 to 100 to columns 30 to 130 uncovers 0 to 30. The window itself is
// skipped, as its own repaint is the caller's concern.
void InvalidateUncovered(HWND hwnd, const Region& oldArea) {
    Region area = oldArea;
    if (IsVisibleChain(hwnd)) {
        area.Subtract(VisibleRegion(hwnd, true));
    }
    if (area.Empty()) {
        return;
    }
    Window* w = Find(hwnd);
    // A window that no longer exists is treated as top-level, so whatever lies below on the
    // desktop is repainted.
    HWND target = !w || IsTop(*w) ? Desktop() : w->parent;
    InvalidateScreen(target, area, true, true, true, hwnd);
}

// Callers pass the bounds of regions that may be empty; those stop here and do not reach the back
// end.
void Present(const RECT& rc) {
    if (rc.right > rc.left && rc.bottom > rc.top) {
        display::Current().Present(rc);
    }
}

HWND FindPaintWindow(HWND filter) {
    State& s = S();
    if (HWND h = FindPaintIn(Desktop(), filter)) {
        return h;
    }
    (void)s;
    return nullptr;
}

// A DC stores its origin and visible region from the moment it was made, so this has to run after
// windows move, change order or go away, or a held DC would draw in the old place.
void RefreshDCs() {
    State& s = S();
    for (auto& [hdc, info] : s.dcs) {
        // Screen DCs do not depend on any window. Paint DCs keep the region fixed by BeginPaint,
        // which is also limited to the update region.
        if (info.screen || info.paint) {
            continue;
        }
        Window* w = Find(info.hwnd);
        if (!w) {
            // The window is gone but the DC is still held: an empty region lets nothing be drawn
            // until it is released.
            gdi::SetSurfaceDCGeometry(hdc, POINT{0, 0}, Region());
            continue;
        }
        RECT o = info.window ? w->wr : w->cr;
        gdi::SetSurfaceDCGeometry(hdc, POINT{o.left, o.top}, VisibleRegion(info.hwnd, info.window));
    }
}

// Small values are colour indexes plus one, not handles; the one keeps index 0 apart from a null
// brush. The value 6 gives GetSysColorBrush(5).
HBRUSH RealBrush(HBRUSH brush) {
    auto v = reinterpret_cast<std::uintptr_t>(brush);
    if (v >= 1 && v <= COLOR_ENDCOLORS + 1) {
        return GetSysColorBrush(int(v - 1));
    }
    return brush;
}

}  // namespace platform::user

using namespace platform::user;
using platform::user::Window;
namespace gdi = platform::gdi;

// The order matters: hide the caret, paint the frame, take over the update region, create the DC,
// then erase through it. Each message sent may change or destroy the window.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    State& s = S();
    Window* w = Find(hwnd);
    if (!w || !ps) {
        return nullptr;
    }
    CaretHideFor(hwnd);
    if (w->ncDirty) {
        // Cleared before the message, so a frame invalidated by the handler is marked again. The
        // argument 1 stands for the whole frame.
        w->ncDirty = false;
        Send(hwnd, WM_NCPAINT, 1, 0);
        w = Find(hwnd);
        if (!w) {
            return nullptr;
        }
    }
    // Read after WM_NCPAINT, so that anything its handler invalidated is part of this paint.
    Region upd = w->update;
    upd.IntersectRect(w->cr);
    bool erase = w->erase;
    // The marks are cleared before any drawing, so an invalidation made during the paint causes
    // another WM_PAINT instead of being lost.
    w->update.Clear();
    w->erase = false;
    w->internalPaint = false;
    w->beganPaint = true;
    Region vis = VisibleRegion(hwnd, false);
    // Drawing is limited to what is both visible and out of date, while rcPaint below covers the
    // whole update region, hidden parts included.
    vis.Intersect(upd);
    HDC dc = gdi::CreateSurfaceDC(Screen(), POINT{w->cr.left, w->cr.top}, vis);
    // The paint mark keeps RefreshDCs from replacing the region and ReleaseDC from freeing the DC
    // before EndPaint.
    s.dcs[dc] = State::DCInfo{hwnd, false, true, false};
    *ps = PAINTSTRUCT{};
    ps->hdc = dc;
    RECT b = upd.Bounds();
    if (!upd.Empty()) {
        // rcPaint is in client coordinates: with the client origin at (100, 50), bounds of 110,
        // 60, 150, 90 become 10, 10, 50, 40.
        OffsetRect(&b, -w->cr.left, -w->cr.top);
    }
    ps->rcPaint = b;
    if (erase) {
        // A nonzero answer means the background was erased, so fErase tells the caller whether
        // that is still to be done.
        ps->fErase = Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    }
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    State& s = S();
    if (!ps) {
        return FALSE;
    }
    auto it = s.dcs.find(ps->hdc);
    if (it != s.dcs.end()) {
        if (gdi::DeviceContext* dc = gdi::FindDC(ps->hdc)) {
            // The region belongs to the DC, so the changed area is reported before the DC is
            // deleted.
            Present(dc->visRgn.Bounds());
        }
        s.dcs.erase(it);
        DeleteDC(ps->hdc);
    }
    // Balances the hiding in BeginPaint, and runs even when the DC is not a known one.
    CaretShowFor(hwnd);
    return TRUE;
}

namespace {
// Registers the DC in State::dcs, through which RefreshDCs keeps it in step with its window. A
// null window gives a DC over the full screen that no window clips.
HDC MakeWindowDC(HWND hwnd, bool whole) {
    State& s = S();
    if (!hwnd) {
        gdi::Bitmap* screen = Screen();
        HDC dc = gdi::CreateSurfaceDC(screen, POINT{0, 0},
                                      Region(RECT{0, 0, screen->width, screen->height}));
        s.dcs[dc] = State::DCInfo{nullptr, whole, false, true};
        return dc;
    }
    Window* w = Find(hwnd);
    if (!w) {
        return nullptr;
    }
    RECT o = whole ? w->wr : w->cr;
    HDC dc = gdi::CreateSurfaceDC(Screen(), POINT{o.left, o.top}, VisibleRegion(hwnd, whole));
    s.dcs[dc] = State::DCInfo{hwnd, whole, false, false};
    return dc;
}
}  // namespace

HDC GetDC(HWND hwnd) {
    return MakeWindowDC(hwnd, false);
}

HDC GetWindowDC(HWND hwnd) {
    return MakeWindowDC(hwnd, true);
}

// The window argument is ignored. DCs from BeginPaint are refused with 0, as EndPaint ends them.
int ReleaseDC(HWND, HDC hdc) {
    State& s = S();
    auto it = s.dcs.find(hdc);
    if (it == s.dcs.end() || it->second.paint) {
        return 0;
    }
    if (gdi::DeviceContext* dc = gdi::FindDC(hdc)) {
        Present(dc->visRgn.Bounds());
    }
    s.dcs.erase(it);
    DeleteDC(hdc);
    return 1;
}

// The result is also null for a screen DC and for a DC whose window has been freed.
HWND WindowFromDC(HDC hdc) {
    auto it = S().dcs.find(hdc);
    return it == S().dcs.end() ? nullptr : it->second.hwnd;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase) {
    if (!hwnd) {
        HWND d = Desktop();
        // A null window means the desktop and all visible windows on it, frames included.
        InvalidateScreen(d, Region(Find(d)->wr), erase != 0, true, true);
        return TRUE;
    }
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    InvalidateScreen(hwnd, ClientRegion(*w, rc), erase != 0, false, false);
    return TRUE;
}

// Works on a copy, so the caller's region keeps its client coordinates. A null region means the
// whole client area.
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    Region area(w->cr);
    if (rgn) {
        gdi::RegionObject* r = gdi::FindRegion(rgn);
        if (!r) {
            return FALSE;
        }
        area = r->rgn;
        area.Offset(w->cr.left, w->cr.top);
        area.IntersectRect(w->cr);
    }
    InvalidateScreen(hwnd, area, erase != 0, false, false);
    return TRUE;
}

// Leaves the frame mark, the internal paint request and the children alone. With nothing left to
// paint, a pending erase would have no area, so it is dropped.
BOOL ValidateRect(HWND hwnd, const RECT* rc) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    w->update.Subtract(ClientRegion(*w, rc));
    if (w->update.Empty()) {
        w->erase = false;
    }
    return TRUE;
}

BOOL ValidateRgn(HWND hwnd, HRGN rgn) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    if (!rgn) {
        w->update.Clear();
        w->erase = false;
        return TRUE;
    }
    gdi::RegionObject* r = gdi::FindRegion(rgn);
    if (!r) {
        return FALSE;
    }
    Region area = r->rgn;
    area.Offset(w->cr.left, w->cr.top);
    w->update.Subtract(area);
    if (w->update.Empty()) {
        w->erase = false;
    }
    return TRUE;
}

namespace {
// Erases ahead of WM_PAINT. The update region stays, so the paint still comes, but with the erase
// mark cleared BeginPaint does not erase a second time.
void EraseNow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w || !w->erase || w->update.Empty()) {
        return;
    }
    w->erase = false;
    Region vis = VisibleRegion(hwnd, false);
    vis.Intersect(w->update);
    // This DC lives just for the message and is not entered in State::dcs, so RefreshDCs leaves it
    // alone.
    HDC dc = gdi::CreateSurfaceDC(Screen(), POINT{w->cr.left, w->cr.top}, vis);
    Send(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    Present(vis.Bounds());
    DeleteDC(dc);
}
}  // namespace

// The answer describes the update region as it was before the optional erase.
BOOL GetUpdateRect(HWND hwnd, RECT* rc, BOOL erase) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    Region upd = w->update;
    upd.IntersectRect(w->cr);
    if (rc) {
        if (upd.Empty()) {
            *rc = RECT{0, 0, 0, 0};
        } else {
            *rc = upd.Bounds();
            OffsetRect(rc, -w->cr.left, -w->cr.top);
        }
    }
    if (erase) {
        EraseNow(hwnd);
    }
    return !upd.Empty();
}

int GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
    Window* w = Find(hwnd);
    gdi::RegionObject* r = gdi::FindRegion(rgn);
    if (!w || !r) {
        return ERROR;
    }
    r->rgn = w->update;
    r->rgn.IntersectRect(w->cr);
    r->rgn.Offset(-w->cr.left, -w->cr.top);
    if (erase) {
        EraseNow(hwnd);
    }
    return r->rgn.Kind();
}

BOOL UpdateWindow(HWND hwnd) {
    if (!Find(hwnd)) {
        return FALSE;
    }
    UpdateTree(hwnd);
    return TRUE;
}

// The flags are handled in a fixed order: mark, then validate, then erase, then paint, so a single
// call can invalidate an area and have it painted before returning.
BOOL RedrawWindow(HWND hwnd, const RECT* rc, HRGN rgn, UINT flags) {
    if (!hwnd) {
        hwnd = Desktop();
    }
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    Region area;
    if (rgn) {
        gdi::RegionObject* r = gdi::FindRegion(rgn);
        if (!r) {
            return FALSE;
        }
        area = r->rgn;
        area.Offset(w->cr.left, w->cr.top);
    } else if (rc) {
        RECT r = *rc;
        OffsetRect(&r, w->cr.left, w->cr.top);
        area = Region(r);
    } else {
        // Without an area, RDW_FRAME widens the default from the client area to the whole window,
        // so that the frame part is touched.
        area = Region((flags & RDW_FRAME) ? w->wr : w->cr);
    }
    bool children = (flags & RDW_ALLCHILDREN) != 0;
    if (flags & RDW_INVALIDATE) {
        if (flags & RDW_NOCHILDREN) {
            Region client = area;
            client.IntersectRect(w->cr);
            // Written straight to this window, since InvalidateScreen would pass the area on to
            // children that are not clipped.
            w->update.Union(client);
            w->erase = w->erase || (flags & RDW_ERASE);
            if ((flags & RDW_FRAME) && IsVisibleChain(hwnd)) {
                w->ncDirty = true;
            }
        } else {
            InvalidateScreen(hwnd, area, (flags & RDW_ERASE) != 0, (flags & RDW_FRAME) != 0,
                             children);
        }
    }
    if (flags & RDW_INTERNALPAINT) {
        w->internalPaint = true;
    }
    if (flags & RDW_VALIDATE) {
        w->update.Subtract(area);
        if (flags & RDW_NOFRAME) {
        } else if (flags & RDW_FRAME) {
            w->ncDirty = false;
        }
        if (flags & RDW_NOINTERNALPAINT) {
            w->internalPaint = false;
        }
        if (w->update.Empty()) {
            w->erase = false;
        }
    }
    if (flags & RDW_ERASENOW) {
        EraseNow(hwnd);
    }
    if (flags & RDW_UPDATENOW) {
        if (flags & RDW_NOCHILDREN) {
            PaintNow(hwnd);
        } else {
            UpdateTree(hwnd);
        }
    }
    return TRUE;
}

// Moves the visible pixels, the pending update region and, without a scroll rectangle, the
// children; whatever could not be filled by moving pixels is invalidated.
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    Window* w = Find(hwnd);
    if (!w) {
        return FALSE;
    }
    Region area = ClientRegion(*w, scroll);
    if (clip) {
        area.Intersect(ClientRegion(*w, clip));
    }
    Region vis = VisibleRegion(hwnd, false);
    vis.Intersect(area);
    gdi::Bitmap* screen = Screen();
    Region written = IsVisibleChain(hwnd) ? ShiftPixels(*screen, vis, dx, dy) : Region();
    // The old update region moves with the contents.
    Region moved = w->update;
    moved.Intersect(area);
    w->update.Subtract(moved);
    moved.Offset(dx, dy);
    moved.Intersect(area);
    w->update.Union(moved);
    // Parts that were hidden have no pixels to move, so they count as exposed too. An unobstructed
    // client area 100 wide scrolled by dx = 10 leaves columns 0 to 10.
    Region exposed = area;
    exposed.Subtract(written);
    if (!scroll) {
        for (HWND c : std::vector<HWND>(w->children)) {
            Window* cw = Find(c);
            if (!cw) {
                continue;
            }
            RECT r = cw->wr;
            POINT o{w->cr.left, w->cr.top};
            // SetWindowPos takes a child's position relative to the parent's client area, hence
            // the subtraction of its origin before the shift.
            SetWindowPos(c, nullptr, r.left - o.x + dx, r.top - o.y + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // Moving the children runs window procedures, which may have destroyed this window.
    if ((w = Find(hwnd)) != nullptr) {
        InvalidateScreen(hwnd, exposed, true, false, false);
        Present(vis.Bounds());
    }
    return TRUE;
}

// Scrolls pixels of whatever surface the DC has. The exposed part is just reported through the
// region and rectangle; no window is invalidated.
BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
              RECT* updateRect) {
    gdi::DeviceContext* dc = gdi::FindDC(hdc);
    if (!dc) {
        return FALSE;
    }
    gdi::Bitmap* surface = dc->Surface();
    if (!surface) {
        return FALSE;
    }
    Region area = dc->EffectiveClip();
    // The rectangles come in the DC's coordinates, while the clip region and the pixels use those
    // of the surface.
    auto toSurface = [&](const RECT& r) {
        return RECT{dc->SurfaceX(r.left), dc->SurfaceY(r.top), dc->SurfaceX(r.right),
                    dc->SurfaceY(r.bottom)};
    };
    if (scroll) {
        area.IntersectRect(toSurface(*scroll));
    }
    if (clip) {
        area.IntersectRect(toSurface(*clip));
    }
    Region written = ShiftPixels(*surface, area, dx, dy);
    Region exposed = area;
    exposed.Subtract(written);
    // The surface position of the point (0, 0) is subtracted to bring the exposed region back
    // relative to the DC's origin.
    POINT o{dc->SurfaceX(0), dc->SurfaceY(0)};
    exposed.Offset(-o.x, -o.y);
    if (gdi::RegionObject* r = gdi::FindRegion(update)) {
        r->rgn = exposed;
    }
    if (updateRect) {
        *updateRect = exposed.Bounds();
    }
    return TRUE;
}

BOOL LockWindowUpdate(HWND) {
    return TRUE;
}
