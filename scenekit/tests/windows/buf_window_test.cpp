// The double-buffered window: collecting at most five updated rectangles with the merge rule,
// the whole flag, and what reaches the screen.
#include <gtest/gtest.h>

#include <vector>

#include "hostlink/colour.h"
#include "obj_test_support.h"
#include "scenekit/buf_window.h"

namespace {

using objtest::TProbeRgn;
using objtest::TTestHost;

const TColor red(255, 0, 0);
const TColor black(0, 0, 0);

TColor Pixel(HWND hwnd, int x, int y) {
    return TColor(platform::harness::GetWindowPixel(hwnd, x, y));
}

class Buffered : public ::testing::Test {
  protected:
    void SetUp() override {
        savedFrg = TColour::frg;
        TColour::frg = black;
        host = new TTestHost();
        win = new TBufWindow(host, 30, TRect(20, 10, 220, 160), TPoint(3, 4));
        win->SetBkColor(black);
        obj = new TProbeRgn(win, 31, TRect(5, 7, 15, 17), "obj", nullptr);
        fx.Open(host);
    }
    void TearDown() override { TColour::frg = savedFrg; }

    // The rectangles collected while adding the given ones (window device coordinates: the DC
    // origin is at the window's reference point).
    std::vector<TRect> Collect(const std::vector<TRect>& added) {
        TObj::TObjDCPtr dc(win);
        for (const TRect& r : added) {
            win->AddUpdatedRect(*dc, r - TPoint(3, 4));
        }
        std::vector<TRect> out;
        for (int i = 0; i < win->GetUpdatedRectCount(); ++i) {
            out.push_back(win->GetUpdatedRect(i));
        }
        return out;
    }

    objtest::THostFixture fx;
    TColor savedFrg;
    TTestHost* host = nullptr;
    TBufWindow* win = nullptr;
    TProbeRgn* obj = nullptr;
};

TEST_F(Buffered, UpdatedRectanglesMergeWhenTheUnionWastesLittle) {
    const TRect a(0, 0, 10, 10);
    const struct {
        const char* what;
        std::vector<TRect> added;
        std::vector<TRect> collected;
    } cases[] = {
        {"touching", {a, TRect(10, 0, 20, 10)}, {TRect(0, 0, 20, 10)}},
        {"overlapping", {a, TRect(5, 5, 15, 15)}, {TRect(0, 0, 15, 15)}},
        {"inside", {TRect(0, 0, 50, 50), TRect(10, 10, 20, 20)}, {TRect(0, 0, 50, 50)}},
        // The union (0,0,10,21) wastes 10 pixels of 210: merged.
        {"a little apart", {a, TRect(0, 11, 10, 21)}, {TRect(0, 0, 10, 21)}},
        // 100 pixels wasted exactly: not fewer than 100, so kept apart.
        {"gap of 100", {a, TRect(0, 20, 10, 30)}, {a, TRect(0, 20, 10, 30)}},
        {"far apart", {a, TRect(100, 100, 110, 110)}, {a, TRect(100, 100, 110, 110)}},
        {"empty ignored", {a, TRect(150, 150, 150, 160)}, {a}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Collect(c.added), c.collected) << c.what;
    }
}

TEST_F(Buffered, ASixthDistantRectangleJoinsTheOneWithTheSmallestUnion) {
    const std::vector<TRect> five = {TRect(0, 0, 10, 10), TRect(50, 0, 60, 10),
                                     TRect(100, 0, 110, 10), TRect(0, 100, 10, 110),
                                     TRect(150, 100, 160, 110)};
    std::vector<TRect> added = five;
    added.push_back(TRect(120, 110, 130, 120));  // nearest: (150,100,160,110)
    std::vector<TRect> expected = five;
    expected[4] = TRect(120, 100, 160, 120);
    EXPECT_EQ(Collect(added), expected);

    // The first rectangle whose union is small enough takes it, even if a later one fits
    // better.
    EXPECT_EQ(Collect({TRect(0, 0, 10, 10), TRect(30, 0, 40, 10), TRect(15, 0, 25, 10)}),
              (std::vector<TRect>{TRect(0, 0, 25, 10), TRect(30, 0, 40, 10)}));
}

TEST_F(Buffered, RectanglesAreMovedByTheOriginOfTheDC) {
    TObj::TObjDCPtr dc(obj);
    obj->AddUpdatedRect(*dc, TRect(0, 0, 2, 3));
    ASSERT_EQ(win->GetUpdatedRectCount(), 1);
    EXPECT_EQ(win->GetUpdatedRect(0), TRect(8, 11, 10, 14));
    win->AddUpdatedRoughRect(*dc, obj);
    EXPECT_EQ(win->GetUpdatedRect(0), TRect(8, 11, 18, 21));
}

TEST_F(Buffered, AfterTheWholeWindowFurtherRectanglesAreIgnored) {
    TObj::TObjDCPtr dc(win);
    win->AddUpdatedRect(*dc, TRect(0, 0, 5, 5));
    win->SetWholeUpdatedRect(*dc);
    win->AddUpdatedRect(*dc, TRect(300, 300, 310, 310));
    win->AddUpdatedRoughRect(*dc, obj);
    ASSERT_EQ(win->GetUpdatedRectCount(), 1);
    EXPECT_EQ(win->GetUpdatedRect(0), TRect(0, 0, 200, 150));
    EXPECT_TRUE(win->IsWholeUpdated());
}

TEST_F(Buffered, OnlyReportedRectanglesReachTheScreenAndPaintShowsTheBuffer) {
    // Object coordinates of obj: the window's origin (3, 4) plus obj's (5, 7).
    {
        TObj::TObjDC dc(obj);
        dc.FillRect(TRect(0, 0, 2, 2), TBrush(red));
        dc.FillRect(TRect(6, 6, 8, 8), TBrush(red));
        obj->AddUpdatedRect(dc, TRect(0, 0, 2, 2));
    }
    EXPECT_EQ(Pixel(*win, 8, 11), red);
    EXPECT_EQ(Pixel(*win, 14, 17), black);
    EXPECT_EQ(win->GetCurrentDC(), nullptr);
    // A paint copies from the buffer, which holds both.
    win->Invalidate(false);
    win->UpdateWindow();
    EXPECT_EQ(Pixel(*win, 14, 17), red);
}

TEST_F(Buffered, TheTreeIsDrawnIntoTheBufferAtSetup) {
    EXPECT_NE(win->GetBuffer(), nullptr);
    EXPECT_EQ(win->GetBuffer()->Size(), TSize(200, 150));
    EXPECT_GE(obj->shows, 1);
    // A step with an update mode redraws into the buffer and copies the whole window once.
    TColor fill = red;
    obj->fill = &fill;
    host->DoStep(1);  // no update mode: nothing drawn
    EXPECT_EQ(Pixel(*win, 10, 12), black);
    obj->ShowAll();
    EXPECT_EQ(Pixel(*win, 10, 12), black);  // drawn but not reported
    win->ShowAll();                         // the window's Show marks it whole
    EXPECT_EQ(Pixel(*win, 10, 12), red);
}

}  // namespace
