// MoveTo, LineTo and Polyline.
#include <vector>

#include "gdi/pen.h"

using namespace platform::gdi;

namespace {

// Draws the open path through the logical points pts[0..n) with the selected pen.
void StrokeOpenPath(DeviceContext& dc, const POINT* pts, std::size_t n) {
    PenPaint pen = RealizeSelectedPen(dc);
    if (pen.null)
        return;
    // Mapping the origin yields the pure shift between logical and surface coordinates, which then
    // serves for every point.
    const SPoint offset = ToSurface(dc, 0, 0);
    // Cosmetic pens normally finish here; wide pens, and clips too large for its marks, go on to
    // the collected stroke below.
    if (DrawThinPath(dc, pen, pts, n, offset))
        return;
    RECT bounds = DrawBounds(dc);
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    std::vector<SPoint> path;
    path.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        path.push_back(SPoint{pts[i].x + offset.x, pts[i].y + offset.y});
    Stroke stroke;
    std::int64_t phase = 0;
    AddPathStroke(stroke, pen, path, false, bounds, phase);
    WriteStroke(dc, stroke, pen);
}

}  // namespace

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    POINT old = dc->st.cur;
    dc->st.cur = POINT{x, y};
    // Each coordinate is cut to 16 bits, so an old x of 70000 comes back as 4464; MoveToEx returns
    // the full values.
    return MAKELONG(WORD(old.x), WORD(old.y));
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    if (old)
        *old = dc->st.cur;
    dc->st.cur = POINT{x, y};
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    const POINT ends[2] = {dc->st.cur, POINT{x, y}};
    StrokeOpenPath(*dc, ends, 2);
    // The position moves even when a null pen or an empty clip left nothing drawn.
    dc->st.cur = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !pts || count < 2)
        return FALSE;
    // The current position is neither used nor changed.
    StrokeOpenPath(*dc, pts, std::size_t(count));
    return TRUE;
}
