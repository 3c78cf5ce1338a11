// One tick's piece of a motion curve: the marker on the curve's head moves to the new head and
// a 2-pixel line joins the old head to it. Columns are one a second from the graph's origin, in
// 32 bits, so that a long run never wraps; a piece wholly beyond the right edge is not drawn.
#pragma once

#include "owl/color.h"
#include "owl/geometry.h"

class TDC;
class TStateMarker;

namespace accel {

// The column of the time t (seconds) in a graph.
int GraphColumn(double t);

// The marker's reference point becomes head; the line from its old place to head, in the
// colour, unless both ends lie at or beyond the column width.
void DrawCurveSegment(TDC& dc, TStateMarker& marker, const TPoint& head, TColor colour, int width);

}  // namespace accel
