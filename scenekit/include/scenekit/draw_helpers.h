// The pixel rounding rule and the free drawing helpers of the recurring marks of a picture:
// arrow heads and arrows, crosses, asterisks, a pennant and a shaded ball. They draw in the
// coordinates the caller has set up and keep nothing between calls.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "owl/color.h"
#include "owl/geometry.h"

class TDC;

// floor(x + 0.5) as a 32-bit integer: halves go up (2.5 gives 3, -2.5 gives -2). Values beyond
// the 32-bit range give its nearest end, NaN gives 0.
inline std::int32_t Round(double x) {
    const double r = std::floor(x + 0.5);
    if (std::isnan(r)) {
        return 0;
    }
    if (r >= 2147483647.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r <= -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(r);
}

// A pennant on a pole standing at p (20 pixels high, the cloth to the right), drawn with the
// DC's pen and brush.
void DrawFlag(TDC& dc, const TPoint& p);

// An open arrow head at to, pointing away from from: two strokes about size pixels long with a
// half-opening of size / 4, in the DC's pen. Nothing when the segment is shorter than size.
void DrawPointer(TDC& dc, const TPoint& from, const TPoint& to, int size);

// A line from from to to and the head of DrawPointer at to, in the DC's pen.
void DrawArrow(TDC& dc, const TPoint& from, const TPoint& to, int size);

// A diagonal cross of half-size s centred on p, in the DC's pen.
void DrawCross(TDC& dc, const TPoint& p, unsigned s);

// An eight-ray star with a filled 5 x 5 centre in colour c, covering (x - 4, y - 4, x + 5, y + 5).
// Leaves the DC's pen and brush as they were.
void DrawAsterisk(TDC& dc, const TPoint& p, TColor c);

// A shaded grey ball of radius r, lit from the upper left. Leaves the DC's pen and brush as they
// were.
void DrawSphere(TDC& dc, const TPoint& centre, int r);
