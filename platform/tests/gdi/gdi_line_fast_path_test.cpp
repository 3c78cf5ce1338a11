// Thin lines, solid and dashed, drawn straight onto the surface against the stroke path (collect
// the pixels, then write each once): every ROP2 mode, direction, clip shape, origin, background
// mode and surface depth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gdi/dc.h"
#include "gdi/pen.h"
#include "gdi_canvas.h"

using namespace platform::gdi;

namespace {

using gdi_test::Canvas;
using gdi_test::CanvasPair;
using gdi_test::FillNoise;
using gdi_test::FirstDifference;

// The fan in Paths() starts at 20,13, the middle of this canvas, so its long segments leave
// through all four sides.
constexpr int kW = 40;
constexpr int kH = 26;

// The open path through pts drawn by collecting the stroke's pixels first.
void StrokePath(HDC hdc, const std::vector<POINT>& pts) {
    DeviceContext& dc = *FindDC(hdc);
    PenPaint pen = RealizeSelectedPen(dc);
    std::vector<SPoint> path;
    // AddPathStroke clips against DrawBounds, so the logical points are first moved into the same
    // surface space; LineTo and Polyline have to apply the same origins themselves.
    for (const POINT& p : pts) path.push_back(ToSurface(dc, p.x, p.y));
    Stroke stroke;
    // Each path starts from a phase of zero. A dashed LineTo or Polyline matches only if it starts
    // its pattern afresh as well.
    std::int64_t phase = 0;
    AddPathStroke(stroke, pen, path, false, DrawBounds(dc), phase);
    WriteStroke(dc, stroke, pen);
}

struct PenCase {
    const char* name;
    int style;
    int width;
    int bkMode = OPAQUE;  // OPAQUE paints the dash gaps in the background colour
};
// Thin pens come with width 0 as well as 1, and the dotted pen appears twice so that the same
// dashes are compared with painted and with unpainted gaps.
constexpr PenCase kPens[] = {{"solid", PS_SOLID, 1},
                             {"solid width 0", PS_SOLID, 0},
                             {"inside frame", PS_INSIDEFRAME, 1},
                             {"dotted", PS_DOT, 1},
                             {"dotted transparent", PS_DOT, 1, TRANSPARENT},
                             {"dashed", PS_DASH, 1},
                             {"dash-dot transparent", PS_DASHDOT, 1, TRANSPARENT},
                             {"dash-dot-dot", PS_DASHDOTDOT, 0},
                             {"wide", PS_SOLID, 3}};

using gdi_test::ClipCase;
using gdi_test::Clips;

// A logical point is moved by minus windowOrg plus viewportOrg. In the second case below, 20,13
// lands on 20-3-5, 13+4+2, which is 12,19.
struct OriginCase {
    POINT viewportOrg;
    POINT windowOrg;
    bool windowDC;  // a DC drawing on the bitmap at an offset inside a visible region
};
constexpr OriginCase kOrigins[] = {
    {{0, 0}, {0, 0}, false}, {{-5, 2}, {3, -4}, false}, {{1, 1}, {0, 2}, true}};

// Paths in logical coordinates: a fan of single segments in every direction, most running off
// the canvas, then polylines that retrace, cross themselves, repeat points and reach far out.
std::vector<std::vector<POINT>> Paths() {
    std::vector<std::vector<POINT>> out;
    const POINT c{20, 13};
    const POINT ends[] = {{53, 13},   {53, 20}, {53, 26},  {50, 43},  {40, 46},  {33, 46},
                          {20, 46},   {7, 46},  {-10, 43}, {-13, 26}, {-13, 13}, {-13, 0},
                          {-10, -17}, {7, -20}, {20, -20}, {33, -20}, {50, -17}, {53, 0},
                          {22, 14},   {21, 15}, {18, 14},  {19, 11},  {24, 11},  {20, 13}};
    // The last end equals the start, so that segment has no length, and the API and the stroke
    // path must agree on it too.
    for (const POINT& e : ends) out.push_back({c, e});
    out.push_back({{2, 2}, {30, 10}, {2, 2}, {30, 10}, {15, 6}});
    out.push_back({{1, 1}, {35, 20}, {35, 1}, {1, 20}, {18, 0}, {18, 25}, {1, 1}});
    out.push_back({{5, 5}, {5, 5}, {9, 5}, {9, 5}, {9, 12}});
    out.push_back({{-50, -50}, {-10, -40}, {60, 80}, {-5, 12}});
    // Tests precision far from the start: at x = 0 the line is 100000 steps in and its exact
    // offset is 17.5 rows, which rounds towards the start to 17, giving row 12.
    out.push_back({{-100000, -5}, {100000, 30}});
    out.push_back({{20, -70000}, {21, 70000}, {22, -70000}});
    return out;
}

// The path may be empty, as when the failure concerns a whole pen, clip and origin combination and
// not a single path.
std::string Describe(int bits, const PenCase& p, int mode, const ClipCase& c, const OriginCase& o,
                     const std::vector<POINT>& path) {
    std::ostringstream os;
    os << bits << "-bit, pen " << p.name << ", mode " << mode << ", clip " << c.name
       << ", viewport " << o.viewportOrg.x << "," << o.viewportOrg.y << ", window " << o.windowOrg.x
       << "," << o.windowOrg.y << (o.windowDC ? ", window DC" : "") << ", path";
    for (const POINT& pt : path) os << " (" << pt.x << "," << pt.y << ")";
    return os.str();
}

// Two canvases set up alike: one drawn through the API (on fastDC), one through the stroke path
// (on refDC).
struct Pair : CanvasPair {
    HPEN pen = nullptr;
    HRGN clip = nullptr;

    Pair(int bits, const PenCase& p, const ClipCase& c, const OriginCase& o)
        : CanvasPair(kW, kH, bits, o.windowDC) {
        pen = CreatePen(p.style, p.width, RGB(0xC6, 0x35, 0x9A));
        clip = c.make();
        // Both DCs share one pen and one region, so a difference in the result can come only from
        // the way the line is drawn.
        for (HDC dc : {fastDC, refDC}) {
            SelectObject(dc, pen);
            SetBkColor(dc, RGB(0x1E, 0xF0, 0x44));
            SetBkMode(dc, p.bkMode);
            if (clip)
                SelectClipRgn(dc, clip);
            SetViewportOrg(dc, o.viewportOrg.x, o.viewportOrg.y);
            SetWindowOrg(dc, o.windowOrg.x, o.windowOrg.y);
        }
    }
    // Runs before the CanvasPair destructor, so both DCs can still be given the stock pen here;
    // the pen is deleted only once neither has it selected.
    ~Pair() {
        for (HDC dc : {fastDC, refDC}) SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
        if (clip)
            DeleteObject(clip);
    }
    // The same seed gives both canvases the same pixels. Noise, unlike a flat colour, also exposes
    // errors in the modes that combine the pen with what is already there.
    void Reset(std::uint32_t seed, int mode) {
        FillNoise(fast, seed);
        FillNoise(ref, seed);
        SetROP2(fastDC, mode);
        SetROP2(refDC, mode);
    }
};

TEST(LineFastPath, LinesAndPolylinesMatchTheStrokePath) {
    const std::vector<std::vector<POINT>> paths = Paths();
    for (int bits : {32, 1}) {
        for (const PenCase& p : kPens) {
            for (const ClipCase& c : Clips()) {
                for (const OriginCase& o : kOrigins) {
                    // One Pair serves every mode and path of a combination. Reset rewrites the
                    // pixels and the mode each time, and MoveTo sets the start, so no result
                    // depends on the path before it.
                    Pair pair(bits, p, c, o);
                    int drawn = 0;  // paths that changed the canvas in R2_COPYPEN
                    for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
                        std::uint32_t seed = 1;
                        for (const std::vector<POINT>& path : paths) {
                            pair.Reset(seed++, mode);
                            StrokePath(pair.refDC, path);
                            if (path.size() == 2) {
                                MoveTo(pair.fastDC, path[0].x, path[0].y);
                                ASSERT_TRUE(LineTo(pair.fastDC, path[1].x, path[1].y));
                                POINT cur{};
                                // Moving to 0,0 serves only to read back the previous position.
                                // LineTo must leave it at the logical end point, even when that
                                // end is off the canvas or clipped away.
                                MoveToEx(pair.fastDC, 0, 0, &cur);
                                EXPECT_EQ(cur.x, path[1].x);
                                EXPECT_EQ(cur.y, path[1].y);
                            } else {
                                ASSERT_TRUE(Polyline(pair.fastDC, path.data(), int(path.size())));
                            }
                            const std::string diff = FirstDifference(pair.fast, pair.ref);
                            ASSERT_TRUE(diff.empty())
                                << Describe(bits, p, mode, c, o, path) << ": " << diff;
                            if (mode == R2_COPYPEN) {
                                // Guards against both sides agreeing because neither drew
                                // anything. Reset took seed and then incremented it, so seed - 1
                                // recreates the pixels this path started from.
                                Canvas untouched(kW, kH, bits);
                                FillNoise(untouched, seed - 1);
                                drawn += !FirstDifference(pair.fast, untouched).empty();
                            }
                        }
                    }
                    // An empty clip hides everything. Elsewhere 20 of the 30 paths must show,
                    // which leaves room for the segment without length and for paths that a clip
                    // or origin hides.
                    if (std::string(c.name) != "empty") {
                        EXPECT_GE(drawn, 20) << Describe(bits, p, R2_COPYPEN, c, o, {});
                    }
                }
            }
        }
    }
}

TEST(LineFastPath, XorPolylineInvertsEachPixelOfItsPathOnce) {
    // Retracing and crossing segments share pixels, which the mode must touch once per call; the
    // large canvas is too large for marks of written pixels and takes the collecting path.
    struct Case {
        int w, h, bits, sx, sy;  // canvas, and the scale of the points
    };
    // The scales keep the star inside the large canvas: its largest x is 35 * 110 = 3850 of 4200
    // and its largest y is 25 * 75 = 1875 of 2000.
    for (const Case& c :
         {Case{kW, kH, 32, 1, 1}, Case{kW, kH, 1, 1, 1}, Case{4200, 2000, 1, 110, 75}}) {
        Canvas cv(c.w, c.h, c.bits);
        FillNoise(cv, 5);
        const std::vector<Pixel> before = FindBitmap(cv.bmp)->pixels;
        // XOR with white flips all 24 colour bits, so a pixel written twice returns to its old
        // value and fails the comparison below.
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        SelectObject(cv.dc, pen);
        SetROP2(cv.dc, R2_XORPEN);
        // The last segment repeats the first, so every pixel of that segment is shared, besides
        // the points where other segments cross.
        std::vector<POINT> star = {{1, 1},  {35, 20}, {35, 1}, {1, 20},
                                   {18, 0}, {18, 25}, {1, 1},  {35, 20}};
        for (POINT& p : star) p = POINT{p.x * c.sx, p.y * c.sy};
        std::vector<bool> path(std::size_t(c.w) * std::size_t(c.h));
        // ForLinePixels leaves out the end of each segment, but the next segment starts there. The
        // last end, 35,20, is marked because the second segment starts on it.
        for (std::size_t i = 0; i + 1 < star.size(); ++i) {
            ForLinePixels(SPoint{star[i].x, star[i].y}, SPoint{star[i + 1].x, star[i + 1].y},
                          RECT{0, 0, c.w, c.h}, [&](int x, int y, std::int64_t) {
                              path[std::size_t(y) * std::size_t(c.w) + std::size_t(x)] = true;
                          });
        }
        Polyline(cv.dc, star.data(), int(star.size()));
        // This refers to the live bitmap, while before is a copy, so the comparison has to finish
        // before the second Polyline changes the pixels.
        const std::vector<Pixel>& once = FindBitmap(cv.bmp)->pixels;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < once.size(); ++i) {
            const bool on = path[i];
            ASSERT_EQ(once[i], on ? before[i] ^ 0xFFFFFFu : before[i])
                << c.w << "x" << c.h << " pixel " << i % std::size_t(c.w) << ","
                << i / std::size_t(c.w);
            changed += on;
        }
        // Without this an empty mask and a Polyline that draws nothing would pass the loop.
        EXPECT_GT(changed, std::size_t(100));
        // The second call must flip exactly the same pixels back, which restores the noise.
        Polyline(cv.dc, star.data(), int(star.size()));
        EXPECT_TRUE(FindBitmap(cv.bmp)->pixels == before) << c.w << "x" << c.h;
        SelectObject(cv.dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
}

// The pixel of step i: major coordinate a + i, minor offset i * dMin / n rounded with halves
// towards a, kept when inside the bounds.
std::vector<std::tuple<int, int, std::int64_t>> RulePixels(SPoint a, SPoint b, const RECT& r) {
    std::vector<std::tuple<int, int, std::int64_t>> out;
    const std::int64_t dx = b.x - a.x, dy = b.y - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // The number of steps, with the end point b left out. It is 0 when the points coincide; the
    // range check below then skips every step, so the division by 2 * n is not reached.
    const std::int64_t n = std::max(adx, ady);
    const bool xMajor = adx >= ady;
    const std::int64_t dMin = xMajor ? ady : adx;
    const std::int64_t majSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majA = xMajor ? a.x : a.y, minA = xMajor ? a.y : a.x;
    const std::int64_t lo = xMajor ? r.left : r.top, hi = xMajor ? r.right : r.bottom;
    // Only the steps whose major coordinate lies inside the bounds.
    for (std::int64_t m = lo; m < hi; ++m) {
        const std::int64_t i = (m - majA) * majSign;
        if (i < 0 || i >= n)
            continue;
        // Adding n - 1 and not n sends halves down. For 0,0 to 8,4, step 1 has offset 0.5 and
        // gives (8 + 7) / 16 = 0; step 3 has 1.5 and gives (24 + 7) / 16 = 1. The product needs
        // 128 bits: halfway along the 6000000000-step diagonal it is about 3.6e19, beyond a 64-bit
        // integer.
        const __int128 num = __int128(2) * i * dMin + n - 1;
        const std::int64_t k = std::int64_t(num / (__int128(2) * n));
        // The sign is applied after rounding, so halves go towards a whichever way the minor axis
        // runs.
        const std::int64_t mn = minA + minSign * k;
        const std::int64_t x = xMajor ? m : mn, y = xMajor ? mn : m;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            out.emplace_back(int(x), int(y), i);
    }
    // The loop goes up the major axis, which visits the steps backwards when the line runs left or
    // up. Sorting by step restores the order from a to b that the test expects.
    std::sort(out.begin(), out.end(),
              [](const auto& p, const auto& q) { return std::get<2>(p) < std::get<2>(q); });
    return out;
}

TEST(LineFastPath, SteppedPixelsFollowTheRoundingRule) {
    const RECT bounds[] = {{0, 0, 40, 26}, {7, 3, 19, 30}, {-6, -9, 2, 1}};
    std::vector<std::pair<SPoint, SPoint>> lines;
    std::uint32_t state = 9;
    auto next = [&](int range) {
        // A fixed start value and wrapping unsigned arithmetic give the same lines on every run.
        // For a range of 30 the remainder is 0 to 60, so the result is -30 to 30. The shift drops
        // the low bits, which repeat soonest in such a generator.
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % unsigned(2 * range + 1)) - range;
    };
    for (int k = 0; k < 400; ++k) {
        // Braces evaluate their elements from left to right, so x takes its number before y with
        // any compiler.
        SPoint a{next(30) + 20, next(30) + 13};
        lines.push_back({a, SPoint{a.x + next(45), a.y + next(45)}});
    }
    // Ties of the minor axis, and lines billions of pixels long.
    lines.push_back({{0, 0}, {8, 4}});
    // The same line reversed does not cover the same pixels, as halves round towards the other
    // end: at x = 7 this one gives y = 4, the forward one y = 3.
    lines.push_back({{8, 4}, {0, 0}});
    lines.push_back({{3, 0}, {-3, 9}});
    lines.push_back({{-2147483648LL, 5}, {2147483647LL, 17}});
    lines.push_back({{4, 4294967296LL}, {30, -4294967296LL}});
    lines.push_back({{-3000000000LL, -3000000000LL}, {3000000000LL, 3000000000LL}});
    for (const RECT& r : bounds) {
        for (const auto& [a, b] : lines) {
            std::vector<std::tuple<int, int, std::int64_t>> got;
            ForLinePixels(a, b, r,
                          [&](int x, int y, std::int64_t i) { got.emplace_back(x, y, i); });
            // The step numbers are compared along with the positions, so a pixel that is missing,
            // repeated, out of order or outside the bounds fails.
            ASSERT_EQ(got, RulePixels(a, b, r))
                << "(" << a.x << "," << a.y << ") -> (" << b.x << "," << b.y << ") in " << r.left
                << "," << r.top << "," << r.right << "," << r.bottom;
        }
    }
}

}  // namespace
