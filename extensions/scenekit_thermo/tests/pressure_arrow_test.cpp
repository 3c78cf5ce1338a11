// The pressure arrow: its shape for a length, nothing at length 0, and a rough rectangle that
// covers every pixel it paints, its label included, as a region of the tree reports it.
#include <gtest/gtest.h>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/buf_window.h"
#include "scenekit_thermo/pressure_arrow.h"
#include "thermo_test_support.h"

namespace {

constexpr int kSide = 160;
const TPoint kTip(80, 120);

class PressureArrow : public ::testing::Test {
  protected:
    PressureArrow() {
        dc.SelectObject(bitmap);
        Clear();
    }
    ~PressureArrow() override { dc.RestoreBitmap(); }

    void Clear() { dc.PatBlt(0, 0, kSide, kSide, WHITENESS); }
    // The box of the pixels that are not white; empty when there are none.
    TRect Painted() {
        TRect box(0, 0, 0, 0);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (dc.GetPixel(x, y) != TColor(255, 255, 255)) {
                    box |= TRect(x, y, x + 1, y + 1);
                }
            }
        }
        return box;
    }

    platform::harness::Session session;
    TMemoryDC dc;
    TBitmap bitmap{kSide, kSide, 1, 32};
};

TEST_F(PressureArrow, LengthZeroPaintsNothing) {
    DrawPressureArrow(dc, kTip, 0);
    EXPECT_TRUE(Painted().IsEmpty());
    EXPECT_TRUE(PressureArrowBox(dc, kTip, 0).IsEmpty());
}

TEST_F(PressureArrow, TheHeadIsFiveEighthsAndTheShaftThreeEighthsOfTheLength) {
    // Length 8: a head of half-width 5 and height 5 above the tip, a shaft of half-width 3.
    DrawPressureArrow(dc, kTip, 8);
    EXPECT_EQ(dc.GetPixel(kTip.x, kTip.y), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x - 5, kTip.y - 5), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x + 5, kTip.y - 5), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x - 6, kTip.y - 5), TColor(255, 255, 255));
    // Length 40: head 25, shaft 15; yellow inside the shaft and the head, the black label in
    // the middle.
    Clear();
    DrawPressureArrow(dc, kTip, 40);
    EXPECT_EQ(dc.GetPixel(kTip.x - 25, kTip.y - 25), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x - 15, kTip.y - 32), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x - 16, kTip.y - 32), TColor(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(kTip.x, kTip.y - 40), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x, kTip.y - 41), TColor(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(kTip.x - 10, kTip.y - 30), TColor(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x + 10, kTip.y - 22), TColor(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(kTip.x - 16, kTip.y - 30), TColor(255, 255, 255));
    int black = 0;
    for (int y = kTip.y - 30; y < kTip.y - 10; ++y) {
        for (int x = kTip.x - 8; x < kTip.x + 8; ++x) {
            black += dc.GetPixel(x, y) == TColor(0, 0, 0);
        }
    }
    EXPECT_GT(black, 8);
}

TEST_F(PressureArrow, TheBoxCoversEveryPaintedPixelAtEveryLength) {
    for (int length = 1; length <= 100; ++length) {
        SCOPED_TRACE(length);
        Clear();
        DrawPressureArrow(dc, kTip, length);
        const TRect painted = Painted();
        const TRect box = PressureArrowBox(dc, kTip, length);
        EXPECT_FALSE(painted.IsEmpty());
        EXPECT_EQ(box | painted, box);
    }
}

TEST(PressureArrowRgn, TheRegionReportsWhatItPaints) {
    thermotest::THostScreen screen;
    auto* host = new thermotest::TTestHost();
    auto* window = new TBufWindow(host, 10, TRect(10, 10, 110, 110), TPoint(0, 0));
    auto* arrow = new TPressureArrow(window, 11, TPoint(50, 90));
    screen.Open(host);
    EXPECT_TRUE(arrow->GetRoughRect().IsEmpty());
    arrow->length = 3;
    const TObj::TObjDCPtr dc(arrow);
    const TRect rough = arrow->GetRoughRect();
    EXPECT_EQ(rough | PressureArrowBox(*dc, TPoint(0, 0), 3), rough);
    EXPECT_TRUE(arrow->Contains(TPoint(0, -1)));
    EXPECT_FALSE(arrow->Contains(TPoint(0, 20)));
    arrow->Show(*dc);
}

}  // namespace
