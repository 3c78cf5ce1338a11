// The rasterizer's geometry on its own: line pixels, box rows, polygon scan conversion, wide
// segments and span sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gdi/polygon_fill.h"

using namespace platform::gdi;

namespace {

// Draws shapes through the rasterizer and compares the result with hand-written pictures, with a
// formula worked out in the test, or with a second route to the same shape. Filled shapes and
// outlines are collected as spans in a SpanSet, then turned into text rows by Picture or asked
// pixel by pixel through Contains; the tests call Normalize on a set before asking it. Lines skip
// the spans and come back from LinePixels as a list of points. These bounds lie far outside the
// shapes drawn with them, so clipping plays no part unless a test passes bounds of its own.
const RECT kHuge{-1000000, -1000000, 1000000, 1000000};

using PixelList = std::vector<std::pair<int, int>>;

// Keeps the pixels in the order they are visited, so comparing two lists checks the direction of
// the walk as well as the set of pixels.
PixelList LinePixels(SPoint a, SPoint b, const RECT& bounds = kHuge) {
    PixelList out;
    ForLinePixels(a, b, bounds, [&](int x, int y, std::int64_t) { out.emplace_back(x, y); });
    return out;
}

// Rows of a span set over a w x h window at the origin: '#' inside, '.' outside.
std::vector<std::string> Picture(SpanSet& set, int w, int h) {
    // Overlapping spans just write '#' twice, so a picture shows coverage but not whether the set
    // holds duplicates.
    std::vector<std::string> rows(std::size_t(h), std::string(std::size_t(w), '.'));
    for (const Span& s : set.Spans()) {
        for (int x = s.x0; x < s.x1; ++x) {
            // Pixels outside the window are dropped without a trace. A test that must notice
            // spilling needs a window larger than its shape.
            if (s.y >= 0 && s.y < h && x >= 0 && x < w)
                rows[std::size_t(s.y)][std::size_t(x)] = '#';
        }
    }
    return rows;
}

// The window is exactly the box, so this shows the shape of the rows but not pixels drawn beyond
// the box.
std::vector<std::string> EllipseFillPicture(int w, int h) {
    SpanSet s;
    AddBoxFill(s, MakeEllipseBox(0, 0, w, h), kHuge);
    return Picture(s, w, h);
}

TEST(GdiShapesLinePixels, EveryOctantStopsBeforeTheEndPoint) {
    // The offsets are (7, 3) and (3, 7) with all their signs, which puts one target in each
    // octant.
    const SPoint from{10, 10};
    const SPoint targets[] = {{17, 13}, {13, 17}, {7, 17}, {3, 13},
                              {3, 7},   {7, 3},   {13, 3}, {17, 7}};
    for (SPoint to : targets) {
        SCOPED_TRACE(std::to_string(to.x) + "," + std::to_string(to.y));
        PixelList px = LinePixels(from, to);
        std::int64_t dx = to.x - from.x, dy = to.y - from.y;
        std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
        // The larger offset is 7 for every target, so 7 pixels are expected and the end point is
        // not among them. It is an ASSERT because front() below needs a list that isn't empty.
        ASSERT_EQ(std::int64_t(px.size()), n);
        EXPECT_EQ(px.front(), std::make_pair(10, 10));
        for (std::size_t i = 0; i < px.size(); ++i) {
            // One pixel per major step, within half a pixel of the ideal line.
            double t = double(i) / double(n);
            // For the target (17, 13), pixel 3 has t = 3/7, so the ideal point is (13, 11.29) and
            // the pixel (13, 11) passes.
            EXPECT_LE(std::fabs(px[i].first - (10 + t * double(dx))), 0.5);
            EXPECT_LE(std::fabs(px[i].second - (10 + t * double(dy))), 0.5);
            EXPECT_NE(px[i], std::make_pair(int(to.x), int(to.y)));
        }
    }
}

TEST(GdiShapesLinePixels, ExactPixelsAndTies) {
    struct Case {
        SPoint a, b;
        PixelList expected;
    };
    // The first two cases are one line walked both ways. At x = 11 the ideal y is 10.5: going down
    // from y = 10 the pixel is 10, coming back from y = 12 it is 11. A tie stays on the side of
    // the start point, so swapping the ends changes the pixels. A line of no length has no pixels.
    const Case cases[] = {
        {{10, 10}, {14, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}}},
        {{14, 12}, {10, 10}, {{14, 12}, {13, 12}, {12, 11}, {11, 11}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{5, 0}, {5, -3}, {{5, 0}, {5, -1}, {5, -2}}},
        {{0, 0}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinePixels(c.a, c.b), c.expected);
    }
}

TEST(GdiShapesLinePixels, ClippingKeepsThePixelsOfTheWholeLine) {
    // Lines reaching far outside: the pixels inside the bounds are those of the unclipped line.
    const RECT bounds{20, 30, 60, 70};
    struct Case {
        SPoint a, b;
    };
    // Three lines enter and leave the bounds, one mostly flat, one steep and one running
    // backwards; the last lies wholly inside and must come through untouched.
    const Case cases[] = {{{-5000, 13}, {7000, 91}},
                          {{41, -9000}, {47, 9000}},
                          {{90, 90}, {-3, 1}},
                          {{25, 35}, {55, 36}}};
    for (const Case& c : cases) {
        // Clipping must not restart the walk at the edge of the bounds, since the rounding would
        // then begin from another point and shift some pixels.
        PixelList all = LinePixels(c.a, c.b), clipped = LinePixels(c.a, c.b, bounds);
        PixelList expected;
        for (auto p : all) {
            if (p.first >= 20 && p.first < 60 && p.second >= 30 && p.second < 70)
                expected.push_back(p);
        }
        EXPECT_EQ(clipped, expected);
    }
    // A line across the whole coordinate range finishes at once and stays inside the bounds.
    PixelList far = LinePixels({-2000000000, -1999999999}, {2000000000, 1999999997}, bounds);
    // The bounds are 40 by 40 and a line gives one pixel per major step, so at most 40 fall
    // inside. The x difference is 4,000,000,000, more than a signed 32-bit value holds.
    EXPECT_LE(far.size(), 40u);
    for (auto p : far) {
        EXPECT_TRUE(p.first >= 20 && p.first < 60 && p.second >= 30 && p.second < 70);
    }
}

TEST(GdiShapesEllipseRows, SmallBoxes) {
    // The pictures agree with testing pixel centres against the ellipse. In the 4 x 4 box a corner
    // centre is 2.12 from the middle with a radius of 2, so it is out; in the 3 x 3 box it is 1.41
    // with a radius of 1.5, so it is in.
    struct Case {
        int w, h;
        std::vector<std::string> rows;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, {"#"}},
        {2, 2, {"##", "##"}},
        {3, 3, {"###", "###", "###"}},
        {4, 4, {".##.", "####", "####", ".##."}},
        {5, 5, {".###.", "#####", "#####", "#####", ".###."}},
        {10, 6, {"..######..", ".########.", "##########",
                 "##########", ".########.", "..######.."}},
        {7, 3, {".#####.", "#######", ".#####."}},
        {1, 4, {"#", "#", "#", "#"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(EllipseFillPicture(c.w, c.h), c.rows);
    }
}

TEST(GdiShapesEllipseRows, SymmetricConvexAndTouchingTheBox) {
    for (int w = 1; w <= 40; ++w) {
        // Steps of 3 from 1 give odd and even heights in turn, so boxes with and without a single
        // middle row are both covered.
        for (int h = 1; h <= 40; h += 3) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            RoundBox box = MakeEllipseBox(0, 0, w, h);
            // The two extremes start at the opposite sides of the box, so they reach 0 and w only
            // if some row really touches each side.
            std::int64_t minL = w, maxR = 0, prevWidth = 0;
            for (int y = 0; y < h; ++y) {
                std::int64_t a, e;
                // Every row inside the box must have pixels. The ASSERT also stops the test before
                // a and e are read without having been set.
                ASSERT_TRUE(BoxRow(box, y, a, e));
                // The row is [a, e) with e exclusive, so its mirror image begins at w - e. In the
                // 5 x 5 ellipse the top row is [1, 4), and 5 - 4 gives 1 again.
                EXPECT_EQ(a, w - e);  // left-right symmetry
                std::int64_t ma, me;
                ASSERT_TRUE(BoxRow(box, h - 1 - y, ma, me));  // top-bottom symmetry
                EXPECT_EQ(std::make_pair(a, e), std::make_pair(ma, me));
                // Only rows down to the middle are compared, rows 0 to 3 for h = 7; the lower half
                // follows from the top-bottom check.
                if (y <= (h - 1) / 2) {
                    EXPECT_GE(e - a, prevWidth);  // widening towards the middle
                    prevWidth = e - a;
                }
                minL = std::min(minL, a);
                maxR = std::max(maxR, e);
            }
            EXPECT_EQ(minL, 0);
            EXPECT_EQ(maxR, w);
        }
    }
}

TEST(GdiShapesEllipseRows, RoundBoxCornersAreTheCornerEllipse) {
    SpanSet s;
    // The corners are quarters of the 10 x 6 ellipse, whose upper rows start 2, 1 and 0 pixels in.
    // The same indents appear here at the top and bottom, with two full rows between them.
    AddBoxFill(s, MakeRoundBox(0, 0, 16, 8, 10, 6), kHuge);
    std::vector<std::string> expected = {
        "..############..", ".##############.", "################", "################",
        "################", "################", ".##############.", "..############..",
    };
    EXPECT_EQ(Picture(s, 16, 8), expected);
    // Corners larger than the box are clamped to it: an ellipse.
    SpanSet clamped;
    // A corner width of 50 comes down to 10. The height of -60 ends as 6, so its sign doesn't
    // count.
    AddBoxFill(clamped, MakeRoundBox(0, 0, 10, 6, 50, -60), kHuge);
    EXPECT_EQ(Picture(clamped, 10, 6), EllipseFillPicture(10, 6));
}

TEST(GdiShapesEllipseRows, BoundaryIsTheOnePixelOutline) {
    // A pixel is on the outline when one of its four side neighbours is outside the shape;
    // diagonals don't count. In the 5 x 5 ellipse (1, 1) meets the outside only at the corner (0,
    // 0), so it stays clear. A box one pixel wide is all outline.
    struct Case {
        RoundBox box;
        int w, h;
        std::vector<std::string> rows;
    };
    // clang-format off
    const Case cases[] = {
        {MakeEllipseBox(0, 0, 5, 5), 5, 5, {".###.", "#...#", "#...#", "#...#", ".###."}},
        {MakeEllipseBox(0, 0, 10, 6), 10, 6,
         {"..######..", ".#......#.", "#........#", "#........#", ".#......#.", "..######.."}},
        {MakeEllipseBox(0, 0, 3, 3), 3, 3, {"###", "#.#", "###"}},
        {MakeRectBox(1, 1, 5, 4), 6, 5, {"......", ".####.", ".#..#.", ".####.", "......"}},
        {MakeRectBox(0, 0, 1, 3), 2, 3, {"#.", "#.", "#."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SpanSet s;
        AddBoxBoundary(s, c.box, kHuge);
        EXPECT_EQ(Picture(s, c.w, c.h), c.rows);
    }
}

TEST(GdiShapesEllipseRows, SteppedRowsAreTheRowsOfTheBox) {
    // Rows asked for downwards, upwards, from the middle and with jumps, against BoxRow: every
    // small ellipse and corner size, and boxes too large to step.
    std::vector<RoundBox> boxes;
    // The boxes start at (-3, 5), so a mistake that only shows away from the origin or at negative
    // x is caught too.
    for (int w = 1; w <= 34; ++w)
        for (int h = 1; h <= 34; ++h) boxes.push_back(MakeEllipseBox(-3, 5, w - 3, h + 5));
    // Includes a corner width of 0, and corner heights from 1 up to 17, the full height of the
    // box.
    for (int ew = 0; ew <= 20; ew += 3)
        for (int eh = 1; eh <= 20; eh += 4) boxes.push_back(MakeRoundBox(0, 0, 21, 17, ew, eh));
    boxes.push_back(MakeEllipseBox(-70000, -1000, 70000, 1000));
    boxes.push_back(MakeEllipseBox(0, 0, 40000, 32768));
    boxes.push_back(MakeRoundBox(-5, -40000, 5, 40000, 8, 50000));
    for (const RoundBox& box : boxes) {
        const std::int64_t h = box.b - box.t;
        std::vector<std::vector<std::int64_t>> orders(4);
        // Begins two rows above the box and ends two rows below it, so rows without pixels are
        // asked for before, between and after real ones.
        for (std::int64_t y = box.t - 2; y < box.b + 2; ++y) orders[0].push_back(y);
        orders[1].assign(orders[0].rbegin(), orders[0].rend());
        // The first row asked for is the middle one, so the stepper can't count on having passed
        // the top.
        for (std::int64_t y = box.t + h / 2; y < box.b + 1; ++y) orders[2].push_back(y);
        // Goes down three rows at a time, and the next loop comes back up two at a time, so the
        // direction turns within one stepper.
        for (std::int64_t y = box.t; y < box.b; y += 3) orders[3].push_back(y);
        for (std::int64_t y = box.b - 1; y >= box.t; y -= 2) orders[3].push_back(y);
        if (h > 1000) {
            // Keeps the first 300 rows of each order to bound the work. For these boxes the last
            // order therefore ends while still going down.
            for (auto& o : orders) o.resize(std::min<std::size_t>(o.size(), 300));
        }
        for (const auto& order : orders) {
            // One stepper serves the whole order, because what it carries from row to row is under
            // test; a new one for each row would prove nothing about stepping.
            BoxRowStepper rows(box);
            for (std::int64_t y : order) {
                std::int64_t a = 0, e = 0, wa = 0, we = 0;
                const bool got = rows.Row(y, a, e), want = BoxRow(box, y, wa, we);
                ASSERT_EQ(got, want)
                    << "box " << box.l << "," << box.t << "," << box.r << "," << box.b
                    << " corners " << box.ew << "," << box.eh << " row " << y;
                // Where the box has no such row, only the false result has to agree and the ends
                // are not compared.
                if (want) {
                    ASSERT_EQ(a, wa) << "box " << box.r - box.l << "x" << h << " row " << y;
                    ASSERT_EQ(e, we) << "box " << box.r - box.l << "x" << h << " row " << y;
                }
            }
        }
    }
}

TEST(GdiShapesPolygonFill, RectangleCornersFillTheRectangleWithoutRightAndBottom) {
    // The four corners are given without repeating the first, so the last edge back to it is
    // implied. The 9 x 6 picture leaves room on the right and below, where an extra column or row
    // would show.
    PolygonList polys{{{2, 1}, {7, 1}, {7, 4}, {2, 4}}};
    for (int mode : {ALTERNATE, WINDING}) {
        SpanSet s;
        AddPolygonFill(s, polys, mode, kHuge);
        EXPECT_EQ(Picture(s, 9, 6),
                  (std::vector<std::string>{".........", "..#####..", "..#####..", "..#####..",
                                            ".........", "........."}));
    }
    POINT pts[] = {{2, 1}, {2, 4}, {7, 4}, {7, 1}};  // the other orientation
    int count = 4;
    // WINDING counts signed crossings, and a count of -1 fills just as 1 does, so the direction of
    // the corners makes no difference.
    EXPECT_TRUE(PolygonRegion(pts, &count, 1, WINDING) == Region(RECT{2, 1, 7, 4}));
}

TEST(GdiShapesPolygonFill, TriangleEdgesByPixelCentres) {
    // A pixel whose centre lies on the hypotenuse, a right-hand edge, is out.
    PolygonList polys{{{0, 0}, {4, 4}, {0, 4}}};
    SpanSet s;
    AddPolygonFill(s, polys, ALTERNATE, kHuge);
    // Row y keeps the pixels with x < y: row 0 has none and row 3 has x = 0 to 2. Row 4 lies below
    // the bottom edge.
    EXPECT_EQ(Picture(s, 5, 5),
              (std::vector<std::string>{".....", "#....", "##...", "###..", "....."}));
}

TEST(GdiShapesPolygonFill, StarAndOverlapsUnderBothModes) {
    // A pentagram: its inner pentagon is crossed twice.
    PolygonList star{{{50, 10}, {74, 82}, {12, 38}, {88, 38}, {26, 82}}};
    // Two overlapping squares of the same orientation.
    PolygonList squares{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}};
    struct Case {
        const PolygonList* polys;
        int mode;
        int x, y;
        bool inside;
    };
    // The point (50, 50) is in the inner pentagon, with a winding count of two: even for
    // ALTERNATE, so out, but not zero for WINDING, so in. The point (7, 7) is in both squares and
    // behaves alike. The others lie in one layer or none, where both modes agree.
    const Case cases[] = {
        {&star, ALTERNATE, 50, 50, false},  {&star, WINDING, 50, 50, true},
        {&star, ALTERNATE, 50, 20, true},   {&star, WINDING, 50, 20, true},
        {&star, ALTERNATE, 20, 75, false},  {&star, WINDING, 20, 75, false},
        {&squares, ALTERNATE, 7, 7, false}, {&squares, WINDING, 7, 7, true},
        {&squares, ALTERNATE, 2, 2, true},  {&squares, WINDING, 12, 12, true},
    };
    for (const Case& c : cases) {
        SpanSet s;
        AddPolygonFill(s, *c.polys, c.mode, kHuge);
        s.Normalize();
        EXPECT_EQ(s.Contains(c.x, c.y), c.inside) << c.x << "," << c.y << " mode " << c.mode;
    }
}

TEST(GdiShapesPolygonFill, RegionsMatchTheFill) {
    POINT pts[] = {{3, 2}, {30, 9}, {12, 25}, {20, 4}, {1, 17}};
    int counts[] = {5};
    for (int mode : {ALTERNATE, WINDING}) {
        Region rgn = PolygonRegion(pts, counts, 1, mode);
        SpanSet s;
        // These are the points of pts written again in the other type, so a change to one list has
        // to be made in both.
        AddPolygonFill(s, PolygonList{{{3, 2}, {30, 9}, {12, 25}, {20, 4}, {1, 17}}}, mode, kHuge);
        s.Normalize();
        // The points span x 1 to 30 and y 2 to 25, so the scan also covers a margin where both
        // must be empty.
        for (int y = -1; y < 28; ++y) {
            for (int x = -1; x < 33; ++x)
                EXPECT_EQ(rgn.Contains(x, y), s.Contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(EllipseRegion(RECT{0, 0, 5, 5}) ==
                Region::FromRects({{1, 0, 4, 1}, {0, 1, 5, 4}, {1, 4, 4, 5}}));
    Region e = EllipseRegion(RECT{5, 5, 0, 0});  // normalised
    // After the corners are swapped the right edge is still exclusive, so (5, 2) is out.
    EXPECT_TRUE(e.Contains(0, 2) && !e.Contains(0, 0) && e.Contains(1, 0) && !e.Contains(5, 2));
    int bad[] = {-1};
    // A negative count, and below it missing points, give an empty region.
    EXPECT_TRUE(PolygonRegion(pts, bad, 1, ALTERNATE).Empty());
    EXPECT_TRUE(PolygonRegion(nullptr, counts, 1, ALTERNATE).Empty());
    // Far coordinates are limited, not allocated.
    Region big = EllipseRegion(RECT{-2000000000, -2000000000, 2000000000, 2000000000});
    EXPECT_TRUE(big.Contains(0, 0));
}

TEST(GdiShapesWideSegment, DiscsOfOddAndEvenWidths) {
    // Odd widths are centred on the dot: width 5 covers 1 to 5. Even widths can't be, and lean up
    // and left: width 4 covers 1 to 4, that is 3 - 2 up to but not including 3 + 2.
    struct Case {
        int width;
        std::vector<std::string> rows;  // a dot at (3, 3) in a 7 x 7 window
    };
    const Case cases[] = {
        {2, {".......", ".......", "..##...", "..##...", ".......", ".......", "......."}},
        {3, {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."}},
        {4, {".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."}},
        {5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
        {7, {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."}},
    };
    for (const Case& c : cases) {
        SpanSet s;
        // Both ends are the same point, so only the round end is drawn.
        AddWideSegment(s, {3, 3}, {3, 3}, c.width, kHuge);
        EXPECT_EQ(Picture(s, 7, 7), c.rows) << "width " << c.width;
    }
}

TEST(GdiShapesWideSegment, SegmentsAreTheirDistanceSets) {
    // Odd widths: a pixel is in when its centre is closer than width / 2 to the segment.
    struct Case {
        SPoint a, b;
        int width;
    };
    const Case cases[] = {{{4, 4}, {30, 17}, 5},
                          {{30, 4}, {6, 25}, 7},
                          {{10, 3}, {10, 28}, 3},
                          {{3, 12}, {31, 12}, 9}};
    for (const Case& c : cases) {
        SpanSet s;
        AddWideSegment(s, c.a, c.b, c.width, kHuge);
        s.Normalize();
        double r = c.width / 2.0;
        // The furthest pixel of these cases is 35, from 31 plus a half width of 4.5, so the scan
        // has a clear margin all round.
        for (int y = -6; y < 40; ++y) {
            for (int x = -6; x < 40; ++x) {
                double vx = double(c.b.x - c.a.x), vy = double(c.b.y - c.a.y);
                // Projects the pixel onto the line as a fraction of the segment. The ends of a
                // case must differ, or this divides by zero.
                double t = ((x - c.a.x) * vx + (y - c.a.y) * vy) / (vx * vx + vy * vy);
                // Beyond an end the nearest point is the end itself, which is what makes the ends
                // round.
                t = std::clamp(t, 0.0, 1.0);
                double ex = x - (c.a.x + t * vx), ey = y - (c.a.y + t * vy);
                double d2 = ex * ex + ey * ey;
                if (std::fabs(d2 - r * r) < 1e-9)
                    continue;  // exact ties are left to the rule
                // For the upright segment at x = 10 with width 3, r * r is 2.25: column 11 has d2
                // = 1 and is in, column 12 has 4 and is out.
                EXPECT_EQ(s.Contains(x, y), d2 < r * r) << x << "," << y;
            }
        }
    }
}

TEST(GdiShapesSpanSet, NormaliseAndSubtract) {
    SpanSet a;
    // Row 0 is added out of order and becomes [0, 4) and [5, 9). Taking away [2, 6) then leaves
    // [0, 2) and [6, 9).
    a.Add(0, 5, 9);
    a.Add(0, 0, 3);
    a.Add(0, 3, 4);  // touches [0, 3)
    a.Add(1, 2, 2);  // empty
    a.Add(2, 0, 10);
    // AddPixel takes x first, while Add takes the row first. Read the other way round this would
    // be a pixel on row 4, which the expected list doesn't have.
    a.AddPixel(4, 2);  // already in
    SpanSet b;
    b.Add(0, 2, 6);
    b.Add(2, 3, 4);
    b.Add(2, 6, 8);
    // Reaches past the end of row 2 in the other set; the part from 10 to 20 has nothing to
    // remove.
    b.Add(2, 9, 20);
    a.Subtract(b);
    std::vector<std::tuple<int, int, int>> got;
    for (const Span& s : a.Spans()) got.emplace_back(s.y, s.x0, s.x1);
    std::vector<std::tuple<int, int, int>> expected = {
        {0, 0, 2}, {0, 6, 9}, {2, 0, 3}, {2, 4, 6}, {2, 8, 9}};
    EXPECT_EQ(got, expected);
    // The terms are the lengths of the five expected spans in order, 11 pixels together.
    EXPECT_EQ(a.PixelCount(), 2 + 3 + 3 + 2 + 1);
    EXPECT_TRUE(a.ToRegion().Contains(8, 2));
    EXPECT_FALSE(a.ToRegion().Contains(9, 2));
}

TEST(GdiShapesDash, PatternsOfTheStyles) {
    auto line = [](int style, int n) {
        DashPattern p = DashPatternOf(style);
        std::string s;
        for (int i = 0; i < n; ++i) s += p.On(i) ? '#' : '-';
        return s;
    };
    EXPECT_EQ(line(PS_SOLID, 6), "######");
    // The period is 24 pixels, 18 on and 6 off, so a run of 30 also shows the pattern starting
    // again. The two dash-dot styles repeat after 24 as well, and the dots after 6.
    EXPECT_EQ(line(PS_DASH, 30), "##################------######");
    EXPECT_EQ(line(PS_DOT, 14), "###---###---##");
    EXPECT_EQ(line(PS_DASHDOT, 30), "#########------###------######");
    EXPECT_EQ(line(PS_DASHDOTDOT, 30), "#########---###---###---######");
}

}  // namespace
