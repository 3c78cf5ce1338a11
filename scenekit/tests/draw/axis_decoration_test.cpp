// Axis decorations: where the line begins and the tip lies for either direction of the ruler,
// the band reported, and the pictures: line and head in the ruler's colour, the caption on the
// side opposite to the values ending at the tip, no text for an empty caption, no line without
// the arrow.
#include <gtest/gtest.h>

#include <memory>

#include "graph_test_canvas.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/metatext_draw.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkg;

constexpr TColor kMain(200, 0, 0);
constexpr TColor kGrayPart(0, 0, 200);

// Positions 0..5, 10 pixels apart.
template <class Axis>
Axis* MakeAxis(TObj* parent, const TPoint& ref, const char* caption, unsigned flags) {
    auto* axis =
        new Axis(parent, ref, caption, 0.0, 1.0, TRange<int>(0, 5), TFraction(10, 1), flags);
    axis->SetColors(kMain, kGrayPart);
    return axis;
}

struct GeometryCase {
    bool horizontal;
    unsigned flags;
    int back, front;  // SetArrow, or -1 for the default
    TPoint begin, end;
    TRect rough;
};

const GeometryCase kGeometry[] = {
    {true, 0, -1, -1, {-3, 0}, {70, 0}, {-3, -25, 71, 15}},
    {true, 1, -1, -1, {3, 0}, {-70, 0}, {-70, -25, 4, 15}},
    {true, 3, -1, -1, {3, 0}, {-70, 0}, {-70, -25, 4, 15}},
    {true, 2, 0, 25, {0, 0}, {75, 0}, {0, -25, 76, 15}},
    {false, 0, -1, -1, {0, -3}, {0, 70}, {-20, -3, 25, 71}},
    {false, 3, -1, -1, {0, 3}, {0, -70}, {-20, -70, 25, 4}},
    {false, 1, 5, 25, {0, 5}, {0, -75}, {-20, -75, 25, 6}},
};

class AxisGeometry : public GraphBench, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(AxisGeometry, LineStartsBehindTheFirstDashAndEndsBeyondTheLast) {
    const GeometryCase& c = GetParam();
    TRgn* rgn;
    TPoint begin, end;
    if (c.horizontal) {
        auto* a = MakeAxis<THAxisDecoration>(window, TPoint(100, 100), "", c.flags);
        if (c.back >= 0) {
            a->SetArrow(c.back, c.front);
        }
        begin = a->GetBeginPoint();
        end = a->GetEndPoint();
        rgn = a;
    } else {
        auto* a = MakeAxis<TVAxisDecoration>(window, TPoint(100, 100), "", c.flags);
        if (c.back >= 0) {
            a->SetArrow(c.back, c.front);
        }
        begin = a->GetBeginPoint();
        end = a->GetEndPoint();
        rgn = a;
    }
    EXPECT_EQ(begin, c.begin);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(rgn->GetRoughRect(), c.rough);
    EXPECT_FALSE(rgn->Contains(TPoint(0, 0)));
    Open();
    // The whole band is reported, moved to the axis.
    const std::vector<TRect> reported = Show(rgn);
    EXPECT_EQ(graphtest::Joined(reported), c.rough + TPoint(100, 100));
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisGeometry, ::testing::ValuesIn(kGeometry));

// The caption: placed by the tip with the offset and alignment of each side; drawn in the
// ruler's main colour wherever the markup does not say otherwise.
struct CaptionCase {
    bool horizontal;
    unsigned flags;
    TPoint offset;
    unsigned align;
};

const CaptionCase kCaptions[] = {
    {true, 0, {0, -5}, TA_BOTTOM | TA_RIGHT}, {true, 3, {0, -5}, TA_BOTTOM | TA_LEFT},
    {true, 1, {0, 5}, TA_TOP | TA_LEFT},      {true, 2, {0, 5}, TA_TOP | TA_RIGHT},
    {false, 0, {5, 0}, TA_BOTTOM | TA_LEFT},  {false, 3, {5, 0}, TA_TOP | TA_LEFT},
    {false, 1, {-5, 0}, TA_TOP | TA_RIGHT},   {false, 2, {-5, 0}, TA_BOTTOM | TA_RIGHT},
};

class AxisCaption : public GraphBench, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(AxisCaption, SitsOppositeTheValuesAndEndsAtTheTip) {
    const CaptionCase& c = GetParam();
    const TPoint ref(150, 100);
    const char* caption = "Wx";
    TRgn* rgn;
    TPoint tip;
    if (c.horizontal) {
        auto* a = MakeAxis<THAxisDecoration>(window, ref, caption, c.flags | TRuler::rfNoValues);
        tip = a->GetEndPoint();
        rgn = a;
    } else {
        auto* a = MakeAxis<TVAxisDecoration>(window, ref, caption, c.flags | TRuler::rfNoValues);
        tip = a->GetEndPoint();
        rgn = a;
    }
    Open();
    Show(rgn);
    TRect box;
    {
        TObj::TObjDCPtr dc(rgn);
        box = GetMetaTextBox(*dc, tip + c.offset, caption, c.align) + ref;
    }
    // The half-plane of the caption side, more than 3 pixels from the line (the head reaches 2).
    const TPoint absTip = tip + ref;
    TRect side;
    if (c.horizontal) {
        side =
            c.offset.y < 0 ? TRect(0, 0, kWidth, ref.y - 3) : TRect(0, ref.y + 4, kWidth, kHeight);
    } else {
        side =
            c.offset.x < 0 ? TRect(0, 0, ref.x - 3, kHeight) : TRect(ref.x + 4, 0, kWidth, kHeight);
    }
    const TRect painted = Painted(side);
    ASSERT_FALSE(painted.IsEmpty());
    EXPECT_EQ(PaintedIn(side, kMain), painted) << "the caption is in the ruler's main colour";
    EXPECT_TRUE(box.Contains(painted))
        << "box " << graphtest::Text(box) << " painted " << graphtest::Text(painted);
    // It ends at the tip: the box touches the tip's coordinate across the axis.
    if (c.horizontal) {
        EXPECT_EQ((c.align & TA_RIGHT) == TA_RIGHT ? box.right : box.left, absTip.x);
    } else {
        EXPECT_EQ((c.align & TA_BOTTOM) == TA_BOTTOM ? box.bottom : box.top, absTip.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Sides, AxisCaption, ::testing::ValuesIn(kCaptions));

class AxisPicture : public GraphBench {};

TEST_F(AxisPicture, LineAndHeadInTheMainColourFromBeginToTip) {
    auto* axis = MakeAxis<THAxisDecoration>(window, TPoint(40, 100), "", TRuler::rfNoValues);
    Open();
    Show(axis);
    // From 3 pixels behind the first dash up to the tip, which LineTo leaves out.
    for (int x = 37; x < 110; ++x) {
        EXPECT_EQ(Pixel(x, 100), kMain) << x;
    }
    EXPECT_EQ(Pixel(36, 100), kBkg);
    // The head: strokes above and below the line just behind the tip, none beyond it.
    EXPECT_GT(Count(TRect(100, 95, 110, 100), kMain), 0);
    EXPECT_GT(Count(TRect(100, 101, 110, 106), kMain), 0);
    EXPECT_EQ(Painted(TRect(111, 0, kWidth, kHeight)), TRect(0, 0, 0, 0));
    // Nothing above the line but the head: the caption is empty.
    EXPECT_EQ(Painted(TRect(0, 0, kWidth, 97)), TRect(0, 0, 0, 0));
}

TEST_F(AxisPicture, WithoutTheArrowOnlyTheRulerAndTheCaptionAreDrawn) {
    auto* axis = MakeAxis<THAxisDecoration>(window, TPoint(40, 100), "Wx", TRuler::rfNoValues);
    axis->SetDrawArrow(0);
    Open();
    Show(axis);
    // Between two dashes the line is missing; before the first dash and beyond the last too.
    EXPECT_EQ(Pixel(45, 100), kBkg);
    EXPECT_EQ(Pixel(38, 100), kBkg);
    EXPECT_EQ(Pixel(95, 100), kBkg);
    // The dashes below the line are there, in the main colour.
    EXPECT_EQ(Pixel(40, 101), kMain);
    EXPECT_EQ(Pixel(90, 101), kMain);
    // The caption still ends at the tip's place, above the line.
    const TRect caption = Painted(TRect(0, 0, kWidth, 97));
    ASSERT_FALSE(caption.IsEmpty());
    EXPECT_LE(caption.right, 110);
    EXPECT_LE(caption.bottom, 95);
}

TEST_F(AxisPicture, ValuesAreDrawnOnTheOtherSideOfTheCaption) {
    // Labels of 0..5 below the line, caption above.
    auto* axis = MakeAxis<THAxisDecoration>(window, TPoint(40, 100), "Wx", 0);
    Open();
    Show(axis);
    EXPECT_FALSE(Painted(TRect(30, 107, 100, 125)).IsEmpty());
    EXPECT_FALSE(Painted(TRect(60, 70, 111, 96)).IsEmpty());
}

}  // namespace
