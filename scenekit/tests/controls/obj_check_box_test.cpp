/*
 * Checks the two-state switch on a real host window: its start state, user clicks, changes made by
 * the program, refusals and the bitmaps shared between boxes. A test makes its boxes first, each
 * with a listener on its id, and then opens the host, which empties the log. What follows is
 * compared with that log, where a "bc" entry with id and state comes before an "ev" entry with
 * event bits and value. The button style is a shared static, so the fixture restores it after each
 * test.
 */
#include "scenekit/obj_check_box.h"

#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "hostlink/display_settings.h"
#include "scenekit/obj_button.h"

namespace {

using btntest::TLog;

// User clicks are reported with the default event, so its bits, as decimal text, form part of the
// expected log lines.
const std::string allBits = std::to_string(TEvent::evDefault.Bits());

class ObjCheckBox : public ::testing::Test, public btntest::TControlsFixture {
  protected:
    ~ObjCheckBox() override { TButtonStyle::style = savedStyle; }

    // The row follows from id % 5, so 7 lands at y = 70 and 8 at y = 100; ids that differ by a
    // multiple of 5 would share a place. Boxes have to be made before Open.
    TObjCheckBox* Make(int id, int initial = 0, TEvent mask = TEvent::evDefault) {
        auto* box = new TObjCheckBox(
            host, id, TRect(10, 10 + 30 * (id % 5), 150, 40 + 30 * (id % 5)), 0, initial, nullptr);
        Listen(id, mask);
        return box;
    }
    void Open() {
        OpenHost();
        log.clear();
    }

    std::int16_t savedStyle = TButtonStyle::style;
};

TEST_F(ObjCheckBox, SwitchWindowIsTwentyPixelsHighAndStartsInItsInitialState) {
    TObjCheckBox* off = Make(7);
    TObjCheckBox* on = Make(8, 1);
    Open();
    // Make asks for a height of 30, so this shows the control choosing its own height.
    EXPECT_EQ(off->GetClientRect().Height(), TObjSwitchBase::windowHeight);
    EXPECT_EQ(off->Get(), 0);
    EXPECT_EQ(on->Get(), 1);
    // The initial state counts as already reported, although no event was raised for it.
    EXPECT_EQ(on->GetLastReported(), 1);
    EXPECT_EQ(off->GetStyle() & 0x00031000u, 0x00031000u);
    EXPECT_EQ(off->GetStyle() & BS_TYPEMASK, DWORD(BS_AUTOCHECKBOX));
}

TEST_F(ObjCheckBox, UserClickReportsTheNewStateToEveryHandlerWhateverItsMask) {
    // The handler asks for evSet alone, yet the click below must reach it carrying all the default
    // bits.
    TObjCheckBox* box = Make(7, 0, TEvent::evSet);
    Open();
    platform::harness::Click(box->GetHandle(), {5, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(box->Get(), 1);
    EXPECT_EQ(log, (TLog{"bc 7 1 1", "ev " + allBits + " = 1"}));
    log.clear();
    platform::harness::AdvanceTime(1000);  // not a double click
    platform::harness::Click(box->GetHandle(), {5, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(log, (TLog{"bc 7 0 1", "ev " + allBits + " = 0"}));
}

TEST_F(ObjCheckBox, SecondClickOfADoubleClickChangesAndReportsNothing) {
    TObjCheckBox* box = Make(7);
    Open();
    platform::harness::DoubleClick(box->GetHandle(), {5, 10});
    platform::harness::PumpUntilIdle();
    // If the second click counted, the box would be back at 0 with a second pair of entries in the
    // log.
    EXPECT_EQ(box->Get(), 1);
    EXPECT_EQ(log, (TLog{"bc 7 1 1", "ev " + allBits + " = 1"}));
}

TEST_F(ObjCheckBox, ProgramChangesReportWithTheirEventEvenWhenTheStateStays) {
    TObjCheckBox* box = Make(7);
    Open();
    box->Set(1);
    EXPECT_EQ(box->Get(), 1);
    // Setting the state it already has is still reported, so listeners must cope with repeats. Set
    // carries event bits 1, and SetState passes on the event it is given, here bits 2.
    box->Set(1);
    EXPECT_EQ(box->Get(), 1);
    const int zero = 0;
    const TEvInfo<int> info(&zero);
    box->SetState(0, TEvent::evChoice);
    EXPECT_EQ(log, (TLog{"bc 7 1 1", "ev 1 = 1", "bc 7 1 1", "ev 1 = 1", "bc 7 0 1", "ev 2 = 0"}));
}

TEST_F(ObjCheckBox, SetIsRefusedWhenDisabledOrNotWorking) {
    TObjCheckBox* box = Make(7);
    Open();
    box->EnableWindow(false);
    box->Set(1);
    EXPECT_EQ(box->Get(), 0);
    // The window is enabled again first, so that the second refusal can come from EnableWork(0)
    // alone.
    box->EnableWindow(true);
    box->EnableWork(0);
    platform::harness::PumpUntilIdle();
    box->Set(1);
    EXPECT_EQ(box->Get(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjCheckBox, SharedBitmapsFollowTheStyleOfTheFirstBoxAndDieWithTheLast) {
    for (int style : {1, 0}) {
        SCOPED_TRACE(style);
        // Must be set before the first box, whose constructor creates the bitmaps for the style in
        // force. Later boxes share them whatever they are.
        TButtonStyle::style = std::int16_t(style);
        // A fixture of its own lets the test destroy the host and its boxes midway and look at the
        // statics afterwards.
        auto fixture = std::make_unique<btntest::TControlsFixture>();
        auto* a = new TObjCheckBox(fixture->host, 7, TRect(10, 10, 150, 30), 0, 0, nullptr);
        TBmp* checkedOfFirst = TObjCheckBox::checkedCB;
        auto* b = new TObjCheckBox(fixture->host, 8, TRect(10, 40, 150, 60), 0, 0, nullptr);
        // The host is not open yet, so the references are taken by the constructors and not by
        // window creation.
        EXPECT_EQ(TObjCheckBox::refCount.Refs(), 2);
        EXPECT_EQ(TObjCheckBox::checkedCB, checkedOfFirst);
        EXPECT_FALSE(TObjCheckBox::refCount.IsLocked());
        if (style) {
            EXPECT_NE(TObjCheckBox::grChkCB, TObjCheckBox::selChkCB);
            EXPECT_NE(TObjCheckBox::grUnchkCB, TObjCheckBox::selUnchkCB);
        } else {
            // With style 0 the grey and selected pointers name the same bitmap, so the clean-up
            // has to free it once, not once per pointer.
            EXPECT_EQ(TObjCheckBox::grChkCB, TObjCheckBox::selChkCB);
            EXPECT_EQ(TObjCheckBox::grUnchkCB, TObjCheckBox::selUnchkCB);
        }
        (void)a;
        (void)b;
        fixture->OpenHost();
        // The style changing meanwhile must not change what is freed.
        TButtonStyle::style = std::int16_t(1 - style);
        fixture.reset();
        EXPECT_EQ(TObjCheckBox::refCount.Refs(), 0);
        EXPECT_EQ(TObjCheckBox::checkedCB, nullptr);
        EXPECT_EQ(TObjCheckBox::grUnchkCB, nullptr);
    }
}

TEST_F(ObjCheckBox, ResponseFunctionTakesTheValueAndEventOfTheInformation) {
    TObjCheckBox* box = Make(7);
    Open();
    const int one = 1;
    // The information holds a pointer to the value, so the variable has to live until the call
    // returns.
    TEvInfo<int> info(&one);
    // The event is stamped by a raise; a direct call carries the default event.
    box->RfSetState(&info);
    EXPECT_EQ(box->Get(), 1);
    EXPECT_EQ(log, (TLog{"bc 7 1 1", "ev " + allBits + " = 1"}));
}

}  // namespace

namespace {

// Switches and buttons paint themselves as windows and have no object window: a step of the
// host passes over them.
TEST_F(ObjCheckBox, SteppingTheHostPassesOverSwitchesAndButtons) {
    // Starting checked makes a change visible: a step that reset the box would turn the final 1
    // into 0.
    TObjCheckBox* box = Make(7, 1);
    new TObjButton(host, 9, TRect(10, 150, 90, 175), 0, 0, nullptr);
    Open();
    EXPECT_NO_THROW(host->DoStep(1));
    EXPECT_NO_THROW(host->DoStep(1));
    EXPECT_EQ(box->Get(), 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
