// MoveTo, LineTo and Polyline.
#include <vector>

#include "gdi/pen.h"

using namespace platform::gdi;

namespace {

// Draws the open path through pts with the selected pen.
void StrokeOpenPath(DeviceContext& dc, const std::vector<SPoint>& pts) {
    PenPaint pen = RealizeSelectedPen(dc);
    if (pen.null)
        return;
    RECT bounds = DrawBounds(dc);
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    Stroke stroke;
    std::int64_t phase = 0;
    AddPathStroke(stroke, pen, pts, false, bounds, phase);
    WriteStroke(dc, stroke, pen);
}

}  // namespace

DWORD MoveTo(HDC hdc, int x, int y) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return 0;
    POINT old = dc->st.cur;
    dc->st.cur = POINT{x, y};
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
    StrokeOpenPath(*dc, {ToSurface(*dc, dc->st.cur.x, dc->st.cur.y), ToSurface(*dc, x, y)});
    dc->st.cur = POINT{x, y};
    return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !pts || count < 2)
        return FALSE;
    std::vector<SPoint> path;
    path.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) path.push_back(ToSurface(*dc, pts[i].x, pts[i].y));
    StrokeOpenPath(*dc, path);
    return TRUE;
}
