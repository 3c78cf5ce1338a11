// Mouse operating regions in general: the point convertors, the left-button rule, cursor
// ownership over and during a drag and between overlapping regions, the point-control
// interface, a drag ended by a mode change, and the checked payload of RfSetPosition.
#include <gtest/gtest.h>

#include "mouse_rgn_test_support.h"
#include "platform/msgbox_script.h"
#include "scenekit/dnd.h"
#include "scenekit/mouse_rgn_in_line_mover.h"
#include "scenekit/mouse_rgn_in_rect_mover.h"

namespace {

using mousetest::kChoice;
using mousetest::kSet;
using mousetest::TBlock;
using TPC = mousetest::TPCLog::TEntry;
using TEv = mousetest::TEventLog::TEntry;

// The nearest point is the projection onto the line, held to the segment's two ends. For the
// diagonal case (10, 0) projects halfway along (0, 0)-(10, 10), which gives (5, 5). Points past an
// end must answer that end and not a point on the extended line, and a segment of length 0 has no
// direction to project on, so any input must give its one point.
TEST(PointConvertors, InLineMoverGivesTheNearestPointOfTheSegment) {
    struct Case {
        TPoint first, second, p, expected;
    };
    const Case cases[] = {
        {{20, 50}, {120, 50}, {45, 70}, {45, 50}},    // straight down onto it
        {{20, 50}, {120, 50}, {0, 40}, {20, 50}},     // beyond the first end
        {{20, 50}, {120, 50}, {500, 10}, {120, 50}},  // beyond the second end
        {{0, 0}, {10, 10}, {10, 0}, {5, 5}},          // diagonal
        {{30, 30}, {30, 30}, {70, 5}, {30, 30}},      // a segment of length 0: its point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TInLineMover(c.first, c.second).GetNearestPoint(c.p), c.expected)
            << c.p.x << "," << c.p.y;
    }
}

// The right and bottom edges do not belong to the rectangle: for (10, 20)-(30, 40) the largest
// allowed point is (29, 39), so x = 30 comes back as 29 and y = 40 as 39. Each coordinate is
// clamped on its own, as (-5, 30) giving (10, 30) shows.
TEST(PointConvertors, InRectMoverKeepsPointsInsideTheHalfOpenRectangle) {
    const TInRectMover mover(TRect(10, 20, 30, 40));
    struct Case {
        TPoint p, expected;
    };
    const Case cases[] = {
        {{15, 25}, {15, 25}}, {{10, 20}, {10, 20}}, {{29, 39}, {29, 39}}, {{30, 25}, {29, 25}},
        {{15, 40}, {15, 39}}, {{0, 0}, {10, 20}},   {{99, 99}, {29, 39}}, {{-5, 30}, {10, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mover.GetNearestPoint(c.p), c.expected) << c.p.x << "," << c.p.y;
    }
    // The default convertor hands every point back unchanged, negative ones too, so the drags
    // below that use it are unconstrained.
    EXPECT_EQ(TMouseOperatingRgn::defPointConvertor.GetNearestPoint(TPoint(-7, 9)), TPoint(-7, 9));
}

class MouseRegions : public mousetest::MouseFixture {};

TEST_F(MouseRegions, ReadyCursorOverTheRegionBusyWhileDraggingArrowElsewhere) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    auto* dnd = new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Open();
    Move(TPoint(100, 150));
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    Move(TPoint(25, 55));
    // hasCursor names the region that owns the cursor while no button is down; active, checked
    // below, is set from the press to the release.
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dnd);
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
    Down(TPoint(25, 55));
    EXPECT_EQ(TMouseOperatingRgn::active, dnd);
    // The window that holds the block takes the mouse capture for the length of the drag, so moves
    // that leave the block still reach the region.
    EXPECT_EQ(::GetCapture(), host->GetHandle());
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGBUSY));
    Move(TPoint(35, 60));
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGBUSY));  // the busy cursor holds while moving
    Up(TPoint(35, 60));
    EXPECT_EQ(TMouseOperatingRgn::active, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    // The drag moved the block by (10, 5) to (30, 55), so the mouse at (35, 60) is still over it
    // and the ready cursor returns without another move.
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));  // released over the moved block
    Move(TPoint(200, 150));
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    EXPECT_EQ(Shown(), Arrow());
}

TEST_F(MouseRegions, OnlyTheLeftButtonStartsADrag) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    Open();
    Move(TPoint(25, 55));
    for (auto b : {mousetest::h::Button::Right, mousetest::h::Button::Middle}) {
        Down(TPoint(25, 55), b);
        EXPECT_EQ(TMouseOperatingRgn::active, nullptr);
        // Had the press started a drag, this move would shift the block by (35, 25); the unchanged
        // refPoint and the empty logs after the loop show that it did not.
        Move(TPoint(60, 80));
        Up(TPoint(60, 80), b);
        // Brings the mouse back over the block, so that the next button is also pressed on the
        // region and not beside it.
        Move(TPoint(25, 55));
    }
    EXPECT_EQ(block->refPoint, TPoint(20, 50));
    EXPECT_TRUE(reports.entries.empty());
    EXPECT_TRUE(events.entries.empty());
    // A right button released during a left drag does not end it.
    Down(TPoint(25, 55));
    Down(TPoint(25, 55), mousetest::h::Button::Right);
    Up(TPoint(25, 55), mousetest::h::Button::Right);
    // The region stays active through a foreign press and release; the left release that follows
    // is what ends the drag.
    EXPECT_NE(TMouseOperatingRgn::active, nullptr);
    Up(TPoint(25, 55));
    EXPECT_EQ(TMouseOperatingRgn::active, nullptr);
}

TEST_F(MouseRegions, OverlappingRegionsTheLaterOneShowsItsCursorAndTakesThePress) {
    auto* a = new TBlock(host, 1, TPoint(20, 20), 40);
    auto* dndA = new TDragAndDrop(a, 5, TMouseOperatingRgn::defPointConvertor);
    auto* b = new TBlock(host, 2, TPoint(40, 40), 40);
    auto* dndB = new TDragAndDrop(b, 6, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    Listen(6);
    Open();
    // The order of set-up decides which region wins in the overlap. The expectations below rest on
    // dndB being the later one, so the test stops here if that does not hold.
    ASSERT_LT(dndA->GetSetupNo(), dndB->GetSetupNo());
    Move(TPoint(25, 25));  // a alone
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dndA);
    Move(TPoint(50, 50));  // both: the later one takes over
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dndB);
    // A second move inside the overlap checks that ownership stays with the later region and does
    // not alternate between the two.
    Move(TPoint(51, 50));
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dndB);
    Move(TPoint(25, 25));
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dndA);

    Move(TPoint(50, 50));
    Down(TPoint(50, 50));
    EXPECT_EQ(TMouseOperatingRgn::active, dndB);
    Up(TPoint(55, 52));  // moves there first, then releases
    EXPECT_EQ(a->refPoint, TPoint(20, 20));
    // The block was gripped at (50, 50) while it stood at (40, 40), an offset of (10, 10) that the
    // drag keeps: the release at (55, 52) puts it at (45, 42).
    EXPECT_EQ(b->refPoint, TPoint(45, 42));
    for (const TEv& e : events.entries) {
        EXPECT_EQ(e.sourceId, 6);
    }
    // One event comes from the move that the release makes first, the other from the release
    // itself; the covered region adds none.
    EXPECT_EQ(events.entries.size(), 2u);
}

TEST_F(MouseRegions, TheCursorFollowsAnObjectThatMovesUnderAStillMouse) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    auto* dnd = new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Open();
    Move(TPoint(25, 55));
    ASSERT_EQ(TMouseOperatingRgn::hasCursor, dnd);
    // Writing refPoint directly sends no mouse message and does not pass through the region, so it
    // is the next host step that finds out who is under the mouse.
    block->refPoint = TPoint(100, 100);
    host->DoStep(1);
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    EXPECT_EQ(Shown(), Arrow());
    block->refPoint = TPoint(20, 50);
    host->DoStep(1);
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dnd);
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
}

TEST_F(MouseRegions, TheSameCursorIsSetAgainOnAnotherWindow) {
    auto* left = new TObjWindow(host, 30, TRect(0, 0, 100, 100), TPoint(0, 0));
    // Points given to Move are in host coordinates. This window starts at x = 150, so the mouse at
    // (175, 25) is at (25, 25) inside it, on the block placed at (20, 20).
    auto* right = new TObjWindow(host, 31, TRect(150, 0, 250, 100), TPoint(0, 0));
    new TDragAndDrop(new TBlock(left, 1, TPoint(20, 20)), 5, TMouseOperatingRgn::defPointConvertor);
    auto* dndRight = new TDragAndDrop(new TBlock(right, 2, TPoint(20, 20)), 6,
                                      TMouseOperatingRgn::defPointConvertor);
    Open();
    Move(TPoint(25, 25));
    ASSERT_EQ(Shown(), Cursor(IDC_DRAGREADY));
    Move(TPoint(120, 50));  // the host between the windows
    Move(TPoint(175, 25));
    // Both regions want the same cursor shape. A check that skipped setting it because the shape
    // had not changed would leave the second window without it.
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, dndRight);
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
    Down(TPoint(175, 25));
    // The capture belongs to the window the region lives in, here the child and not the host.
    EXPECT_EQ(::GetCapture(), right->GetHandle());
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGBUSY));
    Up(TPoint(180, 30));
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
}

TEST_F(MouseRegions, ProgrammaticSetReportsAnInterimChangeOnlyWhereTheRegionWorks) {
    const TMode edit(1), run(2);
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    *block >> edit;
    new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    // The mode is chosen before the host opens, so the region works from the start; in the mode
    // run, which the block was not given, it refuses to be set.
    host->SetMode(edit);
    Open();
    ASSERT_EQ(host->pcRegistrar.GetControlsNum(), 1);
    TPointControlBase* control = host->pcRegistrar[0];
    EXPECT_EQ(control->GetId(), 5);
    EXPECT_EQ(control->Get(), TPoint(20, 50));
    EXPECT_EQ(control->CanSet(), 1);
    // Any point is correct here because the default convertor changes none; a region with a
    // restricting convertor can still correct the point it is given.
    EXPECT_EQ(control->IsCorrect(TPoint(-500, 7)), 1);
    control->Set(TPoint(70, 30));
    EXPECT_EQ(block->refPoint, TPoint(70, 30));
    // The last field of a report tells an interim change (0) from a final one (1). A programmatic
    // Set reports as interim, while its single event carries both the choice and the set bit.
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{5, {70, 30}, 0}}));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kChoice | kSet, {70, 30}, 5}}));

    host->SetMode(run);
    host->DoStep(1);
    EXPECT_EQ(control->CanSet(), 0);
    // A Set on a region that does not work is dropped silently: the position stays and both logs
    // keep their one entry.
    control->Set(TPoint(10, 10));
    EXPECT_EQ(block->refPoint, TPoint(70, 30));
    EXPECT_EQ(reports.entries.size(), 1u);
    EXPECT_EQ(events.entries.size(), 1u);
}

TEST_F(MouseRegions, AModeChangeEndsTheDragWithAFinalReport) {
    const TMode edit(1), run(2);
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    *block >> edit;
    auto* dnd = new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    host->SetMode(edit);
    Open();
    Move(TPoint(25, 55));
    Down(TPoint(25, 55));
    Move(TPoint(45, 60));
    ASSERT_EQ(TMouseOperatingRgn::active, dnd);
    // The button is still down when the mode changes, so the region has to finish the drag itself
    // and give back capture and cursor.
    host->SetMode(run);
    host->DoStep(1);
    EXPECT_EQ(TMouseOperatingRgn::active, nullptr);
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Shown(), Arrow());
    // The grip at (25, 55) is (5, 5) into the block, so the move to (45, 60) gives (40, 55).
    // Ending the drag repeats that position as final, and the listener gets kSet after kChoice
    // just as after a normal release.
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{5, {40, 55}, 0}, {5, {40, 55}, 1}}));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kChoice, {40, 55}, 5}, {kSet, {40, 55}, 5}}));
    // The rest of the gesture reaches nothing.
    Move(TPoint(90, 90));
    Up(TPoint(90, 90));
    EXPECT_EQ(block->refPoint, TPoint(40, 55));
    EXPECT_EQ(reports.entries.size(), 2u);
    EXPECT_EQ(events.entries.size(), 2u);
}

TEST_F(MouseRegions, ARegionSwitchedOffGivesItsCursorBack) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Open();
    Move(TPoint(25, 55));
    ASSERT_NE(TMouseOperatingRgn::hasCursor, nullptr);
    block->EnableWork(0);
    // Switching the work off or on takes effect at once; no host step or mouse move comes between
    // the call and the check.
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    EXPECT_EQ(Shown(), Arrow());
    block->EnableWork(1);  // appears under the mouse
    EXPECT_NE(TMouseOperatingRgn::hasCursor, nullptr);
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
}

TEST_F(MouseRegions, RfSetPositionTakesAPointAndRefusesOtherPayloads) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    auto* dnd = new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    // This block of size 0 serves as a source of events with id 8 and is never pressed.
    auto* driver = new TBlock(host, 8, TPoint(0, 0), 0);
    // The handler is registered for evDefault, and both the evSet and the evChoice raised below
    // reach it.
    new TEvHandler<TMouseOperatingRgn>(host, 8, TEvent::evDefault, dnd,
                                       &TMouseOperatingRgn::RfSetPosition);
    Listen(5);
    Open();
    // The driver's event is passed on with the point.
    const TPoint to(33, 44);
    driver->RaiseEvent(TEvent::evSet, TEvInfo<TPoint>(&to));
    EXPECT_EQ(block->refPoint, to);
    // The kind of the incoming event is kept: evSet makes the report final (1) and goes out again
    // as kSet under the region's own id 5.
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{5, to, 1}}));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kSet, to, 5}}));

    platform::msgbox::Reset();
    // The answer has to be queued before the event is raised, because the box opens inside
    // RaiseEvent. IDNO declines the termination and lets the test go on.
    platform::msgbox::QueueAnswer(IDNO);
    const int wrong = 3;
    // The payload's type is checked before the region uses it, so an int leaves the position and
    // both logs as they were.
    driver->RaiseEvent(TEvent::evChoice, TEvInfo<int>(&wrong));
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_EQ(platform::msgbox::ShownBoxes()[0].text,
              "Response function gets wrong event info in ..\\SOURCE\\DRAGDROP 167\nTerminate ?");
    EXPECT_EQ(block->refPoint, to);
    EXPECT_EQ(reports.entries.size(), 1u);
    EXPECT_EQ(events.entries.size(), 1u);
    // Clears the script's state, so that nothing recorded here is counted by a later test.
    platform::msgbox::Reset();
}

}  // namespace
