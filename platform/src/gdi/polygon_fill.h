// Scan conversion of filled shapes: polygons (ALTERNATE and WINDING, a pixel is inside when its
// centre is), ellipses and rounded rectangles (the ellipse inscribed in the box, right and bottom
// edges excluded). Polygon, Ellipse and the region constructors share these, so that a region
// holds exactly the pixels the shape fills.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/pen.h"

namespace platform::gdi {

// A box with quarter-ellipse corners of the ellipse ew x eh; an ellipse when the corners span
// the whole box. Edges are right and bottom exclusive, in pixels.
struct RoundBox {
    std::int64_t l = 0, t = 0, r = 0, b = 0;
    std::int64_t ew = 0, eh = 0;
    bool ellipse = false;

    bool Empty() const { return r <= l || b <= t; }
};

// Coordinates beyond this are clamped before boxes are rasterised.
constexpr std::int64_t kBoxCoordLimit = std::int64_t(1) << 26;

// Normalised boxes (edges swapped into order, corners clamped to the box).
RoundBox MakeRectBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);
RoundBox MakeRoundBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
                      std::int64_t ew, std::int64_t eh);
RoundBox MakeEllipseBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);
// The box with its edges moved outwards by the amounts given (inwards when negative), its
// corners growing with it.
RoundBox GrowBox(const RoundBox& box, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom);

// The pixels [x0, x1) of row y inside the box; false when the row is empty.
bool BoxRow(const RoundBox& box, std::int64_t y, std::int64_t& x0, std::int64_t& x1);
// The rows of a box as BoxRow gives them, for rows asked for in turn (y, y + 1, ...): the
// corners' insets step from one row to the next instead of each taking a root.
class BoxRowStepper {
  public:
    explicit BoxRowStepper(const RoundBox& box) : box_(box) {}
    bool Row(std::int64_t y, std::int64_t& x0, std::int64_t& x1);

  private:
    RoundBox box_;
    std::int64_t j_ = -1;  // the corner row of the last inset found, -1 before the first
    std::int64_t m_ = 0;   // its doubled half width
};

// Adds the box's pixels inside bounds.
void AddBoxFill(SpanSet& out, const RoundBox& box, const RECT& bounds);
// Adds the box's boundary: its pixels with a 4-neighbour outside it (a one pixel outline).
void AddBoxBoundary(SpanSet& out, const RoundBox& box, const RECT& bounds);

// Polygons in surface coordinates; each is closed implicitly.
using PolygonList = std::vector<std::vector<SPoint>>;
// Adds the pixels whose centres are inside the polygons under the fill mode (ALTERNATE: an odd
// number of crossings; WINDING: a non-zero winding number).
void AddPolygonFill(SpanSet& out, const PolygonList& polys, int fillMode, const RECT& bounds);

// The region of the pixels that Polygon/PolyPolygon fill with the brush, and that Ellipse covers
// (outline and interior). Coordinates are limited to +-65536.
Region PolygonRegion(const POINT* pts, const int* counts, int polys, int fillMode);
Region EllipseRegion(RECT box);

}  // namespace platform::gdi
