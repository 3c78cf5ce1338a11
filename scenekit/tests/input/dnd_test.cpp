// Drag and drop: an object dragged along a segment and inside a rectangle, reported as interim
// PCChanged/evChoice while moving and once final with evSet at the release; the object put on
// an allowed point at set-up and when the constraint changes; a drag refused by CanDragInto.
#include <gtest/gtest.h>

#include "mouse_rgn_test_support.h"
#include "scenekit/dnd.h"
#include "scenekit/dnd_in_line.h"
#include "scenekit/dnd_in_rect.h"

namespace {

using mousetest::kChoice;
using mousetest::kSet;
using mousetest::TBlock;
using TPC = mousetest::TPCLog::TEntry;
using TEv = mousetest::TEventLog::TEntry;

class DragAndDrop : public mousetest::MouseFixture {
  protected:
    // The reports and events a drag through the positions gives: interim at each, then final
    // at the last.
    void ExpectDragReports(int id, const std::vector<TPoint>& positions) {
        std::vector<TPC> pc;
        std::vector<TEv> ev;
        for (const TPoint& p : positions) {
            pc.push_back({id, p, 0});
            ev.push_back({kChoice, p, id});
        }
        pc.push_back({id, positions.back(), 1});
        ev.push_back({kSet, positions.back(), id});
        EXPECT_EQ(reports.entries, pc);
        EXPECT_EQ(events.entries, ev);
    }
};

TEST_F(DragAndDrop, AlongAHorizontalSegmentOnlyAlongIt) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    new TInLineDND(block, 5, TPoint(20, 50), TPoint(120, 50), 0);
    Listen(5);
    Open();
    Drag(TPoint(25, 55), {TPoint(45, 70), TPoint(80, 40), TPoint(290, 55)});
    EXPECT_EQ(block->refPoint, TPoint(120, 50));
    ExpectDragReports(5, {TPoint(40, 50), TPoint(75, 50), TPoint(120, 50)});
    // Released away from the object: the drag is over and the arrow is back.
    EXPECT_EQ(TMouseOperatingRgn::active, nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Shown(), Arrow());
}

TEST_F(DragAndDrop, InsideARectangleClampedToItsLastRowAndColumn) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    new TInRectDND(block, 5, TRect(10, 10, 100, 80));
    Listen(5);
    Open();
    Drag(TPoint(25, 55), {TPoint(30, 57), TPoint(5, 5), TPoint(200, 200), TPoint(60, 60)});
    EXPECT_EQ(block->refPoint, TPoint(55, 55));
    ExpectDragReports(5, {TPoint(25, 52), TPoint(10, 10), TPoint(99, 79), TPoint(55, 55)});
}

TEST_F(DragAndDrop, TheMousePositionIsTheDraggedObjectsOwnCoordinates) {
    // The object is nested and the window has an origin of its own: the drag follows the
    // mouse's travel all the same.
    auto* win = new TObjWindow(host, 30, TRect(40, 30, 240, 180), TPoint(5, 7));
    auto* group = new TBlock(win, 2, TPoint(10, 10), 100);
    auto* block = new TBlock(group, 1, TPoint(20, 20));
    new TDragAndDrop(block, 5, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    Open();
    const TPoint grab(40 + 5 + 10 + 20 + 3, 30 + 7 + 10 + 20 + 4);  // host client coordinates
    Drag(grab, {grab + TSize(7, -2), grab + TSize(30, 25)});
    EXPECT_EQ(block->refPoint, TPoint(50, 45));
    ExpectDragReports(5, {TPoint(27, 18), TPoint(50, 45)});
}

TEST_F(DragAndDrop, TheObjectStartsOnAnAllowedPointAndFollowsAChangedConstraint) {
    auto* onLine = new TBlock(host, 1, TPoint(20, 70));
    auto* line = new TInLineDND(onLine, 5, TPoint(20, 50), TPoint(120, 50));
    auto* inRect = new TBlock(host, 2, TPoint(0, 0));
    auto* rect = new TInRectDND(inRect, 6, TRect(150, 100, 200, 150));
    Listen(5);
    Listen(6);
    Open();
    EXPECT_EQ(onLine->refPoint, TPoint(20, 50));
    EXPECT_EQ(inRect->refPoint, TPoint(150, 100));

    line->SetFirstPoint(TPoint(60, 10));
    EXPECT_EQ(onLine->refPoint, TPoint(60, 10));
    line->SetSecondPoint(TPoint(60, 90));
    EXPECT_EQ(onLine->refPoint, TPoint(60, 10));
    line->SetFirstPoint(TPoint(60, 40));
    EXPECT_EQ(onLine->refPoint, TPoint(60, 40));
    rect->SetRect(TRect(0, 0, 30, 30));
    EXPECT_EQ(inRect->refPoint, TPoint(29, 29));
    // The constraint is the program's: nothing is reported.
    EXPECT_TRUE(reports.entries.empty());
    EXPECT_TRUE(events.entries.empty());
}

// Refuses every position right of x = 60.
class TFencedDND : public TDragAndDrop {
  public:
    using TDragAndDrop::TDragAndDrop;
    bool CanDragInto(const TPoint& p) const override { return p.x <= 60; }
};

TEST_F(DragAndDrop, APositionThatCannotBeDraggedIntoIsSkipped) {
    auto* block = new TBlock(host, 1, TPoint(20, 50));
    auto* dnd = new TFencedDND(block, 5, TMouseOperatingRgn::defPointConvertor);
    Listen(5);
    Open();
    EXPECT_EQ(dnd->IsCorrect(TPoint(60, 0)), 1);
    EXPECT_EQ(dnd->IsCorrect(TPoint(61, 0)), 0);
    Drag(TPoint(25, 55), {TPoint(55, 55), TPoint(95, 65), TPoint(40, 60)});
    EXPECT_EQ(block->refPoint, TPoint(35, 55));
    ExpectDragReports(5, {TPoint(50, 50), TPoint(35, 55)});
}

}  // namespace
