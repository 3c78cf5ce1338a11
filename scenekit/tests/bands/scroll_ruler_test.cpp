// The ruler tape: its bitmap, drags with their stops at the ends, range changes and the
// pointer's looks, driven through the group's window on the headless screen.
#include "scenekit/scroll_ruler.h"

#include <gtest/gtest.h>

#include <memory>

#include "ctl_base_test_support.h"
#include "scenekit/fraction.h"
#include "scenekit/ruler_horizontal.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

// Writes moves and stops with the position at that moment into the fixture's log, which lets a
// test compare the kind, the order and the number of events at once.
class TProbeTape : public TScrollRuler {
  public:
    TProbeTape(TWindow* parent, TExternalCtlsContainer* ecc, const TRect& rect, double value,
               THRuler* ruler, TLog& log)
        : TScrollRuler(parent, ecc, rect, value, ruler), log(log) {}
    void EventMove() override { log.push_back("move " + std::to_string(position)); }
    void EventStop() override { log.push_back("stop " + std::to_string(position)); }
    TLog& log;
};

class ScrollRuler : public ::testing::Test {
  protected:
    // A tape 200 pixels wide on a ruler from 0 to 10; not created yet.
    TProbeTape* Make(double value, double step = 0.1, int pixelsPerStep = 2) {
        // With the defaults, (10 - 0) / 0.1 gives 100 steps of 2 pixels. The tape keeps a plain
        // pointer to this ruler, so a test that calls Make again must first get rid of the earlier
        // tape.
        ruler = std::make_unique<THRuler>(0.0, 10.0, step, TFraction(pixelsPerStep, 1), 16);
        fx.group = new ctltest::TProbeGroup(fx.frame.get(), TRect(10, 10, 210, 40));
        // The height is given as 0 because the tape works out its own; the first test finds 18.
        auto* tape =
            new TProbeTape(fx.group, fx.group, TRect(0, 0, 200, 0), value, ruler.get(), fx.log);
        fx.group->pending.push_back(tape);
        return tape;
    }
    // Kept apart from Make so that a test can also work on a tape that has no window yet. The log
    // is emptied last, which drops what creation and the first painting wrote.
    void Create() {
        fx.group->Create();
        h::PumpUntilIdle();
        fx.log.clear();
    }
    TLog Events() const {
        TLog out;
        for (const auto& s : fx.log) {
            // rfind with start 0 can match at the very beginning only, so this asks whether the
            // entry starts with the word. Entries of other kinds in the shared log are left out.
            if (s.rfind("move", 0) == 0 || s.rfind("stop", 0) == 0) {
                out.push_back(s);
            }
        }
        return out;
    }

    // Declared before fx and so destroyed after it: the ruler outlives the fixture's windows.
    std::unique_ptr<THRuler> ruler;
    ctltest::TCtlFixture fx;
};

TEST_F(ScrollRuler, TapeCoversTheWholeRulerThroughAWindowOfTheControlsWidth) {
    auto* tape = Make(5.0);
    // Black length 201: 0 to 100 positions at 2 pixels.
    EXPECT_EQ(ruler->GetBlacksLen(), 201);
    // 396 pixels of tape seen through a window of 196 leave 396 - 196 = 200 as the furthest
    // origin, which gives the 201 coordinates 0 to 200, one for each black pixel of the ruler.
    EXPECT_EQ(tape->GetTape().GetSize(), TSize(200 + 201 - 5, 14));
    EXPECT_EQ(tape->GetTape().GetViewSize(), TSize(196, 14));
    // The view is 14 high and the control 18; across, the view is 196 and the control 200. Both
    // differ by 4 pixels.
    EXPECT_EQ(tape->Attr.H, 18);
    EXPECT_EQ(ruler->GetOriginPos(), 0);
    EXPECT_NE(ruler->GetFlags() & 0x10u, 0u);
    // 5.0 / 0.1 = position 50, and 50 positions at 2 pixels = coordinate 100.
    EXPECT_EQ(tape->GetPos(), 50);
    EXPECT_EQ(tape->GetCoord(), 100);
    EXPECT_DOUBLE_EQ(tape->GetValue(), 5.0);
    Create();
    tape->SetPos(100);
    // The largest coordinate still shows a full window.
    EXPECT_EQ(tape->GetTape().GetZoomOrg(), TPoint(200, 0));
}

TEST_F(ScrollRuler, DraggingLeftRaisesTheValueOnePixelPerRulerPixel) {
    auto* tape = Make(5.0);
    Create();
    // The tape follows the mouse, so it slides left under a fixed pointer and the coordinate
    // grows: 100 + (100 - 80) = 120, which is position 60.
    h::MouseDown(tape->HWindow, {100, 5});
    h::MouseMove(tape->HWindow, {80, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPos(), 60);
    EXPECT_DOUBLE_EQ(tape->GetValue(), 6.0);
    EXPECT_EQ(Events(), (TLog{"move 60"}));
    fx.log.clear();
    // One pixel to the right: the coordinate moves, the position (2 pixels, rounded) not yet.
    h::MouseMove(tape->HWindow, {81, 5});
    h::PumpUntilIdle();
    // 119 / 2 = 59.5 rounds up to 60, so no event is due; at 118 the quotient is 59 and the move
    // is reported.
    EXPECT_EQ(tape->GetCoord(), 119);
    EXPECT_EQ(tape->GetPos(), 60);
    EXPECT_TRUE(Events().empty());
    h::MouseMove(tape->HWindow, {82, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetCoord(), 118);
    EXPECT_EQ(tape->GetPos(), 59);
    EXPECT_EQ(Events(), (TLog{"move 59"}));
    fx.log.clear();
    // The coordinate 118 is already exactly position 59, so the release shifts nothing and reports
    // the stop alone.
    h::MouseUp(tape->HWindow, {82, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPos(), 59);
    EXPECT_EQ(tape->GetCoord(), 118);
    EXPECT_EQ(Events(), (TLog{"stop 59"}));
}

TEST_F(ScrollRuler, TapeStopsAtTheEndAndMovesAgainOnlyPastTheStoppingPoint) {
    // Value 9 is position 90 at coordinate 180, just 20 pixels short of the end at 200.
    auto* tape = Make(9.0);
    Create();
    h::MouseDown(tape->HWindow, {150, 5});
    // 40 pixels left would be value 11: the tape stops at 10 (coordinate 200) at x 110.
    h::MouseMove(tape->HWindow, {110, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPos(), 100);
    EXPECT_EQ(tape->GetCoord(), 200);
    EXPECT_EQ(Events(), (TLog{"move 100"}));
    fx.log.clear();
    // Further left, then back to the right: nothing until the mouse passes x 110.
    for (int x : {100, 105, 110}) {
        h::MouseMove(tape->HWindow, {x, 5});
        h::PumpUntilIdle();
        EXPECT_EQ(tape->GetCoord(), 200) << x;
    }
    EXPECT_TRUE(Events().empty());
    h::MouseMove(tape->HWindow, {114, 5});
    h::PumpUntilIdle();
    // Counted from x 110, where the mouse was when the end was reached: 200 - (114 - 110) = 196.
    // Counting from the press at 150 would give 180 + 36 = 216, still beyond the end.
    EXPECT_EQ(tape->GetCoord(), 196);
    EXPECT_EQ(tape->GetPos(), 98);
    EXPECT_EQ(Events(), (TLog{"move 98"}));
    h::MouseUp(tape->HWindow, {114, 5});
    h::PumpUntilIdle();

    // The same at the lower end.
    fx.log.clear();
    // The drag starts at coordinate 196 and asks for 196 - 240 = -44, which is held at 0.
    h::MouseDown(tape->HWindow, {10, 5});
    h::MouseMove(tape->HWindow, {250, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPos(), 0);
    EXPECT_EQ(tape->GetCoord(), 0);
    // The end was reached by the move to x 250, which is kept as the last x.
    h::MouseMove(tape->HWindow, {300, 5});
    h::MouseMove(tape->HWindow, {250, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetCoord(), 0);
    h::MouseMove(tape->HWindow, {248, 5});
    h::PumpUntilIdle();
    // Two pixels left of the kept x 250 give coordinate 2, the first full position.
    EXPECT_EQ(tape->GetCoord(), 2);
    EXPECT_EQ(tape->GetPos(), 1);
    h::MouseUp(tape->HWindow, {248, 5});
    h::PumpUntilIdle();
}

TEST_F(ScrollRuler, SetRangeNarrowsOnlyWithinTheValuesOfConstruction) {
    // min and max are what is asked for; lower, upper and pos are what must come out. The tape
    // starts at position 8 on a ruler from 0 to 10.
    struct Case {
        bool created;
        double min, max;
        int lower, upper, pos;
        TLog events;
    };
    // Step 1: positions are values.
    const Case cases[] = {
        {true, -5, 20, 0, 10, 8, {}}, {true, 2, 5, 2, 5, 5, {"move 5"}},
        {false, 2, 5, 2, 5, 5, {}},   {false, -5, 20, 0, 10, 8, {}},
        {true, 1, 9, 1, 9, 8, {}},
    };
    // A range wider than the ruler is cut back to 0..10. Narrowing to 2..5 pulls position 8 down
    // to 5 and reports the move only if the window exists; 1..9 still contains 8, so nothing
    // happens.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << (c.created ? " created" : ""));
        auto* tape = Make(8.0, 1.0, 10);
        if (c.created) {
            Create();
        }
        tape->SetRange(c.min, c.max);
        h::PumpUntilIdle();
        EXPECT_EQ(tape->GetPosRange(), TRange<int>(c.lower, c.upper));
        EXPECT_EQ(tape->GetPos(), c.pos);
        EXPECT_EQ(tape->GetCoord(), tape->CoordFromPos(c.pos));
        // Read before the second SetRange, whose own effects are not part of the expected events.
        EXPECT_EQ(Events(), c.events);
        // Widening back is bounded by the values of construction too.
        tape->SetRange(-100, 100);
        EXPECT_EQ(tape->GetPosRange(), TRange<int>(0, 10));
        // The group has to go before the next Make replaces the ruler. The pointer is cleared so
        // that nothing finds the deleted group through it.
        delete fx.group;
        fx.group = nullptr;
        h::PumpUntilIdle();
        // Needed here because the cases without a window skip Create(), which would otherwise
        // empty the log.
        fx.log.clear();
    }
}

TEST_F(ScrollRuler, PointerLookFollowsFocusAndEnabling) {
    auto* tape = Make(5.0);
    Create();
    EXPECT_EQ(tape->GetPointerId(), IDB_BAND_POINTER_ENABLED);
    tape->Enable(0);
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPointerId(), IDB_BAND_POINTER_DISABLED);
    tape->Enable(1);
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetPointerId(), IDB_BAND_POINTER_ENABLED);
    ::SetFocus(fx.group->HWindow);
    h::PumpUntilIdle();
    // Focus was given to the group, not to the tape; this makes sure it was passed on before the
    // look is judged.
    ASSERT_TRUE(tape->IsFocused());
    EXPECT_EQ(tape->GetPointerId(), IDB_BAND_POINTER_FOCUSED);
}

TEST_F(ScrollRuler, KeysMoveTheTapeUnderThePointer) {
    auto* tape = Make(5.0);
    Create();
    ::SetFocus(fx.group->HWindow);
    h::PumpUntilIdle();
    h::KeyDown(VK_RIGHT);
    h::PumpUntilIdle();
    // One key press is one whole position, 50 to 51, and so two pixels of tape, 100 to 102. The
    // bitmap's origin has to follow the coordinate.
    EXPECT_EQ(tape->GetPos(), 51);
    EXPECT_EQ(tape->GetCoord(), 102);
    EXPECT_EQ(tape->GetTape().GetZoomOrg(), TPoint(102, 0));
    h::KeyDown(VK_HOME);
    h::PumpUntilIdle();
    EXPECT_EQ(tape->GetTape().GetZoomOrg(), TPoint(0, 0));
    EXPECT_DOUBLE_EQ(tape->GetValue(), 0.0);
}

}  // namespace
