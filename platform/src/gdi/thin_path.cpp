// Thin cosmetic paths written straight onto the surface, without collecting their pixels first.
#include <algorithm>
#include <vector>

#include "gdi/pen.h"

namespace platform::gdi {

namespace {

// Paths that could reach a pixel twice with different results mark the pixels they have
// written, one bit each over the draw bounds, so that each is written once. The marks of a
// thread are all clear between paths; bounds needing more than this many words of marks take
// the collecting path instead.
constexpr std::size_t kMaxMarkWords = std::size_t(1) << 17;  // 1 MiB, 8 Mi pixels

// The dash pattern as a bit per step of its period (at most 64): bit k set when step k is on a
// dash.
struct DashBits {
    std::uint64_t on = 0;
    std::int64_t period = 1;
};
DashBits DashBitsOf(const DashPattern& dash) {
    DashBits b;
    b.period = dash.period;
    int k = 0;
    for (int r = 0; r < dash.count; k += dash.runs[r], ++r) {
        if (r % 2 == 0)  // the runs alternate on and off, starting on
            b.on |= ((std::uint64_t(1) << dash.runs[r]) - 1) << k;
    }
    return b;
}

// Calls f(x, y, step) for the pixels of every segment of the path inside the bounds, the step
// counted along the whole path as the dash pattern runs on from one segment to the next. Inlined
// with the line stepping into the writer, so that the pixel writes' loop keeps its state in
// registers.
template <class At, class F>
[[gnu::always_inline]] inline void ForPathPixels(std::size_t n, At&& at, const RECT& bounds,
                                                 F&& f) {
    std::int64_t phase = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const SPoint a = at(i), b = at(i + 1);
        ForLinePixelsInline(a, b, bounds,
                            [&](int x, int y, std::int64_t s) { f(x, y, phase + s); });
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
        phase += std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    }
}

// What one pass over the path writes: the pen's map on the dashes and the background's map in
// the gaps, each when asked for; solid pens are all dash.
struct PassPaint {
    DstMap on;
    DstMap gap;
    bool dashes = true;
    bool gaps = false;
};

// Writes the pixels of the path one pass asks for; with kOnce, each pixel once however many
// segments reach it and whichever pass wrote it first. Pixels outside the clip are skipped unless
// the clip is its bounds.
template <bool kMono, bool kOnce, bool kDashed, class At>
void WritePath(Bitmap& s, const Region& clip, bool clipIsBounds, std::size_t n, At&& at,
               const RECT& bounds, const PassPaint& paint, DashBits dash, std::uint64_t* marks,
               std::size_t markStride) {
    // Captured by value: the pixel writes cannot alias them.
    Pixel* const base = s.pixels.data();
    const std::ptrdiff_t stride = s.width;
    const int left = bounds.left, top = bounds.top;
    const DstMap onMap = paint.on, gapMap = paint.gap;
    const bool dashes = paint.dashes, gaps = paint.gaps;
    // Without marks every pixel of the path is written: the gaps through the identity when they
    // are not painted, the map picked without a branch.
    const Pixel keep[2] = {gaps ? gapMap.keep : ~Pixel(0), onMap.keep};
    const Pixel flip[2] = {gaps ? gapMap.flip : Pixel(0), onMap.flip};
    // Steps come one after another within a segment: the position in the pattern follows them
    // without a division.
    std::int64_t expected = -1, pos = 0;
    ForPathPixels(n, at, bounds, [=, &clip, &expected, &pos](int x, int y, std::int64_t step) {
        DstMap map = onMap;
        if constexpr (!kDashed) {
            static_cast<void>(expected);  // only a dashed path follows its pattern
            static_cast<void>(pos);
        } else {
            if (step == expected) {
                if (++pos == dash.period)
                    pos = 0;
            } else {
                pos = step % dash.period;
            }
            expected = step + 1;
            const unsigned on = (dash.on >> pos) & 1u;
            if constexpr (kOnce) {
                if (on ? !dashes : !gaps)
                    return;
            }
            map = DstMap{keep[on], flip[on]};
        }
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

template <bool kOnce, bool kDashed, class At>
void WritePath(Bitmap& s, const Region& clip, std::size_t n, At&& at, const RECT& bounds,
               const PassPaint& paint, DashBits dash, std::uint64_t* marks = nullptr,
               std::size_t markStride = 0) {
    const bool clipIsBounds = clip.Kind() == SIMPLEREGION;
    if (s.Mono()) {
        WritePath<true, kOnce, kDashed>(s, clip, clipIsBounds, n, at, bounds, paint, dash, marks,
                                        markStride);
    } else {
        WritePath<false, kOnce, kDashed>(s, clip, clipIsBounds, n, at, bounds, paint, dash, marks,
                                         markStride);
    }
}

template <bool kDashed, class At>
void WriteAll(Bitmap& s, const Region& clip, std::size_t n, At&& at, const RECT& bounds,
              const PassPaint& paint, DashBits dash) {
    WritePath<false, kDashed>(s, clip, n, at, bounds, paint, dash);
}

// The dashes first, then the gaps no dash covers, each pixel once: marked while written,
// cleared after. False when the bounds are too large for the marks.
template <bool kDashed, class At>
bool WriteOnce(Bitmap& s, const Region& clip, std::size_t n, At&& at, const RECT& bounds,
               const PassPaint& paint, DashBits dash) {
    const std::size_t markStride = (std::size_t(bounds.right - bounds.left) + 63) / 64;
    const std::size_t words = markStride * std::size_t(bounds.bottom - bounds.top);
    if (words > kMaxMarkWords)
        return false;
    thread_local std::vector<std::uint64_t> marks;
    if (marks.size() < words)
        marks.resize(words, 0);
    PassPaint pass = paint;
    pass.gaps = false;
    WritePath<true, kDashed>(s, clip, n, at, bounds, pass, dash, marks.data(), markStride);
    if (kDashed && paint.gaps) {
        pass.dashes = false;
        pass.gaps = true;
        WritePath<true, kDashed>(s, clip, n, at, bounds, pass, dash, marks.data(), markStride);
    }
    ForPathPixels(n, at, bounds, [&](int x, int y, std::int64_t) {
        const std::size_t bit = std::size_t(x - bounds.left);
        marks[std::size_t(y - bounds.top) * markStride + bit / 64] = 0;
    });
    return true;
}

template <bool kDashed, class At>
bool Draw(Bitmap& s, const Region& clip, std::size_t n, At&& at, const RECT& bounds,
          const PassPaint& paint, DashBits dash) {
    // One segment never reaches a pixel twice. Several may: an idempotent mode may write a
    // shared pixel again, unless a gap of one segment could then overwrite a dash of another.
    const bool gapsAfterDashes = kDashed && paint.gaps;
    if (n == 2 || (paint.on.Idempotent() && !gapsAfterDashes)) {
        WriteAll<kDashed>(s, clip, n, at, bounds, paint, dash);
        return true;
    }
    return WriteOnce<kDashed>(s, clip, n, at, bounds, paint, dash);
}

}  // namespace

bool DrawThinPath(DeviceContext& dc, const PenPaint& pen, const POINT* pts, std::size_t n,
                  SPoint offset) {
    if (pen.null || pen.Wide())
        return false;
    Bitmap* s = dc.Surface();
    if (!s || !pts || n < 2)
        return true;
    const Region& clip = dc.EffectiveClip();
    const RECT bounds = clip.Bounds();
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return true;
    PassPaint paint;
    paint.on = Rop2Map(dc.st.rop2, pen.pixel);
    auto at = [&](std::size_t i) { return SPoint{pts[i].x + offset.x, pts[i].y + offset.y}; };
    if (pen.dash.Solid()) {
        if (paint.on.Identity())
            return true;
        return Draw<false>(*s, clip, n, at, bounds, paint, DashBits{});
    }
    paint.gaps = pen.paintGaps;
    if (paint.gaps)
        paint.gap = Rop2Map(dc.st.rop2, pen.gapPixel);
    if (paint.on.Identity() && (!paint.gaps || paint.gap.Identity()))
        return true;
    return Draw<true>(*s, clip, n, at, bounds, paint, DashBitsOf(pen.dash));
}

}  // namespace platform::gdi
