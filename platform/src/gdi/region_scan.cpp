// Regions made by scan conversion: ellipses and polygons, with the pixels the shapes fill.
#include "gdi/polygon_fill.h"

using namespace platform::gdi;

namespace {

// Turns ellipses and polygons into region handles: the shape's Region is computed first, then
// copied into a new object that AddHandle takes over.
HRGN NewRegion(const Region& rgn) {
    auto obj = std::make_unique<RegionObject>();
    obj->rgn = rgn;
    return AddHandle<HRGN>(std::move(obj));
}

}  // namespace

HRGN CreateEllipticRgn(int l, int t, int r, int b) {
    return NewRegion(EllipseRegion(RECT{l, t, r, b}));
}

HRGN CreateEllipticRgnIndirect(const RECT* rc) {
    return rc ? NewRegion(EllipseRegion(*rc)) : nullptr;
}

HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode) {
    // A single polygon is passed as a list of one, with count's address serving as the array of
    // counts.
    return CreatePolyPolygonRgn(pts, &count, 1, fillMode);
}

HRGN CreatePolyPolygonRgn(const POINT* pts, const int* counts, int polys, int fillMode) {
    if (!pts || !counts || polys <= 0 || (fillMode != ALTERNATE && fillMode != WINDING)) {
        return nullptr;
    }
    for (int k = 0; k < polys; ++k) {
        // One polygon with fewer than two points fails the whole call.
        if (counts[k] < 2)
            return nullptr;
    }
    return NewRegion(PolygonRegion(pts, counts, polys, fillMode));
}
