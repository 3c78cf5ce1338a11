/*
 * Clicks TObjButton with the harness mouse or presses it through Set, then reads from one shared
 * log what it drew, reported and raised. The logging button adds a line for each owner draw, and
 * the fixture adds "bc" lines for reports to the host and "ev" lines for events, so the order
 * between the three can be checked. Opening the host and changing its state can draw as well, so
 * the log is emptied after such steps and before the action under test. Simulated input takes
 * effect when messages are pumped, whereas Set has done all its work when it returns.
 */
#include "scenekit/obj_button.h"

#include <gtest/gtest.h>

#include "controls_test_support.h"
#include "owl/dc.h"
#include "platform/clock.h"

namespace {

using btntest::TLog;

// Logs the item state of every drawing with the test clock's time.
class TLoggingButton : public TObjButton {
  public:
    TLoggingButton(TObjWindow* parent, int id, const TRect& rect, TLog* log)
        : TObjButton(parent, id, rect, 0, 0, nullptr), log(log) {}
    // Replaces the drawing completely: the base method is not called, so the log line is the whole
    // effect. A state of 0 stands for the released, enabled face.
    void ODADrawEntire(DRAWITEMSTRUCT& di) override {
        log->push_back("draw " + std::to_string(di.itemState) + " @" +
                       std::to_string(platform::NowMs()));
    }
    // Borrowed from the fixture; the button writes to it but does not delete it.
    TLog* log;
};

class ObjButton : public ::testing::Test, public btntest::TControlsFixture {
  protected:
    // Listens before the host opens and clears the log afterwards, so a test starts with an empty
    // log and an open window.
    TLoggingButton* Make(int id = 5) {
        auto* b = new TLoggingButton(host, id, TRect(10, 10, 60, 30), &log);
        Listen(id);
        OpenHost();
        log.clear();
        return b;
    }
};

TEST_F(ObjButton, WindowIsOnePixelLargerOnEverySide) {
    TLoggingButton* b = Make();
    TRect r;
    ::GetWindowRect(b->GetHandle(), &r);
    POINT origin{0, 0};
    ::ClientToScreen(host->GetHandle(), &origin);
    // GetWindowRect answers in screen coordinates, so the host's client origin is subtracted
    // first. The given (10, 10)-(60, 30) then shows as (9, 9)-(61, 31).
    EXPECT_EQ(TRect(r).OffsetBy(-origin.x, -origin.y), TRect(9, 9, 61, 31));
    EXPECT_TRUE(b->GetStyle() & WS_CLIPSIBLINGS);
}

TEST_F(ObjButton, MouseOverTheButtonShowsItsOwnHint) {
    objtest::TTestStrings hints{{{4100, "Starts the run"}}};
    auto* b = new TLoggingButton(host, 5, TRect(10, 10, 60, 30), &log);
    // The hint is given before the host opens, which is why this test does not use Make.
    b->SetHint(4100);
    OpenHost();
    platform::harness::MouseMove(b->GetHandle(), {5, 5});
    platform::harness::PumpUntilIdle();
    ASSERT_FALSE(hintLog.hints.empty());
    EXPECT_EQ(hintLog.hints.back(), "Starts the run");
}

TEST_F(ObjButton, UserClickReportsToTheHostThenRaisesDefault) {
    TLoggingButton* b = Make();
    platform::harness::Click(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    TLog reports;
    for (const auto& line : log) {
        if (line.rfind("draw", 0) != 0) {
            reports.push_back(line);
        }
    }
    // Drawings are filtered out because their number does not matter here; what counts is one
    // report to the host followed by one event.
    EXPECT_EQ(reports, (TLog{"bc 5 0 1", "ev " + std::to_string(TEvent::evDefault.Bits())}));
}

TEST_F(ObjButton, DoubleClickOrTwoQuickClicksAreTwoClicks) {
    // A push button takes the second press of a double click as a press; each click reports
    // once.
    TLoggingButton* b = Make();
    const std::string ev = "ev " + std::to_string(TEvent::evDefault.Bits());
    const TLog twice{"bc 5 0 1", ev, "bc 5 0 1", ev};
    const auto reports = [&] {
        TLog r;
        for (const auto& line : log) {
            if (line.rfind("draw", 0) != 0) {
                r.push_back(line);
            }
        }
        // Emptied after reading, so that the second call sees the later clicks alone.
        log.clear();
        return r;
    };
    platform::harness::DoubleClick(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(reports(), twice);
    // Lets enough time pass that the next click is not taken together with the double click before
    // it.
    platform::harness::AdvanceTime(1000);
    platform::harness::Click(b->GetHandle(), {20, 10});
    platform::harness::Click(b->GetHandle(), {20, 10});
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(reports(), twice);
}

TEST_F(ObjButton, ProgramPressShowsThePressedFaceForTheWholeDelayWithoutReport) {
    TLoggingButton* b = Make();
    const std::uint32_t start = platform::NowMs();
    b->Set(1);
    // Nothing is pumped after Set, so the pressed face, the released face and the event all come
    // from inside the call. There is no "bc" line, as the host is not told of its own press.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "draw " + std::to_string(ODS_SELECTED) + " @" + std::to_string(start));
    // Released only once the delay has passed on the (frozen) test clock.
    const std::uint32_t released = std::stoul(log[1].substr(log[1].find('@') + 1));
    EXPECT_EQ(log[1].substr(0, 7), "draw 0 ");
    EXPECT_GE(released - start, TObjButton::pressMs);
    EXPECT_EQ(log[2], "ev " + std::to_string(TEvent::evDefault.Bits()));
}

TEST_F(ObjButton, ProgramPressIsRefusedForZeroDisabledOrNotWorking) {
    TLoggingButton* b = Make();
    b->Set(0);
    EXPECT_TRUE(log.empty());
    b->EnableWindow(false);
    // Disabling may repaint the button; that drawing is pumped through and cleared so that it is
    // not mistaken for a press.
    platform::harness::PumpUntilIdle();
    log.clear();
    b->Set(1);
    EXPECT_TRUE(log.empty());
    b->EnableWindow(true);
    b->EnableWork(0);
    platform::harness::PumpUntilIdle();
    log.clear();
    EXPECT_EQ(b->CanSet(), 0);
    b->Set(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjButton, PaintPassesTheDisabledStateToTheOwnerDraw) {
    TLoggingButton* b = Make();
    b->EnableWindow(false);
    platform::harness::PumpUntilIdle();
    log.clear();
    TClientDC dc(b->GetHandle());
    TRect none;
    b->Paint(dc, false, none);
    ASSERT_EQ(log.size(), 1u);
    // The search starts at 5, behind "draw ", and finds the space before the time: "draw 4 @120"
    // is cut to "draw 4".
    EXPECT_EQ(log.back().substr(0, log.back().find(' ', 5)),
              "draw " + std::to_string(ODS_DISABLED));
}

}  // namespace
