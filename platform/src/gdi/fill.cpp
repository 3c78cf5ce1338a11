// Rectangles and regions filled, framed or inverted with brushes.
#include <algorithm>

#include "gdi/blit.h"

using namespace platform::gdi;

namespace {

// Raster operation indexes: the first yields the brush alone, the second the inverted destination.
// Neither reads a source bitmap.
constexpr unsigned kPatCopy = 0xF0;
constexpr unsigned kDstInvert = 0x55;

RECT SurfaceRect(const DeviceContext& dc, const RECT& rc) {
    return RECT{dc.SurfaceX(rc.left), dc.SurfaceY(rc.top), dc.SurfaceX(rc.right),
                dc.SurfaceY(rc.bottom)};
}

// A region in logical coordinates moved to surface coordinates.
Region SurfaceRegion(const DeviceContext& dc, const Region& rgn) {
    Region r = rgn;
    // Moving by the surface position of the logical origin is enough, because logical and surface
    // coordinates differ only by a shift.
    r.Offset(dc.SurfaceX(0), dc.SurfaceY(0));
    return r;
}

// The pixels of the region at least w pixels from its left and right edges and h from its top
// and bottom edges: what is left inside a frame of that thickness.
Region Eroded(const Region& rgn, int w, int h) {
    // A pixel survives the horizontal pass only if its neighbours up to w away on both sides
    // belong to the region. A row from 0 to 10 with w 2 is cut to 2 to 8. Trying every distance
    // also catches holes narrower than w.
    Region out = rgn;
    for (int d = 1; d <= w; ++d) {
        Region a = rgn;
        a.Offset(d, 0);
        Region b = rgn;
        b.Offset(-d, 0);
        out.Intersect(a);
        out.Intersect(b);
    }
    // The vertical pass shifts a fixed copy of the first result. Shifting the shrinking region
    // itself would add up the distances: for h 3 it would remove 1 + 2 + 3 = 6 rows instead of 3.
    Region horizontal = out;
    for (int d = 1; d <= h; ++d) {
        Region a = horizontal;
        a.Offset(0, d);
        Region b = horizontal;
        b.Offset(0, -d);
        out.Intersect(a);
        out.Intersect(b);
    }
    return out;
}

}  // namespace

namespace platform::gdi {

namespace {
// Null until SetSysColorLookup is called; until then BrushOf resolves real brush handles only.
SysColorLookup g_sysColor = nullptr;
}  // namespace

void SetSysColorLookup(SysColorLookup lookup) {
    g_sysColor = lookup;
}

// The result may point to scratch, so scratch must live as long as the returned pointer is used.
// Callers keep it on their own stack for that reason.
const Brush* BrushOf(HBRUSH handle, Brush& scratch) {
    if (const Brush* b = FindBrush(handle))
        return b;
    auto v = reinterpret_cast<std::uintptr_t>(handle);
    // Small handle values stand for a system colour index plus one, so 6 looks up colour 5. The
    // offset keeps index 0 distinct from a null handle.
    if (v >= 1 && v <= 64 && g_sysColor) {
        scratch.style = BS_SOLID;
        scratch.color = g_sysColor(int(v - 1));
        return &scratch;
    }
    return nullptr;
}

}  // namespace platform::gdi

int FillRect(HDC hdc, const RECT* rc, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    Brush scratch;
    const Brush* b = BrushOf(brush, scratch);
    if (!dc || !rc || !b)
        return 0;
    FillRectRop3(*dc, SurfaceRect(*dc, *rc), RealizeBrush(*dc, b), kPatCopy);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    Brush scratch;
    const Brush* b = BrushOf(brush, scratch);
    if (!dc || !rc || !b)
        return 0;
    RECT s = SurfaceRect(*dc, *rc);
    // An empty rectangle counts as success, with nothing drawn.
    if (s.right <= s.left || s.bottom <= s.top)
        return 1;
    BrushPaint paint = RealizeBrush(*dc, b);
    FillRectRop3(*dc, RECT{s.left, s.top, s.right, s.top + 1}, paint, kPatCopy);
    // In a frame one row high, top and bottom are the same row, which is then filled once.
    if (s.bottom - 1 > s.top) {
        FillRectRop3(*dc, RECT{s.left, s.bottom - 1, s.right, s.bottom}, paint, kPatCopy);
    }
    // The sides leave out the first and last rows, which already cover the corners.
    FillRectRop3(*dc, RECT{s.left, s.top + 1, s.left + 1, s.bottom - 1}, paint, kPatCopy);
    if (s.right - 1 > s.left) {
        FillRectRop3(*dc, RECT{s.right - 1, s.top + 1, s.right, s.bottom - 1}, paint, kPatCopy);
    }
    return 1;
}

void InvertRect(HDC hdc, const RECT* rc) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !rc)
        return;
    // Inverting uses no pattern, so an empty paint is sufficient.
    FillRectRop3(*dc, SurfaceRect(*dc, *rc), BrushPaint{}, kDstInvert);
}

void DrawFocusRect(HDC hdc, const RECT* rc) {
    DeviceContext* dc = FindDC(hdc);
    Bitmap* s = dc ? dc->Surface() : nullptr;
    if (!s || !rc)
        return;
    RECT r = SurfaceRect(*dc, *rc);
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    const Region& clip = dc->EffectiveClip();
    // Every other pixel of the frame, counted from the top-left one, inverted.
    auto dot = [&](int x, int y) {
        // The clip is already limited to the surface's bounds, so passing this test also keeps the
        // write below inside the bitmap.
        if (((x - r.left) + (y - r.top)) % 2 != 0 || !clip.Contains(x, y))
            return;
        // XOR makes the drawing reversible: the same call a second time restores the pixels.
        s->Row(y)[x] ^= 0xFFFFFFu;
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // Without this check a rectangle one row high would have each dot inverted twice and show
        // nothing. The check on the right edge below does the same for a width of one.
        if (r.bottom - 1 > r.top)
            dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left)
            dot(r.right - 1, y);
    }
}

BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush) {
    DeviceContext* dc = FindDC(hdc);
    const RegionObject* r = FindRegion(rgn);
    Brush scratch;
    const Brush* b = BrushOf(brush, scratch);
    if (!dc || !r || !b)
        return FALSE;
    FillRegion(*dc, SurfaceRegion(*dc, r->rgn), RealizeBrush(*dc, b), kPatCopy);
    return TRUE;
}

BOOL PaintRgn(HDC hdc, HRGN rgn) {
    DeviceContext* dc = FindDC(hdc);
    const RegionObject* r = FindRegion(rgn);
    if (!dc || !r)
        return FALSE;
    // Unlike FillRgn, this uses the DC's selected brush and its rop2 mode, so it writes spans
    // itself instead of calling FillRegion.
    BrushPaint paint = RealizeSelectedBrush(*dc);
    Region area = SurfaceRegion(*dc, r->rgn);
    // The spans are written directly, so the clip has to be applied to the area first.
    area.Intersect(dc->EffectiveClip());
    const SpanRop2Writer write(*dc, paint, dc->st.rop2);
    area.ForEachRect([&](RECT rc) {
        for (int y = rc.top; y < rc.bottom; ++y) write(y, rc.left, rc.right);
    });
    return TRUE;
}

BOOL InvertRgn(HDC hdc, HRGN rgn) {
    DeviceContext* dc = FindDC(hdc);
    const RegionObject* r = FindRegion(rgn);
    if (!dc || !r)
        return FALSE;
    FillRegion(*dc, SurfaceRegion(*dc, r->rgn), BrushPaint{}, kDstInvert);
    return TRUE;
}

BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int w, int h) {
    DeviceContext* dc = FindDC(hdc);
    const RegionObject* r = FindRegion(rgn);
    Brush scratch;
    const Brush* b = BrushOf(brush, scratch);
    if (!dc || !r || !b || w <= 0 || h <= 0)
        return FALSE;
    // Frames thicker than any region could use are as thick as the region: cap the work.
    RECT box = r->rgn.Bounds();
    // Erosion takes one step per pixel of thickness. A region 10 wide with w 1000 is limited to 11
    // steps, which already leaves nothing inside, so the frame is the whole region either way.
    w = std::min(w, int(box.right - box.left) + 1);
    h = std::min(h, int(box.bottom - box.top) + 1);
    Region frame = r->rgn;
    // The frame is what erosion removes. It is worked out in logical coordinates and shifted to
    // the surface only for filling.
    frame.Subtract(Eroded(r->rgn, w, h));
    FillRegion(*dc, SurfaceRegion(*dc, frame), RealizeBrush(*dc, b), kPatCopy);
    return TRUE;
}
