// Line controls: keys, positions, events and drags, driven through the group's window.
#include <gtest/gtest.h>

#include "ctl_base_test_support.h"

namespace {

using ctltest::TLog;
namespace h = platform::harness;

// The fixture adds nothing of its own: each test makes its line through fx.OneLine, which starts
// it at the given position in a range of 0 to 10 and logs its calls.
class LineCtl : public ::testing::Test {
  protected:
    ctltest::TCtlFixture fx;
};

TEST_F(LineCtl, KeysMoveClampAndReportThroughTheFocusedGroup) {
    auto* line = fx.OneLine(3);
    ::SetFocus(fx.group->HWindow);
    h::PumpUntilIdle();
    // Keys go to the group's window and are passed on to the focused line, so the table below
    // means nothing unless this holds.
    ASSERT_TRUE(line->IsFocused());
    fx.log.clear();

    struct Case {
        UINT vk;
        bool down;
        int pos;
        TLog log;
    };
    // The rows run in order and each starts where the one before ended. The second Page Down finds
    // the line already at 0 and logs nothing. Letting go of a movement key reports a stop, while
    // Shift and 'A' report neither event.
    const Case cases[] = {
        {VK_NEXT, true, 0, {"line: move 0"}},
        {VK_NEXT, true, 0, {}},
        {VK_END, true, 10, {"line: move 10"}},
        {VK_END, false, 10, {"line: stop 10"}},
        {VK_SHIFT, true, 10, {}},
        {VK_SHIFT, false, 10, {}},
        {VK_HOME, true, 0, {"line: move 0"}},
        {VK_UP, true, 1, {"line: move 1"}},
        {VK_RIGHT, true, 2, {"line: move 2"}},
        {VK_LEFT, true, 1, {"line: move 1"}},
        {VK_DOWN, true, 0, {"line: move 0"}},
        {VK_PRIOR, true, 10, {"line: move 10"}},
        {VK_DOWN, false, 10, {"line: stop 10"}},
        {'A', true, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vk " << c.vk << (c.down ? " down" : " up"));
        if (c.down) {
            h::KeyDown(c.vk);
        } else {
            h::KeyUp(c.vk);
        }
        h::PumpUntilIdle();
        EXPECT_EQ(line->GetPos(), c.pos);
        // Draw and other entries are filtered out, so a row pins just the move and stop events.
        TLog events;
        for (const auto& s : fx.log) {
            if (s.find("move") != std::string::npos || s.find("stop") != std::string::npos) {
                events.push_back(s);
            }
        }
        EXPECT_EQ(events, c.log);
        fx.log.clear();
    }
}

TEST_F(LineCtl, SetPosDrawsOnlyOnChangeAndNeverRaisesEvents) {
    auto* line = fx.OneLine(3);
    EXPECT_EQ(line->SetPos(3), 3);
    EXPECT_TRUE(fx.log.empty());
    // 42 is clamped to 10, and the return value is the position in force, not the one asked for.
    EXPECT_EQ(line->SetPos(42), 10);
    EXPECT_EQ(fx.log, (TLog{"line: draw 10"}));
    fx.log.clear();
    // The line is already at 10, so even the variant with events neither draws nor reports.
    line->SetPosWithEvent(10);
    EXPECT_TRUE(fx.log.empty());
    line->SetPosWithEvent(-5);
    // The new position is drawn before the move event is raised.
    EXPECT_EQ(fx.log, (TLog{"line: draw 0", "line: move 0"}));
}

TEST_F(LineCtl, ADragBlocksSetPosAndKeysUntilTheRelease) {
    auto* line = fx.OneLine(3);
    h::MouseDown(line->HWindow, {20, 5});
    h::PumpUntilIdle();
    ASSERT_TRUE(line->IsDragging());
    EXPECT_EQ(::GetFocus(), fx.group->HWindow);
    EXPECT_FALSE(fx.group->KeysEnabled());
    EXPECT_EQ(::GetCapture(), line->HWindow);
    fx.log.clear();

    // During a drag the call is refused and returns the unchanged 3.
    EXPECT_EQ(line->SetPos(7), 3);
    h::KeyDown(VK_END);
    h::PumpUntilIdle();
    EXPECT_EQ(line->GetPos(), 3);
    EXPECT_TRUE(fx.log.empty()) << fx.log.front();

    h::MouseMove(line->HWindow, {30, 6});
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"line: drag 30,6"}));
    fx.log.clear();
    // A drag entry at the release point is tolerated and erased before the comparison; what is
    // pinned is that "up" comes before "stop".
    h::MouseUp(line->HWindow, {30, 6});
    h::PumpUntilIdle();
    // The release snaps the picture back to the position (unchanged: nothing drawn).
    std::erase(fx.log, "line: drag 30,6");
    EXPECT_EQ(fx.log, (TLog{"line: up 30,6", "line: stop 3"}));
    EXPECT_FALSE(line->IsDragging());
    EXPECT_TRUE(fx.group->KeysEnabled());
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(LineCtl, SetPosWithEventEndsADragFirst) {
    auto* line = fx.OneLine(3);
    h::MouseDown(line->HWindow, {20, 5});
    h::PumpUntilIdle();
    fx.log.clear();
    line->SetPosWithEvent(8);
    // The open drag is finished at its last point, 20,5, and stopped at the old position 3 before
    // 8 is drawn and reported. There is no pumping in between, so it all happens within the call.
    EXPECT_EQ(fx.log, (TLog{"line: up 20,5", "line: stop 3", "line: draw 8", "line: move 8"}));
    EXPECT_TRUE(fx.group->KeysEnabled());
}

TEST_F(LineCtl, LosingTheFocusOrBeingDisabledEndsADragAtTheLastPoint) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disabled" : "focus lost");
        auto* line = fx.OneLine(3);
        h::MouseDown(line->HWindow, {20, 5});
        // Moves the last known point from 20,5 to 25,7. Neither ending brings a mouse position
        // with it, so the "up" entry must use this one.
        h::MouseMove(line->HWindow, {25, 7});
        h::PumpUntilIdle();
        fx.log.clear();
        if (disable) {
            fx.group->EnableWindow(false);
        } else {
            ::SetFocus(fx.frame->HWindow);
        }
        h::PumpUntilIdle();
        ASSERT_FALSE(line->IsDragging());
        TLog ups;
        // rfind with start 0 tests for a prefix, which leaves out the draw and focus entries that
        // differ between the two cases.
        for (const auto& s : fx.log) {
            if (s.rfind("line: up", 0) == 0 || s.rfind("line: stop", 0) == 0) {
                ups.push_back(s);
            }
        }
        EXPECT_EQ(ups, (TLog{"line: up 25,7", "line: stop 3"}));
        EXPECT_TRUE(fx.group->KeysEnabled());
        // Each pass makes its own group, so this one is taken down, window first and then object,
        // before the next is built.
        fx.group->Destroy();
        delete fx.group;
    }
}

TEST_F(LineCtl, ADoubleClickActsAsASecondButtonDown) {
    auto* line = fx.OneLine(3);
    h::DoubleClick(line->HWindow, {12, 4});
    h::PumpUntilIdle();
    TLog downs;
    for (const auto& s : fx.log) {
        if (s.rfind("line: down", 0) == 0) {
            downs.push_back(s);
        }
    }
    // The second press of a double click arrives as a different message, yet it must reach the
    // line as a plain button down at the same point.
    EXPECT_EQ(downs, (TLog{"line: down 12,4", "line: down 12,4"}));
}

}  // namespace
