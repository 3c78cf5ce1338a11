// The dimension markers: the marker line and its arrow heads offset from the points, extension
// lines reaching 4 pixels past it on the offset's side, the label placed by the variant and
// left out for points too close, the marker colour, and the DC's pen put back.
#include <gtest/gtest.h>

#include <string>

#include "box_test_support.h"
#include "valueboxes/size_markers.h"

namespace {

using boxtest::kFrg;
using boxtest::kRed;
using boxtest::TCanvas;

using TMarkerFn = void (*)(TDC&, const std::string&, const TPoint&, const TPoint&, TColor, int,
                           int);

class SizeMarkers : public ::testing::Test {
  protected:
    bool Red(int x, int y) const { return canvas.At(x, y) == kRed; }
    // The label: the only ink in the text colour.
    TRect LabelInk() const {
        return boxtest::InkBox(TRect(0, 0, TCanvas::kWidth, TCanvas::kHeight),
                               [this](int x, int y) { return canvas.At(x, y) == kFrg; });
    }

    boxtest::TEnv env;
    TCanvas canvas;
};

TEST_F(SizeMarkers, HorizontalMarkerLineArrowHeadsAndExtensionLines) {
    DrawHSizeMarkerAbove(canvas.dc, "d", TPoint(100, 50), TPoint(160, 50), kRed, 30, 0);
    // The marker line 30 pixels below the points, from end to end.
    for (int x = 101; x < 160; ++x) {
        EXPECT_TRUE(Red(x, 80)) << x;
    }
    // Heads at both ends open toward the middle: off the line just inside each end.
    EXPECT_TRUE(Red(106, 79) || Red(106, 78));
    EXPECT_TRUE(Red(106, 81) || Red(106, 82));
    EXPECT_TRUE(Red(154, 79) || Red(154, 78));
    EXPECT_TRUE(Red(154, 81) || Red(154, 82));
    // Extension lines from 4 pixels past the marker line up to (not onto) the points.
    for (int x : {100, 160}) {
        for (int y = 51; y <= 84; ++y) {
            EXPECT_TRUE(Red(x, y)) << x << "," << y;
        }
        EXPECT_FALSE(Red(x, 85)) << x;
        EXPECT_FALSE(Red(x, 50)) << x;
    }
    // Nothing else in the marker colour outside the marker's area.
    const TRect red = boxtest::InkBox(TRect(0, 0, TCanvas::kWidth, TCanvas::kHeight),
                                      [this](int x, int y) { return Red(x, y); });
    EXPECT_EQ(red, TRect(100, 51, 161, 85));
}

TEST_F(SizeMarkers, VerticalMarkerLineAndExtensionLines) {
    DrawVSizeMarkerRight(canvas.dc, "h", TPoint(60, 40), TPoint(60, 140), kRed, 25, 0);
    for (int y = 41; y < 140; ++y) {
        EXPECT_TRUE(Red(85, y)) << y;
    }
    for (int y : {40, 140}) {
        for (int x = 61; x <= 89; ++x) {
            EXPECT_TRUE(Red(x, y)) << x << "," << y;
        }
        EXPECT_FALSE(Red(90, y));
        EXPECT_FALSE(Red(60, y));
    }
    const TRect red = boxtest::InkBox(TRect(0, 0, TCanvas::kWidth, TCanvas::kHeight),
                                      [this](int x, int y) { return Red(x, y); });
    EXPECT_EQ(red, TRect(61, 40, 90, 141));
}

TEST_F(SizeMarkers, ExtensionLinesReachPastTheLineOnTheOffsetsSide) {
    struct Case {
        int offset;
        int first, last;  // of the extension line's painted pixels across the measured direction
    };
    // e = 4 for a positive offset, -4 otherwise: from p + offset + e toward p, p left out.
    const Case cases[] = {{30, 51, 84}, {1, 51, 55}, {0, 46, 49}, {-1, 45, 49}, {-30, 16, 49}};
    for (const Case& c : cases) {
        canvas.Clear();
        DrawHSizeMarkerBelow(canvas.dc, "", TPoint(100, 50), TPoint(150, 50), kRed, c.offset, 0);
        EXPECT_TRUE(Red(100, c.first)) << c.offset;
        EXPECT_TRUE(Red(100, c.last)) << c.offset;
        EXPECT_FALSE(Red(100, c.first - 1)) << c.offset;
        EXPECT_FALSE(Red(100, c.last + 1) && c.last + 1 != 50 + c.offset) << c.offset;

        canvas.Clear();
        DrawVSizeMarkerLeft(canvas.dc, "", TPoint(50, 100), TPoint(50, 150), kRed, c.offset, 0);
        EXPECT_TRUE(Red(c.first, 150)) << c.offset;
        EXPECT_TRUE(Red(c.last, 150)) << c.offset;
        EXPECT_FALSE(Red(c.first - 1, 150)) << c.offset;
    }
}

TEST_F(SizeMarkers, EachVariantPlacesItsLabel) {
    struct Case {
        const char* name;
        TMarkerFn draw;
        TPoint p1, p2;
        int offset, shift;
        TPoint at;  // the label's point
        unsigned align;
    };
    // mx, my: the middle of the points, halves truncated toward zero.
    const Case cases[] = {
        {"h above",
         DrawHSizeMarkerAbove,
         {100, 50},
         {161, 50},
         30,
         5,
         {135, 80},
         TA_CENTER | TA_BOTTOM},
        {"h above, points right to left",
         DrawHSizeMarkerAbove,
         {161, 60},
         {100, 60},
         -20,
         0,
         {130, 40},
         TA_CENTER | TA_BOTTOM},
        {"h below",
         DrawHSizeMarkerBelow,
         {100, 50},
         {161, 50},
         30,
         -3,
         {127, 80},
         TA_CENTER | TA_TOP},
        {"v left",
         DrawVSizeMarkerLeft,
         {200, 30},
         {200, 131},
         -15,
         2,
         {181, 90},
         TA_RIGHT | TA_BOTTOM},
        {"v right",
         DrawVSizeMarkerRight,
         {200, 30},
         {200, 131},
         15,
         -4,
         {223, 84},
         TA_CENTER | TA_BOTTOM},
    };
    const std::string label = "d{_}12";
    for (const Case& c : cases) {
        canvas.Clear();
        c.draw(canvas.dc, label, c.p1, c.p2, kRed, c.offset, c.shift);
        const TRect drawn = LabelInk();
        const TRect expected = canvas.TextInk(label, c.at, c.align);
        ASSERT_FALSE(expected.IsEmpty());
        EXPECT_EQ(drawn, expected) << c.name;
    }
}

TEST_F(SizeMarkers, LabelOnlyWhenThePointsAreFarEnoughApart) {
    struct Case {
        TMarkerFn draw;
        TPoint p1, p2;
        bool label;
    };
    const Case cases[] = {
        {DrawHSizeMarkerAbove, {100, 50}, {105, 50}, false},
        {DrawHSizeMarkerAbove, {100, 50}, {108, 50}, false},
        {DrawHSizeMarkerAbove, {100, 50}, {109, 50}, true},
        {DrawHSizeMarkerBelow, {109, 50}, {100, 50}, true},
        {DrawHSizeMarkerBelow, {100, 50}, {100, 90}, false},  // apart only across
        {DrawVSizeMarkerLeft, {100, 50}, {100, 62}, false},
        {DrawVSizeMarkerLeft, {100, 62}, {100, 49}, true},
        {DrawVSizeMarkerRight, {100, 50}, {100, 63}, true},
        {DrawVSizeMarkerRight, {100, 50}, {160, 50}, false},
    };
    for (const Case& c : cases) {
        canvas.Clear();
        c.draw(canvas.dc, "d", c.p1, c.p2, kRed, 20, 0);
        EXPECT_EQ(!LabelInk().IsEmpty(), c.label)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
    }
    // Close points still get the marker line and the extension lines.
    canvas.Clear();
    DrawHSizeMarkerAbove(canvas.dc, "d", TPoint(100, 50), TPoint(105, 50), kRed, 30, 0);
    for (int x = 100; x < 105; ++x) {
        EXPECT_TRUE(Red(x, 80)) << x;
    }
    EXPECT_TRUE(Red(100, 84));
    EXPECT_TRUE(Red(105, 84));
}

TEST_F(SizeMarkers, PutBackTheDCsPen) {
    const TPen own(TColor(0, 255, 0), 3);
    canvas.dc.SelectObject(own);
    const HGDIOBJ before = canvas.dc.GetCurrentObject(OBJ_PEN);
    for (TMarkerFn draw :
         {DrawHSizeMarkerAbove, DrawHSizeMarkerBelow, DrawVSizeMarkerLeft, DrawVSizeMarkerRight}) {
        draw(canvas.dc, "x", TPoint(20, 20), TPoint(120, 120), kRed, 10, 0);
        EXPECT_EQ(canvas.dc.GetCurrentObject(OBJ_PEN), before);
    }
    // The marker itself was drawn with a pen of its own, one pixel wide.
    canvas.Clear();
    DrawHSizeMarkerAbove(canvas.dc, "", TPoint(100, 50), TPoint(160, 50), kRed, 30, 0);
    EXPECT_FALSE(Red(130, 79));
    EXPECT_FALSE(Red(130, 81));
    canvas.dc.RestorePen();
}

}  // namespace
