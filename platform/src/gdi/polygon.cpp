// Polygon and PolyPolygon.
#include "gdi/polygon_fill.h"

using namespace platform::gdi;

namespace {

// Fills the polygons with the brush under the DC's fill mode, then outlines each one closed with
// the pen; the fill leaves out the outline's pixels.
BOOL DrawPolygons(HDC hdc, const POINT* pts, const int* counts, int polys) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc || !pts || !counts || polys <= 0)
        return FALSE;
    for (int i = 0; i < polys; ++i) {
        if (counts[i] < 2)
            return FALSE;
    }
    RECT bounds = DrawBounds(*dc);
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return TRUE;
    PolygonList list;
    list.reserve(std::size_t(polys));
    const POINT* p = pts;
    for (int i = 0; i < polys; ++i) {
        std::vector<SPoint> poly;
        poly.reserve(std::size_t(counts[i]));
        for (int k = 0; k < counts[i]; ++k, ++p) poly.push_back(ToSurface(*dc, p->x, p->y));
        list.push_back(std::move(poly));
    }
    PenPaint pen = RealizeSelectedPen(*dc);
    BrushPaint brush = RealizeSelectedBrush(*dc);
    Stroke stroke;
    for (const auto& poly : list) {
        std::int64_t phase = 0;
        AddPathStroke(stroke, pen, poly, true, bounds, phase);
    }
    stroke.Finish();
    SpanSet fill;
    if (!brush.null) {
        AddPolygonFill(fill, list, dc->st.polyFillMode, bounds);
        fill.Subtract(stroke.on);
        fill.Subtract(stroke.gaps);
    }
    WriteFill(*dc, fill, brush);
    WriteStroke(*dc, stroke, pen);
    return TRUE;
}

}  // namespace

BOOL Polygon(HDC hdc, const POINT* pts, int count) {
    return DrawPolygons(hdc, pts, &count, 1);
}

BOOL PolyPolygon(HDC hdc, const POINT* pts, const int* counts, int polys) {
    return DrawPolygons(hdc, pts, counts, polys);
}
