// Control looks: the focus blink on ticks, the painting order and the owner precondition.
#include <gtest/gtest.h>

#include "classlib/checks.h"
#include "ctl_base_test_support.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

class CtlBase : public ::testing::Test {
  protected:
    ctltest::TCtlFixture fx;
};

// The look turns over when a tick crosses a fixed boundary on the clock, not a set time after the
// last change: 0 to 400 shows nothing, 400 to 600 does. A second tick at the same time, 1100, adds
// nothing.
TEST_F(CtlBase, AFocusedControlBlinksAtTheCaretRateOnTicks) {
    auto* line = fx.OneLine();
    line->GainFocus();
    EXPECT_EQ(fx.log, (TLog{"line: focused"}));
    EXPECT_EQ(line->GetBlinkPhase(), 0);
    fx.log.clear();
    struct Tick {
        long t;
        TLog shown;
    };
    const Tick ticks[] = {
        {0, {}},   {400, {}}, {600, {"line: focused"}}, {900, {}}, {1100, {"line: enabled"}},
        {1100, {}}};
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.t);
        line->EventTick(tick.t);
        EXPECT_EQ(fx.log, tick.shown);
        fx.log.clear();
    }
}

// A 32-bit count of 2^32 - 1000 ms reads as -1000 when signed. The boundaries must go on evenly
// there: -1000 to -600 crosses one and -600 to -400 the next, while -550 and -520 lie between
// them.
TEST_F(CtlBase, TimesPast2To31MsReadAsNegativeAndStillBlinkAtTheCaretRate) {
    auto* line = fx.OneLine();
    line->GainFocus();
    fx.log.clear();
    struct Tick {
        long t;
        TLog shown;
    };
    const Tick ticks[] = {
        {-1000, {}}, {-600, {"line: focused"}}, {-550, {}}, {-520, {}}, {-400, {"line: enabled"}}};
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.t);
        line->EventTick(tick.t);
        EXPECT_EQ(fx.log, tick.shown);
        fx.log.clear();
    }
}

TEST_F(CtlBase, AnUnfocusedControlIgnoresTicks) {
    auto* line = fx.OneLine();
    // The same times make a focused control blink, so the empty log is due to the missing focus.
    for (long t : {0L, 600L, 1100L, 1700L}) {
        line->EventTick(t);
    }
    EXPECT_TRUE(fx.log.empty());
    EXPECT_EQ(line->GetBlinkPhase(), 0);
}

TEST_F(CtlBase, KillFocusRestoresTheEnabledLookOnlyWhenFocused) {
    auto* line = fx.OneLine();
    // Without the focus there is no look to put back, so this must draw nothing.
    line->KillFocus();
    EXPECT_TRUE(fx.log.empty());
    line->GainFocus();
    // A second gain draws nothing new; the expected log has a single "focused" entry.
    line->GainFocus();
    line->KillFocus();
    EXPECT_EQ(fx.log, (TLog{"line: focused", "line: enabled"}));
}

TEST_F(CtlBase, ADisabledControlKeepsItsDisabledLookThroughFocusAndBlinks) {
    auto* line = fx.OneLine();
    line->EnableWindow(false);
    h::PumpUntilIdle();
    fx.log.clear();
    ::SetFocus(fx.group->HWindow);
    h::PumpUntilIdle();
    // These two ticks cross a boundary each, and neither may draw over the disabled look, although
    // the control does have the focus.
    line->EventTick(600);
    line->EventTick(1100);
    EXPECT_TRUE(line->IsFocused());
    // front() is evaluated only if the check fails, which means the log has an entry.
    EXPECT_TRUE(fx.log.empty()) << fx.log.front();
    line->EnableWindow(true);
    h::PumpUntilIdle();
    // Enabling repaints the control. That output is dropped, so the next entry can come from the
    // tick alone.
    fx.log.clear();
    line->EventTick(1600);
    EXPECT_EQ(fx.log, (TLog{"line: focused"}));
}

TEST_F(CtlBase, PaintShowsTheLookOfTheState) {
    struct Case {
        const char* name;
        bool hidden, focused, disabled;
        TLog log;
    };
    // The background comes first and the look of the state last, with the hidden look between them
    // if it applies. Disabled replaces both of the others, as the last case shows with all three
    // flags set.
    const Case cases[] = {
        {"plain", false, false, false, {"line: background", "line: enabled"}},
        {"focused", false, true, false, {"line: background", "line: focused"}},
        {"hidden", true, false, false, {"line: background", "line: hidden", "line: enabled"}},
        {"hidden focused",
         true,
         true,
         false,
         {"line: background", "line: hidden", "line: focused"}},
        {"disabled hidden focused", true, true, true, {"line: background", "line: disabled"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* line = fx.OneLine();
        if (c.focused) {
            line->GainFocus();
        }
        // State 0 is what makes the line hidden; any case without that flag sets 1.
        line->SetState(c.hidden ? 0 : 1);
        if (c.disabled) {
            line->EnableWindow(false);
        }
        h::PumpUntilIdle();
        // The changes above have painted by now. Clearing here leaves exactly one complete
        // painting to compare, and UpdateWindow carries it out at once.
        fx.log.clear();
        line->Invalidate(true);
        ::UpdateWindow(line->HWindow);
        EXPECT_EQ(fx.log, c.log);
        EXPECT_EQ(line->IsHidden(), c.hidden);
        // The window is destroyed and its object deleted before the next round builds a new line.
        fx.group->Destroy();
        delete fx.group;
    }
}

TEST_F(CtlBase, AControlNeedsAnOwner) {
    TLog log;
    try {
        ctltest::TProbeLine line(fx.frame.get(), nullptr, TRect(0, 0, 10, 10), 0, log);
        FAIL() << "constructed without an owner";
    } catch (const xprecondition& x) {
        // Condition() gives the text of the failed check, so this test depends on how the
        // constructor spells it.
        EXPECT_EQ(x.Condition(), "_ecc");
    }
}

}  // namespace
