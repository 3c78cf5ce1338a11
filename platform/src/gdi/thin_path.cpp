// Thin solid paths written straight onto the surface, without collecting their pixels first.
#include <vector>

#include "gdi/pen.h"

namespace platform::gdi {

namespace {

// Paths through a mode that is not idempotent mark the pixels they have written, one bit each
// over the draw bounds, so that pixels shared by segments are written once. The marks of a
// thread are all clear between paths; bounds needing more than this many words of marks collect
// the pixels as spans instead.
constexpr std::size_t kMaxMarkWords = std::size_t(1) << 17;  // 1 MiB, 8 Mi pixels

// Calls f(x, y) for the pixels of every segment of the path, inside the bounds.
template <class At, class F>
void ForPathPixels(std::size_t n, At&& at, const RECT& bounds, F&& f) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
        ForLinePixels(at(i), at(i + 1), bounds, [&](int x, int y, std::int64_t) { f(x, y); });
    }
}

// Writes the pixels of the path through the map; with kOnce, each pixel once however many
// segments reach it. Pixels outside the clip are skipped unless the clip is its bounds.
template <bool kMono, bool kOnce, class At>
void WritePath(Bitmap& s, const Region& clip, bool clipIsBounds, std::size_t n, At&& at,
               const RECT& bounds, DstMap map, std::uint64_t* marks, std::size_t markStride) {
    // Captured by value: the pixel writes cannot alias them.
    Pixel* const base = s.pixels.data();
    const std::ptrdiff_t stride = s.width;
    const int left = bounds.left, top = bounds.top;
    ForPathPixels(n, at, bounds, [=, &clip](int x, int y) {
        if constexpr (kOnce) {
            const std::size_t bit = std::size_t(x - left);
            std::uint64_t& w = marks[std::size_t(y - top) * markStride + bit / 64];
            const std::uint64_t m = std::uint64_t(1) << (bit % 64);
            if (w & m)
                return;
            w |= m;
        }
        if (!clipIsBounds && !clip.Contains(x, y))
            return;
        Pixel& d = base[std::ptrdiff_t(y) * stride + x];
        const Pixel v = map(d);
        d = kMono ? (v ? kWhitePixel : kBlackPixel) : v;
    });
}

template <bool kOnce, class At>
void WritePath(Bitmap& s, const Region& clip, std::size_t n, At&& at, const RECT& bounds,
               DstMap map, std::uint64_t* marks = nullptr, std::size_t markStride = 0) {
    const bool clipIsBounds = clip.Kind() == SIMPLEREGION;
    if (s.Mono()) {
        WritePath<true, kOnce>(s, clip, clipIsBounds, n, at, bounds, map, marks, markStride);
    } else {
        WritePath<false, kOnce>(s, clip, clipIsBounds, n, at, bounds, map, marks, markStride);
    }
}

// The pixels through a mode that is not idempotent: marked while written, cleared after.
template <class At>
void WritePathOnce(DeviceContext& dc, const PenPaint& pen, std::size_t n, At&& at,
                   const RECT& bounds, DstMap map) {
    Bitmap& s = *dc.Surface();
    const std::size_t markStride = (std::size_t(bounds.right - bounds.left) + 63) / 64;
    const std::size_t words = markStride * std::size_t(bounds.bottom - bounds.top);
    if (words <= kMaxMarkWords) {
        thread_local std::vector<std::uint64_t> marks;
        if (marks.size() < words)
            marks.resize(words, 0);
        WritePath<true>(s, dc.EffectiveClip(), n, at, bounds, map, marks.data(), markStride);
        ForPathPixels(n, at, bounds, [&](int x, int y) {
            const std::size_t bit = std::size_t(x - bounds.left);
            marks[std::size_t(y - bounds.top) * markStride + bit / 64] = 0;
        });
        return;
    }
    // Very large bounds: collect the pixels as spans, which merge shared ones.
    thread_local SpanSet buffer;
    buffer.Clear();
    ForPathPixels(n, at, bounds, [&](int x, int y) { buffer.AddPixel(x, y); });
    BrushPaint paint;
    paint.null = false;
    paint.solid = true;
    paint.solidPixel = pen.pixel;
    const SpanRop2Writer write(dc, paint, dc.st.rop2);
    for (const Span& sp : buffer.Spans()) write(sp.y, sp.x0, sp.x1);
}

}  // namespace

bool DrawThinPath(DeviceContext& dc, const PenPaint& pen, const POINT* pts, std::size_t n,
                  SPoint offset) {
    if (!ThinSolid(pen))
        return false;
    Bitmap* s = dc.Surface();
    if (!s || !pts || n < 2)
        return true;
    const Region& clip = dc.EffectiveClip();
    const RECT bounds = clip.Bounds();
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return true;
    const DstMap map = Rop2Map(dc.st.rop2, pen.pixel);
    if (map.Identity())
        return true;
    auto at = [&](std::size_t i) { return SPoint{pts[i].x + offset.x, pts[i].y + offset.y}; };
    // One segment never reaches a pixel twice, and idempotent modes may write shared ones again.
    if (n == 2 || map.Idempotent()) {
        WritePath<false>(*s, clip, n, at, bounds, map);
    } else {
        WritePathOnce(dc, pen, n, at, bounds, map);
    }
    return true;
}

}  // namespace platform::gdi
