// Bitmap buttons: the library's arrow faces, auto-repeat on the owner's ticks and sliding off
// and back onto a held button.
#include <gtest/gtest.h>

#include "ctl_base_test_support.h"
#include "scenekit/bmp_button.h"
#include "scenekit/eq_bitmaps.h"
#include "scenekit/scenekit_module.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

// Stamps its events with a clock the test sets by hand. It is separate from the time passed to
// EventTick, so a test that wants both to agree has to set now before the tick.
class TProbeButton : public TBmpButton {
  public:
    TProbeButton(TWindow* parent, TExternalCtlsContainer* ecc, TLog& log)
        : TBmpButton(parent, ecc, TPoint(5, 4), IDB_DEC_UP, IDB_DEC_UP + 1, IDB_DEC_UP + 2,
                     GetScenekitModule()),
          log(log) {}
    void EventMove() override { log.push_back("move " + std::to_string(now)); }
    void EventStop() override { log.push_back("stop " + std::to_string(now)); }
    long now = 0;
    TLog& log;
};

class BmpButton : public ::testing::Test {
  protected:
    void SetUp() override {
        group = new ctltest::TProbeGroup(fx.frame.get(), TRect(10, 10, 110, 40));
        button = new TProbeButton(group, group, fx.log);
        group->pending.push_back(button);
        // The button is handed to the group before this call, so its window is there once the
        // messages have been pumped.
        group->Create();
        h::PumpUntilIdle();
        fx.log.clear();
    }
    // Coordinates are relative to the button's own window, so the checks don't depend on where it
    // sits in the group.
    COLORREF Pixel(int x, int y) { return h::GetWindowPixel(button->HWindow, x, y); }

    ctltest::TCtlFixture fx;
    ctltest::TProbeGroup* group = nullptr;
    TProbeButton* button = nullptr;
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

TEST_F(BmpButton, TakesTheSizeOfItsFaceAndShowsTheFaceOfItsState) {
    EXPECT_EQ(button->Attr.X, 5);
    EXPECT_EQ(button->Attr.Y, 4);
    // The constructor is given a position but no size; 14 x 12 comes from the face bitmap.
    EXPECT_EQ(button->GetClientRect(), TRect(0, 0, 14, 12));
    // Up: raised (white edge at the top left), the arrow's tip at (5, 5).
    EXPECT_EQ(Pixel(1, 1), kWhite);
    EXPECT_EQ(Pixel(5, 5), kBlack);
    EXPECT_EQ(Pixel(8, 2), kBlack);
    h::MouseDown(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    // Pressed: sunken, the arrow one pixel right and down.
    EXPECT_EQ(Pixel(1, 1), RGB(128, 128, 128));
    // The tip that was at (5, 5) is now at (6, 6) and leaves the face's grey behind.
    EXPECT_EQ(Pixel(5, 5), kGrey);
    EXPECT_EQ(Pixel(6, 6), kBlack);
    h::MouseUp(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    EXPECT_EQ(Pixel(5, 5), kBlack);
    // The group is disabled, not the button itself, and the button must still change to its third
    // face.
    group->EnableWindow(false);
    h::PumpUntilIdle();
    EXPECT_EQ(button->GetFaceId(), IDB_DEC_UP + 2);
    EXPECT_NE(Pixel(5, 5), kBlack);  // the dithered arrow
}

TEST_F(BmpButton, AHeldButtonRepeatsAfter250MsThenEvery50Ms) {
    h::MouseDown(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    // The press itself reports the first move. The delay counts from the first tick, at 10, so the
    // first repeat falls at 10 + 250 = 260 and the last at 960; the next would be at 1010, after
    // the release.
    for (long t = 10; t < 1000; t += 10) {
        button->now = t;
        button->EventTick(t);
    }
    button->now = 1000;
    h::MouseUp(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    TLog expected{"move 0"};
    for (long t = 260; t <= 960; t += 50) {
        expected.push_back("move " + std::to_string(t));
    }
    expected.push_back("stop 1000");
    EXPECT_EQ(fx.log, expected);
    EXPECT_EQ(expected.size(), 17u);  // 16 moves and the stop
    fx.log.clear();
    button->EventTick(2000);  // released: ticks do nothing
    EXPECT_TRUE(fx.log.empty());
}

TEST_F(BmpButton, ADoubleClickIsTwoPressesEachStoppedByItsRelease) {
    // The second press reaches the window as a double click message and has to count as a press
    // like the first.
    h::DoubleClick(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"move 0", "stop 0", "move 0", "stop 0"}));
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(BmpButton, SlidingOffStopsAtOnceAndSlidingBackStartsAnew) {
    h::MouseDown(button->HWindow, {7, 6});
    h::PumpUntilIdle();
    // Starts the repeat delay of the first hold. It would run out at 260, so the tick at 400 below
    // would report a move if sliding off had not ended the hold.
    button->EventTick(10);
    button->now = 100;
    h::MouseMove(button->HWindow, {14, 6});  // right edge is outside
    h::PumpUntilIdle();
    EXPECT_FALSE(button->IsPressed());
    button->EventTick(400);  // not pressed: no repeat
    button->now = 500;
    // (13, 11) is the last pixel inside a face of 14 x 12.
    h::MouseMove(button->HWindow, {13, 11});
    h::PumpUntilIdle();
    EXPECT_TRUE(button->IsPressed());
    // The repeat restarts from the first tick after the new press.
    button->now = 600;
    // The new delay starts at this tick, not at the press at 500: 600 + 250 = 850, so 849 must
    // still be silent.
    button->EventTick(600);
    button->now = 849;
    button->EventTick(849);
    button->now = 850;
    button->EventTick(850);
    EXPECT_EQ(fx.log, (TLog{"move 0", "stop 100", "move 500", "move 850"}));
}

TEST_F(BmpButton, NeverTakesTheFocusLook) {
    ::SetFocus(group->HWindow);
    h::PumpUntilIdle();
    EXPECT_FALSE(button->IsFocused());
    // A control with the focus would blink on such a tick; this one has to stay silent.
    button->EventTick(600);
    EXPECT_TRUE(fx.log.empty());
}

}  // namespace
