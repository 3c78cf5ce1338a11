// Pen strokes: cosmetic lines by Bresenham's rule with the dash styles, wide lines as unions of
// discs, and the final write of a primitive's pen and brush pixels through the ROP2 mode.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/pen_spans.h"
#include "gdi/raster.h"

namespace platform::gdi {

// A point in surface coordinates, wide enough that no logical coordinate overflows it.
struct SPoint {
    std::int64_t x;
    std::int64_t y;
    bool operator==(const SPoint&) const = default;
};

// A logical point of the DC in surface coordinates (the shift of SurfaceX/SurfaceY).
inline SPoint ToSurface(const DeviceContext& dc, int x, int y) {
    return SPoint{std::int64_t(x) - dc.st.windowOrg.x + dc.st.viewportOrg.x + dc.surfaceOffset.x,
                  std::int64_t(y) - dc.st.windowOrg.y + dc.st.viewportOrg.y + dc.surfaceOffset.y};
}

// Dash pattern of a cosmetic pen style, as alternating on and off run lengths in pixels along the
// major axis. Solid styles have no runs.
struct DashPattern {
    const int* runs = nullptr;
    int count = 0;
    int period = 0;

    bool Solid() const { return count == 0; }
    // Whether step i of a stroke falls on a dash.
    bool On(std::int64_t i) const;
};
DashPattern DashPatternOf(int penStyle);

// A pen made ready for one surface and DC.
struct PenPaint {
    bool null = true;
    int width = 1;  // 1 for cosmetic pens
    bool insideFrame = false;
    DashPattern dash;  // cosmetic pens only
    Pixel pixel = 0;
    bool paintGaps = false;  // OPAQUE background mode: dash gaps take the background colour
    Pixel gapPixel = 0;

    bool Wide() const { return width > 1; }
};
PenPaint RealizeSelectedPen(const DeviceContext& dc);

// The largest pen width honoured; wider pens draw at this width.
constexpr int kMaxPenWidth = 1 << 20;

// A stroke's pixels: those on a dash and those in a dash gap (the latter never include the former
// once Finish() has run).
struct Stroke {
    SpanSet on;
    SpanSet gaps;
    void Finish() {
        on.Normalize();
        gaps.Subtract(on);
    }
};

// Calls f(x, y, i) for the pixels of the Bresenham line from a towards b, the end point excluded,
// step i counted from a; only steps whose pixel lies inside bounds are visited. Ties of the minor
// axis round towards a.
template <class F>
void ForLinePixels(SPoint a, SPoint b, const RECT& bounds, F&& f);
// ForLinePixels inlined into its caller, for loops that write pixels.
template <class F>
void ForLinePixelsInline(SPoint a, SPoint b, const RECT& bounds, F&& f);

// Adds the cosmetic line a -> b (end excluded) to the stroke, dash step i + phase deciding on/off.
// Returns the number of steps of the line.
std::int64_t AddCosmeticLine(Stroke& stroke, SPoint a, SPoint b, const DashPattern& dash,
                             std::int64_t phase, const RECT& bounds);

// Adds the pixels whose centres lie closer than width / 2 to the segment a-b (the union of the
// discs of diameter width centred on it). Odd widths centre the discs on the pixel centres, even
// widths on their upper-left corners, so that a width w covers w pixels across.
void AddWideSegment(SpanSet& out, SPoint a, SPoint b, int width, const RECT& bounds);

// Adds the path through pts to the stroke, back to the first point when closed. Cosmetic segments
// exclude their end points and carry the dash pattern on from one to the next (phase holds the
// step count, starting at 0); wide segments are unions of discs, and a single point makes a wide
// pen's disc.
void AddPathStroke(Stroke& stroke, const PenPaint& pen, const std::vector<SPoint>& pts, bool closed,
                   const RECT& bounds, std::int64_t& phase);

// Draws the open path through pts[0..n), shifted by offset into surface coordinates, with a
// cosmetic pen straight onto the surface through the DC's ROP2 mode and effective clip: the
// pixels and results of AddPathStroke followed by WriteStroke, without collecting the pixels. A
// path of several segments that could reach a pixel twice with different results (a mode that
// is not idempotent, R2_XORPEN, R2_NOT..., or dash gaps painted in the background colour) writes
// each pixel once, marking them in a buffer of the thread. Returns false, drawing nothing, for
// wide and null pens and for clips too large for the marks.
bool DrawThinPath(DeviceContext& dc, const PenPaint& pen, const POINT* pts, std::size_t n,
                  SPoint offset);

// Writes a stroke with the pen through the DC's ROP2 mode, gaps in the background colour when the
// pen paints them.
void WriteStroke(DeviceContext& dc, Stroke& stroke, const PenPaint& pen);
// Writes filled pixels with a brush through the DC's ROP2 mode.
void WriteFill(DeviceContext& dc, SpanSet& fill, const BrushPaint& brush);

// The rectangle of surface pixels a primitive may touch: the bounds of the effective clip.
RECT DrawBounds(const DeviceContext& dc);

// Integer helpers for the exact geometry.
using Wide = __int128;
inline Wide FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
inline Wide CeilDiv(Wide a, Wide b) {
    return -FloorDiv(-a, b);
}
// The largest s >= 0 with s * s <= v (v >= 0).
Wide ISqrtFloor(Wide v);
// The largest s >= 0 with s * s < v, or -1 when v <= 0.
inline Wide ISqrtBelow(Wide v) {
    return v <= 0 ? Wide(-1) : ISqrtFloor(v - 1);
}

// ---------------------------------------------------------------------------------------------

template <class F>
void ForLinePixels(SPoint a, SPoint b, const RECT& bounds, F&& f) {
    ForLinePixelsInline(a, b, bounds, f);
}

template <class F>
[[gnu::always_inline]] inline void ForLinePixelsInline(SPoint a, SPoint b, const RECT& bounds,
                                                       F&& f) {
    std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    std::int64_t n = adx > ady ? adx : ady;
    if (n == 0 || bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    bool xMajor = adx >= ady;
    std::int64_t majStart = xMajor ? a.x : a.y, minStart = xMajor ? a.y : a.x;
    int majSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    int minSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    std::int64_t dMin = xMajor ? ady : adx;
    std::int64_t majLo = xMajor ? bounds.left : bounds.top,
                 majHi = xMajor ? bounds.right : bounds.bottom;
    std::int64_t minLo = xMajor ? bounds.top : bounds.left,
                 minHi = xMajor ? bounds.bottom : bounds.right;
    // Minor offset at step i (0 <= i < n): i * dMin / n rounded, halves towards the start. The
    // numerator fits 64 bits below 2^30 steps.
    const bool narrow = n < (std::int64_t(1) << 30);
    auto minorAt = [&](std::int64_t i) {
        if (narrow)
            return (2 * i * dMin + n - 1) / (2 * n);
        return std::int64_t((Wide(2) * i * dMin + n - 1) / (Wide(2) * n));
    };
    // Steps whose major coordinate is inside the bounds.
    std::int64_t i0, i1;
    if (majSign > 0) {
        i0 = majLo - majStart;
        i1 = majHi - majStart;
    } else {
        i0 = majStart - majHi + 1;
        i1 = majStart - majLo + 1;
    }
    i0 = i0 < 0 ? 0 : i0;
    i1 = i1 > n ? n : i1;
    if (i0 >= i1)
        return;
    // The minor offset grows with i; keep the steps whose minor coordinate is inside the bounds.
    std::int64_t kLo = minSign > 0 ? minLo - minStart : minStart - (minHi - 1);
    std::int64_t kHi = minSign > 0 ? minHi - minStart : minStart - minLo + 1;  // offsets [kLo, kHi)
    auto firstAtLeast = [&](std::int64_t k) {
        std::int64_t lo = i0, hi = i1;
        while (lo < hi) {
            std::int64_t mid = lo + (hi - lo) / 2;
            if (minorAt(mid) >= k)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // Most lines lie inside the bounds across their minor axis too: no search then.
    std::int64_t s0 = i0, s1 = i1;
    if (minorAt(i0) < kLo || minorAt(i1 - 1) >= kHi) {
        s0 = firstAtLeast(kLo);
        s1 = firstAtLeast(kHi);
        if (s0 >= s1)
            return;
    }
    // Step the minor offset: minorAt(i) is the quotient of the numerator by 2n, whose remainder r
    // each step adds 2 dMin <= 2n to, so the quotient grows by at most one. r stays below 4n.
    // The loop keeps its state in locals, which the pixel writes of f cannot alias.
    auto step = [&, s0, s1, xMajor](auto r, const auto den, const auto inc) {
        const std::int64_t majStep = majSign, minStep = minSign;
        std::int64_t maj = majStart + majStep * s0;
        std::int64_t mn = minStart + minStep * minorAt(s0);
        for (std::int64_t i = s0; i < s1; ++i) {
            if (xMajor) {
                f(int(maj), int(mn), i);
            } else {
                f(int(mn), int(maj), i);
            }
            maj += majStep;
            r += inc;
            if (r >= den) {
                r -= den;
                mn += minStep;
            }
        }
    };
    if (narrow) {
        step((2 * s0 * dMin + n - 1) % (2 * n), 2 * n, 2 * dMin);
    } else {
        step((Wide(2) * s0 * dMin + n - 1) % (Wide(2) * n), Wide(2) * n, Wide(2) * dMin);
    }
}

}  // namespace platform::gdi
