// The slider with arrow buttons: layout, the buttons stepping the slider with repeat, keys and
// the thumb all reporting through the group's own hooks, and ownership of the three controls.
#include <gtest/gtest.h>

#include <algorithm>

#include "ctl_base_test_support.h"
#include "scenekit/eq_2btn.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

// Writes both hooks into one list with the position at that moment, so a single comparison checks
// order and value together. The log is held by reference and has to outlive the control.
class TProbeEq2 : public TEq2Btn {
  public:
    TProbeEq2(TWindow* parent, TExternalCtlsContainer* ecc, TLog& log)
        : TEq2Btn(parent, ecc, TRect(0, 0, 120, 40), 5, TRange<int>(0, 10)), log(log) {}
    void EventMove() override { log.push_back("move " + std::to_string(GetPos())); }
    void EventStop() override { log.push_back("stop " + std::to_string(GetPos())); }
    TLog& log;
};

class Eq2Btn : public ::testing::Test {
  protected:
    void SetUp() override {
        group = new ctltest::TProbeGroup(fx.frame.get(), TRect(10, 10, 130, 30));
        eq = new TProbeEq2(group, group, fx.log);
        // The control is queued before Create, and the log is emptied only after the messages have
        // settled, so nothing raised during creation reaches a test.
        group->pending.push_back(eq);
        group->Create();
        h::PumpUntilIdle();
        fx.log.clear();
    }
    ctltest::TCtlFixture fx;
    ctltest::TProbeGroup* group = nullptr;
    TProbeEq2* eq = nullptr;
};

TEST_F(Eq2Btn, ButtonsSitAtTheEndsAndTheSliderBetween) {
    EXPECT_EQ(eq->GetItemCount(), 3);
    EXPECT_EQ(eq->GetClientRect(), TRect(0, 0, 120, 12));
    EXPECT_EQ(eq->GetDecButton()->Attr.X, 0);
    // The width of 120 splits into 14 + 92 + 14, which puts the right button at 14 + 92 = 106. The
    // height of 40 asked for by the probe comes out as 12.
    EXPECT_EQ(eq->GetIncButton()->Attr.X, 106);
    EXPECT_EQ(eq->GetEq()->Attr.X, 14);
    EXPECT_EQ(eq->GetEq()->GetClientRect(), TRect(0, 0, 92, 12));
    EXPECT_EQ(eq->GetSlider(), eq->GetEq());
    EXPECT_EQ(eq->GetEq()->GetOwner(), group);
    EXPECT_EQ(eq->GetPosRange(), TRange<int>(0, 10));
}

TEST_F(Eq2Btn, HeldButtonsStepTheSliderAndEveryChangeReachesTheGroup) {
    HWND inc = eq->GetIncButton()->HWindow;
    h::MouseDown(inc, {5, 5});
    h::PumpUntilIdle();
    // The press and the three ticks make four chances to step, yet 5 goes up to just 8, so one of
    // them passes without a step. The stop comes once, after the release.
    group->EventTick(100);
    group->EventTick(350);
    group->EventTick(400);
    h::MouseUp(inc, {5, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"move 6", "move 7", "move 8", "stop 8"}));
    fx.log.clear();
    HWND dec = eq->GetDecButton()->HWindow;
    // Eight clicks bring 8 down to 0 and the last two find the slider at its limit, so "move 0"
    // must be logged once and not three times.
    for (int i = 0; i < 10; ++i) {
        h::Click(dec, {5, 5});
    }
    h::PumpUntilIdle();
    EXPECT_EQ(eq->GetPos(), 0);
    EXPECT_EQ(std::count(fx.log.begin(), fx.log.end(), "move 0"), 1);  // nothing below 0
    fx.log.clear();

    ::SetFocus(group->HWindow);
    h::KeyDown(VK_END);
    h::KeyUp(VK_END);
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"move 10", "stop 10"}));
    fx.log.clear();
    // x = 3 is the lowest coordinate of the thumb's centre, so the press asks for position 0 and
    // the release adds the stop.
    h::MouseDown(eq->GetEq()->HWindow, {3, 5});
    h::MouseUp(eq->GetEq()->HWindow, {3, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"move 0", "stop 0"}));
}

TEST_F(Eq2Btn, SetPosAndSetRangeRaiseNoEventsThroughTheGroupUnlessThePositionMoves) {
    eq->SetPos(8);
    EXPECT_EQ(eq->GetPos(), 8);
    EXPECT_TRUE(fx.log.empty());
    // 8 lies above the new maximum of 4, so the position is clamped, and that change is reported
    // although SetPos above was silent.
    eq->SetRange(TRange<int>(0, 4));
    EXPECT_EQ(eq->GetPos(), 4);
    EXPECT_EQ(fx.log, (TLog{"move 4"}));
}

TEST_F(Eq2Btn, AGroupNeverSetUpStillFreesItsControls) {
    // Declared before the group so that it outlives the probe, which keeps a reference to it.
    TLog log;
    auto* g = new ctltest::TProbeGroup(fx.frame.get(), TRect(0, 0, 120, 20));
    new TProbeEq2(g, g, log);
    delete g;  // the slider group was never created: its controls go with its window object
    SUCCEED();
}

}  // namespace
