// The rounding rule and the pixel tables of the drawing helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bmp_test_support.h"
#include "owl/dc.h"
#include "platform/harness.h"
#include "scenekit/draw_helpers.h"

namespace {

using bmptest::MakePicture;
using bmptest::ReadPicture;
using bmptest::TRows;

TEST(RoundRule, FloorOfXPlusAHalfInThirtyTwoBits) {
    struct TCase {
        double x;
        std::int32_t r;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<TCase> cases = {
        {0.0, 0},
        {0.5, 1},
        {-0.5, 0},
        {-1.5, -1},
        {2.5, 3},
        {-2.5, -2},
        {1.4999, 1},
        {-1.5001, -2},
        {0.49, 0},
        {-0.51, -1},
        {32767.5, 32768},  // past 16 bits
        {-40000.2, -40000},
        {1e9 + 0.5, 1000000001},
        {2147483646.5, 2147483647},
        {2147483647.49, 2147483647},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
        // Beyond the range: the nearest end; NaN gives 0.
        {2147483647.5, std::numeric_limits<std::int32_t>::max()},
        {3e9, std::numeric_limits<std::int32_t>::max()},
        {1e300, std::numeric_limits<std::int32_t>::max()},
        {inf, std::numeric_limits<std::int32_t>::max()},
        {-3e9, std::numeric_limits<std::int32_t>::min()},
        {-inf, std::numeric_limits<std::int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Round(c.x), c.r) << c.x;
    }
}

// Each test draws with a white pen on its own black 16 x 16 canvas and reads it back as rows of
// letters, '.' being black. Shapes may run past the canvas; what falls outside is clipped and goes
// unchecked.
class DrawingHelpers : public ::testing::Test {
  protected:
    DrawingHelpers() : canvas(MakePicture(TRows(16, std::string(16, '.')))), dc(canvas.get(), {}) {
        dc.SelectObject(whitePen);
    }

    TRows Read() const { return ReadPicture(*canvas); }
    // The part of the canvas from (x, y), w x h.
    TRows Read(int x, int y, int w, int h) const {
        // TRect takes the right and bottom edges, not a size, and leaves them out: Read(0, 0, 13,
        // 7) gives 7 rows of 13 letters.
        return ReadPicture(*canvas, TRect(x, y, x + w, y + h));
    }
    // Lines drawn on a fresh canvas of the same size, as MoveTo / LineTo pairs.
    TRows Lines(const std::vector<std::pair<TPoint, TPoint>>& lines) const {
        // The expected picture goes through LineTo as well, so a comparison checks end points and
        // direction without spelling out how a slanted line is rasterised.
        auto other = MakePicture(TRows(16, std::string(16, '.')));
        TMemoryDCx odc(other.get(), {});
        odc.SelectObject(whitePen);
        for (const auto& [a, b] : lines) {
            odc.MoveTo(a);
            odc.LineTo(b);
        }
        return ReadPicture(*other);
    }

    // Members are built in this order and destroyed in reverse: the canvas must exist before dc,
    // which is constructed on it, and must outlive it.
    platform::harness::Session session;
    TPen whitePen{TColor(255, 255, 255)};
    std::unique_ptr<TBitmap> canvas;
    TMemoryDCx dc;
};

TEST_F(DrawingHelpers, PointerStrokesEndWhereTheIntegerRuleSays) {
    struct TCase {
        TPoint from, to;
        int size;
        TPoint first, second;
    };
    // Along +x with size 8: dx = 1280, dy = 0, len = 160, ends (to.x - 8, to.y -/+ 2).
    const std::vector<TCase> cases = {
        {{-30, 8}, {10, 8}, 8, {2, 6}, {2, 10}},    // +x
        {{40, 8}, {3, 8}, 8, {11, 10}, {11, 6}},    // -x
        {{7, 50}, {7, 2}, 8, {5, 10}, {9, 10}},     // up
        {{7, -30}, {7, 13}, 8, {9, 5}, {5, 5}},     // down
        {{-20, -20}, {12, 12}, 8, {8, 5}, {5, 8}},  // diagonal: len 181, truncated shares
        {{2, 8}, {10, 8}, 8, {2, 6}, {2, 10}},      // exactly size long: still drawn
        {{-30, 8}, {10, 8}, 5, {5, 7}, {5, 9}},     // size 5: half-opening 5/4 truncates to 1
    };
    for (const TCase& c : cases) {
        // One canvas serves all cases, so strokes left from the previous case would spoil the next
        // comparison.
        dc.PatBlt(0, 0, 16, 16, BLACKNESS);
        DrawPointer(dc, c.from, c.to, c.size);
        // The strokes start at the tip. LineTo leaves out its last pixel, so strokes drawn towards
        // the tip would miss the tip and paint the far ends instead.
        EXPECT_EQ(Read(), Lines({{c.to, c.first}, {c.to, c.second}}))
            << c.to.x << "," << c.to.y << " from " << c.from.x << "," << c.from.y;
    }
}

// The four pointer calls share one canvas and one check because none of them may paint a pixel: no
// length, a length below the head size, and a head size of zero or less.
TEST_F(DrawingHelpers, PointerOfAShortOrEmptySegmentDrawsNothingAndArrowOnlyTheShaft) {
    const TRows empty(16, std::string(16, '.'));
    DrawPointer(dc, TPoint(5, 5), TPoint(5, 5), 8);
    DrawPointer(dc, TPoint(3, 5), TPoint(10, 5), 8);  // 7 pixels, shorter than the head
    DrawPointer(dc, TPoint(3, 5), TPoint(13, 5), 0);
    DrawPointer(dc, TPoint(3, 5), TPoint(13, 5), -8);
    EXPECT_EQ(Read(), empty);

    // Same segment and size as the second pointer above: losing the head must not lose the shaft.
    DrawArrow(dc, TPoint(3, 5), TPoint(10, 5), 8);
    EXPECT_EQ(Read(), Lines({{{3, 5}, {10, 5}}}));

    dc.PatBlt(0, 0, 16, 16, BLACKNESS);
    DrawArrow(dc, TPoint(1, 8), TPoint(14, 8), 8);
    // len = 52 > 32: shaft and head (ends (6, 6) and (6, 10)).
    EXPECT_EQ(Read(), Lines({{{1, 8}, {14, 8}}, {{14, 8}, {6, 6}}, {{14, 8}, {6, 10}}}));
}

TEST_F(DrawingHelpers, PointerOfAVeryLongSegmentDoesNotOverflow) {
    // 4 x 60000 x 8 exceeds 16 bits many times and the squares exceed 32.
    DrawPointer(dc, TPoint(-59990, 8), TPoint(10, 8), 8);
    // 1920000 / 240000 is still 8, so the head equals that of the 40 pixel segment ending at the
    // same point.
    EXPECT_EQ(Read(), Lines({{{10, 8}, {2, 6}}, {{10, 8}, {2, 10}}}));
}

// Size 0 leaves a single pixel. Size 2 around (9, 3) reaches from (7, 1) to (11, 5) with all four
// tips painted, which a plain LineTo to a corner would not do.
TEST_F(DrawingHelpers, CrossTable) {
    DrawCross(dc, TPoint(2, 2), 0);
    DrawCross(dc, TPoint(9, 3), 2);
    EXPECT_EQ(Read(0, 0, 13, 7), (TRows{".............",  //
                                        ".......W...W.",  //
                                        "..W.....W.W..",  //
                                        ".........W...",  //
                                        "........W.W..",  //
                                        ".......W...W.",  //
                                        "............."}));
}

// The strokes take the colour passed in: neither the white pen nor the green brush of the DC may
// show in the table, and both must be selected again afterwards.
TEST_F(DrawingHelpers, AsteriskTableKeepsTheDCsPenAndBrush) {
    const TBrush brush(TColor(0, 255, 0));
    dc.SelectObject(brush);
    const HGDIOBJ pen = dc.GetCurrentObject(OBJ_PEN);
    const HGDIOBJ brushBefore = dc.GetCurrentObject(OBJ_BRUSH);
    DrawAsterisk(dc, TPoint(6, 6), TColor(255, 0, 0));
    EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), pen);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_BRUSH), brushBefore);
    EXPECT_EQ(Read(0, 0, 13, 13), (TRows{".............",  //
                                         ".............",  //
                                         "......R......",  //
                                         "...R..R..R...",  //
                                         "....RRRRR....",  //
                                         "....RRRRR....",  //
                                         "..RRRRRRRRR..",  //
                                         "....RRRRR....",  //
                                         "....RRRRR....",  //
                                         "...R..R..R...",  //
                                         "......R......",  //
                                         ".............",  //
                                         "............."}));
}

// The foot at y 20 lies below the 16 rows of the canvas, so the pole is seen running off the
// bottom edge. The outline comes from the DC's pen and the cloth from its brush.
TEST_F(DrawingHelpers, FlagIsAPennantToTheRightOfItsPole) {
    const TBrush red(TColor(255, 0, 0));
    dc.SelectObject(red);
    DrawFlag(dc, TPoint(3, 20));
    // Pole x = 3 from y 0 to the bottom of the canvas, cloth from y 6 to 12 with its tip at
    // (13, 6); nothing left of the pole or below the cloth on the right.
    const TRows rows = Read();
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(rows[y][3], 'W') << y;
        EXPECT_EQ(rows[y][2], '.') << y;
    }
    EXPECT_EQ(rows[6][13], 'W');
    EXPECT_EQ(rows[6][14], '.');
    EXPECT_EQ(rows[6][8], 'R');  // inside the cloth
    // At x = 6 the edge has dropped 3 x 6 / 10 = 1.8, drawn at y 2; the row above is outside the
    // cloth and the row below is inside.
    EXPECT_EQ(rows[2][6], 'W');  // on the upper edge (3, 0)-(13, 6)
    EXPECT_EQ(rows[1][6], '.');
    EXPECT_EQ(rows[3][6], 'R');
    EXPECT_EQ(rows[14][5], '.');  // below the cloth
}

// Ellipse leaves out the right and bottom edges of its box, so the discs end at pixels 14, 13, 12
// and 5. Since each later disc covers the earlier ones, the darker ones remain visible only as
// rims at the right and bottom.
TEST_F(DrawingHelpers, SphereLaysItsFourDiscsDarkToLight) {
    const TBrush brush(TColor(0, 255, 0));
    dc.SelectObject(brush);
    const HGDIOBJ pen = dc.GetCurrentObject(OBJ_PEN);
    DrawSphere(dc, TPoint(8, 8), 7);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), pen);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_BRUSH), static_cast<HGDIOBJ>(brush));
    // Discs (1, 1, 15, 15) dark; (1, 1, 14, 14) grey (8 - 0.14 -/+ 6.79); (1, 1, 13, 13) light
    // (8 - 0.49 -/+ 6.44); highlight (3, 3, 6, 6) white (8 - 2.8 -/+ 1.4), all truncated.
    const TRows rows = Read();
    EXPECT_EQ(rows[8][14], 'd');
    EXPECT_EQ(rows[14][8], 'd');
    EXPECT_EQ(rows[8][13], 'm');
    EXPECT_EQ(rows[13][8], 'm');
    EXPECT_EQ(rows[8][8], 'g');
    // All three large discs truncate to the same left edge, 1, so the light one, laid last of
    // them, hides the other two here.
    EXPECT_EQ(rows[8][1], 'g');
    // This pixel tells truncation from rounding: 8 - 2.8 - 1.4 = 3.8 must give 3, not 4.
    EXPECT_EQ(rows[3][3], 'W');
    EXPECT_EQ(rows[5][5], 'W');
    EXPECT_EQ(rows[6][6], 'g');
    EXPECT_EQ(rows[8][15], '.');
    EXPECT_EQ(rows[0][8], '.');
    EXPECT_EQ(rows[8][0], '.');
}

// The centre pixel itself is left open: it may be painted or not, but nothing around it may
// change.
TEST_F(DrawingHelpers, SphereOfRadiusZeroStaysAtTheCentre) {
    DrawSphere(dc, TPoint(8, 8), 0);
    const TRows rows = Read();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (x != 8 || y != 8) {
                EXPECT_EQ(rows[y][x], '.') << x << "," << y;
            }
        }
    }
}

}  // namespace
