// Points and angles in screen coordinates (y down), and the nearest point of a segment.
#pragma once

#include "owl/geometry.h"

// The direction of v in radians, counter-clockwise from the positive x axis with y pointing
// down on the screen (the angle of (v.x, -v.y)), in the interval [base, base + 2 pi). The zero
// vector has the direction 0.
double Angle(const TPoint& v, double base);

// The point at radius and angle (radians, counter-clockwise, y down): the inverse of Angle.
TPoint PointFrom(float radius, float angle);

// The point of the segment from a to b nearest to p; a when the segment has length 0.
TPoint GetNearestPoint(const TPoint& p, const TPoint& a, const TPoint& b);
