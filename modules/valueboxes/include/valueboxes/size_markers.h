// Dimension markers: the measure of the distance between p1 and p2 as in a technical drawing,
// a double arrow offset from the two points, two extension lines reaching 4 pixels past it and
// a markup label in the middle (left out when the points are too close). Drawn with a solid pen
// of width 1 in colour; the DC's pen is put back.
#pragma once

#include <string>

#include "owl/color.h"
#include "owl/geometry.h"

class TDC;

// Along x, the marker line offset pixels below the points (above for a negative offset).
// Label when |p1.x - p2.x| > 8: sitting on the line, or hanging below it.
void DrawHSizeMarkerAbove(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift);
void DrawHSizeMarkerBelow(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift);

// Along y, the marker line offset pixels right of the points (left for a negative offset).
// Label when |p1.y - p2.y| > 12: left of the line, or right of it.
void DrawVSizeMarkerLeft(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                         TColor colour, int offset, int labelShift);
void DrawVSizeMarkerRight(TDC& dc, const std::string& label, const TPoint& p1, const TPoint& p2,
                          TColor colour, int offset, int labelShift);
