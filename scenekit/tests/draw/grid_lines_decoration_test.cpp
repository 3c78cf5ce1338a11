// Grid lines: the default and adopted pens, the ruler's flags, the limits taken from another
// ruler, and the picture: one full line per position, in the pen of its dash style, covering
// both limits, all inside the reported rectangle, no values.
#include <gtest/gtest.h>

#include <memory>

#include "graph_test_canvas.h"
#include "scenekit/grid_lines_decoration.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkg;
using graphtest::kBkGray;

constexpr TColor kLong(200, 0, 0);
constexpr TColor kMiddle(0, 150, 0);
constexpr TColor kShort(0, 0, 200);

LOGPEN LogPen(const TPen& pen) {
    LOGPEN l{};
    pen.GetObject(l);
    return l;
}

class GridLines : public GraphBench {};

TEST_F(GridLines, NullPensBecomeLightGreySolidForLongAndMiddleAndDottedForShort) {
    auto* grid = new THGridLinesDecoration(window, TPoint(0, 0), 0, 10, 0.0, 1.0, TRange<int>(0, 3),
                                           TFraction(10, 1), 0);
    struct {
        TScale::TDashStyle style;
        UINT penStyle;
    } const expected[] = {
        {TScale::dsLong, PS_SOLID}, {TScale::dsMiddle, PS_SOLID}, {TScale::dsShort, PS_DOT}};
    for (const auto& e : expected) {
        const LOGPEN l = LogPen(grid->GetPen(e.style));
        EXPECT_EQ(l.lopnStyle, e.penStyle) << e.style;
        EXPECT_EQ(l.lopnWidth.x, 1) << e.style;
        EXPECT_EQ(TColor(l.lopnColor), kBkGray) << e.style;
    }
    // Given pens are adopted in the order long, middle, short; a null one is the default again.
    auto forLong = std::make_unique<TPen>(kLong);
    const TPen* longPen = forLong.get();
    grid->SetPens(std::move(forLong), nullptr, std::make_unique<TPen>(kShort, 2));
    EXPECT_EQ(&grid->GetPen(TScale::dsLong), longPen);
    EXPECT_EQ(TColor(LogPen(grid->GetPen(TScale::dsMiddle)).lopnColor), kBkGray);
    EXPECT_EQ(LogPen(grid->GetPen(TScale::dsShort)).lopnWidth.x, 2);
    EXPECT_EQ(TColor(LogPen(grid->GetPen(TScale::dsShort)).lopnColor), kShort);
    Open();
}

TEST_F(GridLines, TheRulerKeepsOnlyDirectionAndSideAndNeverShowsValues) {
    struct {
        unsigned given, kept;
    } const cases[] = {{0x21, 0x41}, {0x1F, 0x43}, {0, 0x40}, {0x62, 0x42}, {0x40, 0x40}};
    for (const auto& c : cases) {
        auto* h = new THGridLinesDecoration(window, TPoint(0, 0), 0, 1, 0.0, 1.0, TRange<int>(0, 2),
                                            TFraction(1, 1), c.given);
        auto* v = new TVGridLinesDecoration(window, TPoint(0, 0), 0, 1, 0.0, 2.0, 1.0,
                                            TFraction(1, 1), c.given);
        EXPECT_EQ(h->GetFlags(), c.kept) << std::hex << c.given;
        EXPECT_EQ(v->GetFlags(), c.kept) << std::hex << c.given;
    }
    Open();
}

TEST_F(GridLines, LimitsAreOrderedAndWidenedFromTheOtherRuler) {
    auto* grid = new THGridLinesDecoration(window, TPoint(0, 0), 7, -3, 0.0, 1.0, TRange<int>(0, 3),
                                           TFraction(10, 1), 0);
    EXPECT_EQ(grid->GetLow(), -3);
    EXPECT_EQ(grid->GetHigh(), 7);
    struct {
        unsigned flags;
        int before, after, low, high;
    } const cases[] = {
        {0, 0, 0, 0, 50},
        {0, 3, 20, -3, 70},
        {TRuler::rfReversed, 0, 0, -50, 0},  // reversed: still low <= high
        {TRuler::rfReversed, 5, 2, -55, 2},
    };
    for (const auto& c : cases) {
        const THRuler other(0.0, 1.0, TRange<int>(0, 5), TFraction(10, 1), c.flags);
        grid->SetLimitsAs(&other, c.before, c.after);
        EXPECT_EQ(grid->GetLow(), c.low) << c.flags << " " << c.before;
        EXPECT_EQ(grid->GetHigh(), c.high) << c.flags << " " << c.before;
    }
    Open();
}

// Lines at positions 0..4, 10 pixels apart, from 0 to 100 across; blocks of 2: positions 0, 2
// and 4 are long dashes (solid), 1 and 3 short ones (dotted). The horizontal grid is checked
// as drawn, the vertical one transposed.
class GridPicture : public GraphBench, public ::testing::WithParamInterface<bool> {
  protected:
    bool horizontal() const { return GetParam(); }
    TColor At(int along, int across) const {
        return horizontal() ? Pixel(across, along) : Pixel(along, across);
    }
    TRect Rect(int alongLo, int acrossLo, int alongHi, int acrossHi) const {
        return horizontal() ? TRect(acrossLo, alongLo, acrossHi, alongHi)
                            : TRect(alongLo, acrossLo, alongHi, acrossHi);
    }
};

TEST_P(GridPicture, OneFullLinePerPositionInThePenOfItsStyleInsideTheReportedRect) {
    const TPoint ref(20, 30);
    TGridLinesDecorationBase* grid;
    if (horizontal()) {
        auto* g = new THGridLinesDecoration(window, ref, 0, 100, 0.0, 1.0, TRange<int>(0, 4),
                                            TFraction(10, 1), 0);
        g->SetBlock(&TScale::block2);
        grid = g;
    } else {
        auto* g = new TVGridLinesDecoration(window, ref, 100, 0, 0.0, 1.0, TRange<int>(0, 4),
                                            TFraction(10, 1), 0);
        g->SetBlock(&TScale::block2);
        grid = g;
    }
    grid->SetPens(std::make_unique<TPen>(kLong), std::make_unique<TPen>(kMiddle),
                  std::make_unique<TPen>(kShort, 1, PS_DOT));
    Open();
    const std::vector<TRect> reported = Show(grid);

    // Along the ruler the lines stand at 0, 10, .. 40 from the reference point; across they
    // run from 0 to 100, both ends drawn.
    const int along0 = horizontal() ? ref.y : ref.x;
    const int across0 = horizontal() ? ref.x : ref.y;
    for (int i = 0; i <= 4; ++i) {
        const int a = along0 + 10 * i;
        const TColor colour = i % 2 == 0 ? kLong : kShort;
        const TRect line = Rect(a, across0, a + 1, across0 + 101);
        EXPECT_EQ(PaintedIn(line, colour), Painted(line)) << i;
        if (colour == kLong) {
            EXPECT_EQ(Count(line, kLong), 101) << i;
        } else {
            EXPECT_GT(Count(line, kShort), 30) << i;
            EXPECT_LT(Count(line, kShort), 101) << i;  // dotted
        }
        EXPECT_EQ(At(a, across0 - 1), kBkg) << i;
        EXPECT_EQ(At(a, across0 + 101), kBkg) << i;
        EXPECT_EQ(At(a + 1, across0 + 50), kBkg) << i;
    }
    // Every painted pixel lies in the reported rectangle, which is no larger than the lines.
    const TRect lines = Rect(along0, across0, along0 + 41, across0 + 101);
    EXPECT_EQ(Painted(TRect(0, 0, kWidth, kHeight)), lines);
    EXPECT_EQ(graphtest::Joined(reported), lines);
    EXPECT_EQ(grid->GetRoughRect() + ref, lines);
}

INSTANTIATE_TEST_SUITE_P(Directions, GridPicture, ::testing::Bool());

TEST_F(GridLines, AReversedRulerDrawsItsLinesBeforeTheReferencePoint) {
    auto* grid = new THGridLinesDecoration(window, TPoint(10, 150), 0, 30, 0.0, 1.0,
                                           TRange<int>(0, 3), TFraction(20, 1), TRuler::rfReversed);
    Open();
    const std::vector<TRect> reported = Show(grid);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(Pixel(10, 150 - 20 * i), kBkGray) << i;
        EXPECT_EQ(Pixel(40, 150 - 20 * i), kBkGray) << i;
    }
    EXPECT_EQ(Painted(TRect(0, 0, kWidth, kHeight)), TRect(10, 90, 41, 151));
    EXPECT_EQ(graphtest::Joined(reported), TRect(10, 90, 41, 151));
}

}  // namespace
