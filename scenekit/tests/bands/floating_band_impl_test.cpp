// The band body: layout of its three controls, and the tape, slider, arrow buttons and keys
// all moving together and reporting through the body's own hooks.
#include "scenekit/floating_band_impl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ctl_base_test_support.h"
#include "scenekit/fraction.h"
#include "scenekit/input_box.h"
#include "scenekit/ruler_horizontal.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

class TProbeBody : public TFloatingBandImpl {
  public:
    TProbeBody(TWindow* parent, THRuler* ruler, double value, TLog& log)
        : TFloatingBandImpl(parent, TRect(10, 10, 310, 20), 60, value, ruler), log(log) {}
    // The position is read from the tape inside the hook, so an entry also proves that the tape
    // had already moved when the body reported.
    void EventMove() override { log.push_back("move " + std::to_string(tape->GetPos())); }
    void EventStop() override { log.push_back("stop " + std::to_string(tape->GetPos())); }
    // This is a reference to the fixture's log, so that log has to outlive the body.
    TLog& log;
};

class FloatingBandImpl : public ::testing::Test {
  protected:
    // A ruler from 0 to 10 in steps of 0.5 at 4 pixels.
    void SetUp() override {
        // Steps of 0.5 from 0 to 10 give positions 0 to 20, and the start value 2.5 below is
        // position 5.
        ruler = std::make_unique<THRuler>(0.0, 10.0, 0.5, TFraction(4, 1), 16);
        body = new TProbeBody(fx.frame.get(), ruler.get(), 2.5, fx.log);
        body->Create();
        h::PumpUntilIdle();
        // Entries from creation are removed, so the logs compared later hold only the test's own
        // events.
        fx.log.clear();
    }
    // Positions of the three controls agree; the box shows the tape's value.
    void ExpectInStep(int pos) {
        EXPECT_EQ(body->GetTape()->GetPos(), pos);
        EXPECT_EQ(body->GetSlider()->GetPos(), pos);
        // The box holds a value, not a position, so the ruler converts: position 7 has to show as
        // 3.5.
        EXPECT_DOUBLE_EQ(body->GetBox()->GetValue(), ruler->ValueFromPos(pos));
    }

    ctltest::TCtlFixture fx;
    std::unique_ptr<THRuler> ruler;
    TProbeBody* body = nullptr;
};

TEST_F(FloatingBandImpl, BoxAtTheLeftTapeAboveTheSliderAtTheRight) {
    EXPECT_EQ(body->GetItemCount(), 3);
    EXPECT_EQ(body->GetItem(0), body->GetTape());
    EXPECT_EQ(body->GetItem(1), body->GetSlider());
    EXPECT_EQ(body->GetItem(2), body->GetBox());
    // The height of 10 asked for is not kept: tape 18, gap 2 and slider 12 make 32. The width
    // stays at 310 - 10 = 300.
    EXPECT_EQ(body->GetClientRect(), TRect(0, 0, 300, 32));
    const TCtlBase* tape = body->GetTape();
    const TCtlBase* slider = body->GetSlider();
    const TCtlBase* box = body->GetBox();
    // The tape starts at 62: the box takes the 60 passed to the constructor and a gap of 2
    // follows. The slider has the same left and right edges.
    EXPECT_EQ(
        TRect(tape->Attr.X, tape->Attr.Y, tape->Attr.X + tape->Attr.W, tape->Attr.Y + tape->Attr.H),
        TRect(62, 0, 300, 18));
    EXPECT_EQ(TRect(slider->Attr.X, slider->Attr.Y, slider->Attr.X + slider->Attr.W,
                    slider->Attr.Y + slider->Attr.H),
              TRect(62, 20, 300, 32));
    EXPECT_EQ(TRect(box->Attr.X, box->Attr.Y, box->Attr.X + box->Attr.W, box->Attr.Y + box->Attr.H),
              TRect(0, 0, 60, 32));
    // The start value 2.5 divided by the step 0.5 gives position 5.
    ExpectInStep(5);
}

TEST_F(FloatingBandImpl, IncrementButtonMovesAllThreeWithOneMoveAndAStopAtRelease) {
    HWND inc = body->GetSlider()->GetIncButton()->HWindow;
    h::MouseDown(inc, {5, 5});
    h::PumpUntilIdle();
    ExpectInStep(6);
    // The move is reported while the button is still down. Checking before the release shows that
    // no stop comes early.
    EXPECT_EQ(fx.log, (TLog{"move 6"}));
    h::MouseUp(inc, {5, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"move 6", "stop 6"}));
}

TEST_F(FloatingBandImpl, DraggingTheTapeMovesTheSliderAndTheBox) {
    HWND tape = body->GetTape()->HWindow;
    h::MouseDown(tape, {100, 5});
    h::MouseMove(tape, {92, 5});  // 8 pixels left: two positions up
    h::PumpUntilIdle();
    ExpectInStep(7);
    h::MouseUp(tape, {92, 5});
    h::PumpUntilIdle();
    // The log can also hold entries of other kinds, so only the moves and stops are picked out for
    // comparison.
    TLog events;
    for (const auto& s : fx.log) {
        // Searching backwards from index 0 can match only at the start, so this tests for a
        // prefix.
        if (s.rfind("move", 0) == 0 || s.rfind("stop", 0) == 0) {
            events.push_back(s);
        }
    }
    // A drag over two positions is reported as one move straight to 7, with no entry for 6.
    EXPECT_EQ(events, (TLog{"move 7", "stop 7"}));
}

TEST_F(FloatingBandImpl, KeysReachTheSliderOnly) {
    ::SetFocus(body->HWindow);
    h::PumpUntilIdle();
    struct Case {
        UINT vk;
        int pos;
    };
    // The cases build on each other: Right goes from 5 to 6, End jumps to 20, and Home returns
    // from there to 0.
    for (const Case& c : {Case{VK_RIGHT, 6}, Case{VK_END, 20}, Case{VK_HOME, 0}}) {
        SCOPED_TRACE(c.vk);
        fx.log.clear();
        h::KeyDown(c.vk);
        h::KeyUp(c.vk);
        h::PumpUntilIdle();
        ExpectInStep(c.pos);
        // One move and one stop: the tape does not take the key as well.
        EXPECT_EQ(fx.log, (TLog{"move " + std::to_string(c.pos), "stop " + std::to_string(c.pos)}));
    }
    // Home was the last key, so the tape ends at the ruler's lowest value.
    EXPECT_DOUBLE_EQ(body->GetTape()->GetValue(), 0.0);
}

TEST_F(FloatingBandImpl, SetRangeNarrowsTapeAndSliderTogether) {
    body->SetRange(1.0, 2.0);
    // Divided by the step 0.5, the limits 1.0 and 2.0 become positions 2 and 4.
    EXPECT_EQ(body->GetTape()->GetPosRange(), TRange<int>(2, 4));
    EXPECT_EQ(body->GetSlider()->GetPosRange(), TRange<int>(2, 4));
    // Position 5 lies above the new range, so all three controls are pulled down to 4, which is
    // the value 2.0.
    ExpectInStep(4);
    body->SetRange(-50.0, 50.0);
    // A range wider than the ruler is cut to what the ruler covers, positions 0 to 20.
    EXPECT_EQ(body->GetSlider()->GetPosRange(), TRange<int>(0, 20));
}

TEST_F(FloatingBandImpl, ValueTextsAreBoundedWhateverTheValue) {
    EXPECT_EQ(body->GetValueString(2.5), "V: 2.5");
    // Written out in full, 1e300 alone would need 301 digits. Infinity and a value that is not a
    // number take the same path.
    for (double v : {1e24, -1e30, 1e300, -HUGE_VAL, std::nan("")}) {
        SCOPED_TRACE(v);
        // The bound applies to the whole text, prefix included.
        EXPECT_LE(body->GetValueString(v).size(), 31u);
    }
}

}  // namespace
