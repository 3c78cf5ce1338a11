// Pens: dash styles, cosmetic and wide line pixels, and the write of a primitive's pixels.
#include "gdi/pen.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

namespace {

// Turns the selected pen into pixels and writes them to the DC. RealizeSelectedPen resolves style,
// width and colours for the surface, AddPathStroke collects the pixels of each segment as spans,
// and WriteStroke settles overlaps and writes them through the ROP2 mode. Wide pens fill exact
// integer geometry, while one-pixel pens step along a line and sort its pixels into dashes and
// gaps. The step count is carried from segment to segment so that dashes run on around corners.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// The pattern points at the array instead of copying it, so the array must have static lifetime.
// Runs alternate on and off, which takes an even count to repeat properly; kDashDot has a period
// of 9 + 6 + 3 + 6 = 24.
template <std::size_t N>
DashPattern MakePattern(const int (&runs)[N]) {
    DashPattern p;
    p.runs = runs;
    p.count = int(N);
    for (int r : runs) p.period += r;
    return p;
}

// The range [lo, hi] of integers v with k * v in [a, b]; empty when lo > hi.
struct Range {
    Wide lo;
    Wide hi;
    bool Empty() const { return lo > hi; }
};
Range SolveLinear(Wide k, Wide a, Wide b, Wide unbounded) {
    // The product is 0 for any v, so either every value fits or none does.
    if (k == 0) {
        return (a <= 0 && 0 <= b) ? Range{-unbounded, unbounded} : Range{1, 0};
    }
    if (k > 0)
        return Range{CeilDiv(a, k), FloorDiv(b, k)};
    // Dividing by a negative k swaps the bounds: k = -2 with [3, 7] gives v in [-3, -2].
    return Range{CeilDiv(b, k), FloorDiv(a, k)};
}

}  // namespace

bool DashPattern::On(std::int64_t i) const {
    if (count == 0)
        return true;
    std::int64_t p = i % period;
    // The remainder of a negative step is negative, so it is shifted into [0, period).
    if (p < 0)
        p += period;
    for (int r = 0; r < count; ++r) {
        // Even runs are dashes. Step 20 of kDash passes the 18 of the first run and lands at 2 in
        // the second, a gap.
        if (p < runs[r])
            return (r & 1) == 0;
        p -= runs[r];
    }
    return true;
}

DashPattern DashPatternOf(int penStyle) {
    switch (penStyle) {
        case PS_DASH:
            return MakePattern(kDash);
        case PS_DOT:
            return MakePattern(kDot);
        case PS_DASHDOT:
            return MakePattern(kDashDot);
        case PS_DASHDOTDOT:
            return MakePattern(kDashDotDot);
        default:
            return DashPattern{};
    }
}

PenPaint RealizeSelectedPen(const DeviceContext& dc) {
    PenPaint pp;
    const Bitmap* surface = dc.Surface();
    // The result stays null without a surface, so callers draw nothing.
    if (!surface)
        return pp;
    // A solid black pen stands in when the selected handle no longer names a pen.
    LOGPEN lp{PS_SOLID, POINT{1, 0}, RGB(0, 0, 0)};
    if (const Pen* pen = FindPen(dc.st.pen))
        lp = pen->lp;
    int style = int(lp.lopnStyle);
    if (style == PS_NULL)
        return pp;
    pp.null = false;
    long w = std::labs(long(lp.lopnWidth.x));
    // Width 0 becomes 1, a cosmetic pen.
    pp.width = int(std::clamp(w, 1L, long(kMaxPenWidth)));
    pp.pixel = SurfacePixel(*surface, lp.lopnColor);
    // Dashes apply to one-pixel pens only; a wide pen with a dash style draws solid.
    if (pp.Wide()) {
        pp.insideFrame = style == PS_INSIDEFRAME;
    } else {
        pp.dash = DashPatternOf(style);
        pp.paintGaps = !pp.dash.Solid() && dc.st.bkMode != TRANSPARENT;
        pp.gapPixel = SurfacePixel(*surface, dc.st.bkColor);
    }
    return pp;
}

Wide ISqrtFloor(Wide v) {
    // AddWideSegment gets here with -1 when both ends coincide, and then does not use the result.
    if (v <= 0)
        return 0;
    if (v < (Wide(1) << 52)) {
        // A double holds v exactly and its root to within one; the checks stay in 64 bits.
        const std::int64_t n = std::int64_t(v);
        std::int64_t s = std::int64_t(std::sqrt(double(n)));
        while (s > 0 && s * s > n) --s;
        while ((s + 1) * (s + 1) <= n) ++s;
        return s;
    }
    // The estimate is within one of the root; below 2^62 a double gives it without conversions
    // through 128 bits.
    Wide s = v < (Wide(1) << 62) ? Wide(std::int64_t(std::sqrt(double(std::int64_t(v)))))
                                 : Wide(std::sqrt(static_cast<long double>(v)));
    while (s > 0 && s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

std::int64_t AddCosmeticLine(Stroke& stroke, SPoint a, SPoint b, const DashPattern& dash,
                             std::int64_t phase, const RECT& bounds) {
    ForLinePixels(a, b, bounds, [&](int x, int y, std::int64_t i) {
        if (dash.On(i + phase)) {
            stroke.on.AddPixel(x, y);
        } else {
            stroke.gaps.AddPixel(x, y);
        }
    });
    // Counts the steps of the whole line, clipped ones included, so the dashes do not shift with
    // the clip. From (0, 0) to (5, 2) it is 5.
    std::int64_t dx = std::llabs(b.x - a.x), dy = std::llabs(b.y - a.y);
    return std::max(dx, dy);
}

void AddWideSegment(SpanSet& out, SPoint a, SPoint b, int width, const RECT& bounds) {
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return;
    width = std::clamp(width, 1, kMaxPenWidth);
    // Doubled coordinates: pixel centres are odd, the disc radius is the width.
    const Wide w = width;
    // Width 3 at x = 5 centres on 11 and covers the centres 9, 11 and 13, pixels 4 to 6. Width 2
    // centres on 10 and covers 9 and 11, pixels 4 and 5.
    const Wide off = (width & 1) ? 1 : 0;
    const Wide c0x = Wide(2) * a.x + off, c0y = Wide(2) * a.y + off;
    const Wide c1x = Wide(2) * b.x + off, c1y = Wide(2) * b.y + off;
    const Wide dx = c1x - c0x, dy = c1y - c0y;
    const Wide len2 = dx * dx + dy * dy;
    const Wide slabHalf =
        ISqrtFloor(w * w * len2 - 1);  // |cross| <= slabHalf  <=>  cross^2 < w^2 len2
    const Wide unbounded = Wide(1) << 100;

    std::int64_t yTop = std::min(a.y, b.y) - width - 1, yBottom = std::max(a.y, b.y) + width + 1;
    std::int64_t y0 = std::max<std::int64_t>(yTop, bounds.top);
    std::int64_t y1 = std::min<std::int64_t>(yBottom, bounds.bottom - 1);
    // Each row takes the union of both end discs and the slab between them. The whole shape is
    // convex, so one interval [lo, hi] describes it.
    for (std::int64_t y = y0; y <= y1; ++y) {
        const Wide qy = Wide(2) * y + 1;
        Wide lo = unbounded, hi = -unbounded;
        auto disc = [&](Wide cx, Wide cy) {
            Wide s = ISqrtBelow(w * w - (qy - cy) * (qy - cy));
            if (s < 0)
                return;
            lo = std::min(lo, cx - s);
            hi = std::max(hi, cx + s);
        };
        disc(c0x, c0y);
        disc(c1x, c1y);
        if (len2 > 0) {
            // Projection onto the segment within [0, len2] and distance from its line below w.
            Wide ry = qy - c0y;
            Range along = SolveLinear(dx, -ry * dy, len2 - ry * dy, unbounded);
            // The cross product dx * ry - dy * v must stay within slabHalf. On a horizontal
            // segment dy is 0, so the row passes entirely or not at all.
            Range across = SolveLinear(-dy, -slabHalf - dx * ry, slabHalf - dx * ry, unbounded);
            Wide vlo = std::max(along.lo, across.lo), vhi = std::min(along.hi, across.hi);
            if (vlo <= vhi) {
                lo = std::min(lo, c0x + vlo);
                hi = std::max(hi, c0x + vhi);
            }
        }
        if (lo > hi)
            continue;
        // Odd doubled coordinates 2x + 1 in [lo, hi].
        Wide xlo = CeilDiv(lo - 1, 2), xhi = FloorDiv(hi - 1, 2);
        xlo = std::max<Wide>(xlo, bounds.left);
        xhi = std::min<Wide>(xhi, bounds.right - 1);
        if (xlo <= xhi)
            out.Add(int(y), int(xlo), int(xhi) + 1);
    }
}

void AddPathStroke(Stroke& stroke, const PenPaint& pen, const std::vector<SPoint>& pts, bool closed,
                   const RECT& bounds, std::int64_t& phase) {
    if (pen.null || pts.empty())
        return;
    std::size_t n = pts.size();
    std::size_t segments = closed ? n : n - 1;
    if (pen.Wide()) {
        // A single point has no segments, so a wide pen needs this call to leave its disc; a
        // cosmetic pen leaves nothing.
        if (n == 1)
            AddWideSegment(stroke.on, pts[0], pts[0], pen.width, bounds);
        for (std::size_t i = 0; i < segments; ++i) {
            AddWideSegment(stroke.on, pts[i], pts[(i + 1) % n], pen.width, bounds);
        }
        return;
    }
    for (std::size_t i = 0; i < segments; ++i) {
        // After a first segment of 20 steps in PS_DASH, the next one starts inside the gap of
        // steps 18 to 23.
        phase += AddCosmeticLine(stroke, pts[i], pts[(i + 1) % n], pen.dash, phase, bounds);
    }
}

namespace {

void WriteSpans(DeviceContext& dc, SpanSet& set, const BrushPaint& paint) {
    if (paint.null)
        return;
    const SpanRop2Writer write(dc, paint, dc.st.rop2);
    for (const Span& s : set.Spans()) write(s.y, s.x0, s.x1);
}

}  // namespace

void WriteStroke(DeviceContext& dc, Stroke& stroke, const PenPaint& pen) {
    if (pen.null)
        return;
    // Must come before the writes: a pixel written twice would cancel out under R2_XORPEN, and a
    // gap could cover a dash where the path crosses itself.
    stroke.Finish();
    WriteSpans(dc, stroke.on, SolidBrushPaint(pen.pixel));
    if (pen.paintGaps)
        WriteSpans(dc, stroke.gaps, SolidBrushPaint(pen.gapPixel));
}

void WriteFill(DeviceContext& dc, SpanSet& fill, const BrushPaint& brush) {
    WriteSpans(dc, fill, brush);
}

RECT DrawBounds(const DeviceContext& dc) {
    // The empty rectangle makes the stroke functions add no pixels.
    if (!dc.Surface())
        return RECT{0, 0, 0, 0};
    return dc.EffectiveClip().Bounds();
}

}  // namespace platform::gdi
