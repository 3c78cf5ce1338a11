// Draggable handles: the square around the position, drags through the handle's THandle with
// reports and events under the handle's id, SetPosition with and without an event, moves
// through MoveSelfTo, and the constraint of the in-line and in-rectangle handles.
#include <gtest/gtest.h>

#include "mouse_rgn_test_support.h"
#include "scenekit/drag_handle.h"
#include "scenekit/drag_handle_in_line.h"
#include "scenekit/drag_handle_in_rect.h"

namespace {

using mousetest::kChoice;
using mousetest::kSet;
using TPC = mousetest::TPCLog::TEntry;
using TEv = mousetest::TEventLog::TEntry;

class DraggableHandle : public mousetest::MouseFixture {};

TEST_F(DraggableHandle, TheSquareAroundThePosition) {
    struct Case {
        int size;
        TRect rect;
    };
    const Case cases[] = {
        {1, TRect(0, 0, 0, 0)},   {2, TRect(0, 0, 0, 0)},   {3, TRect(-1, -1, 1, 1)},
        {7, TRect(-3, -3, 3, 3)}, {8, TRect(-3, -3, 3, 3)}, {9, TRect(-4, -4, 4, 4)},
        {0, TRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        auto* handle = new TDraggableHandle(host, 6, TPoint(50, 60), c.size);
        EXPECT_EQ(handle->GetRect(), c.rect) << c.size;
        EXPECT_EQ(handle->refPoint, TPoint(50, 60));
        EXPECT_EQ(handle->GetHandle()->GetParent(), handle);
        EXPECT_EQ(handle->GetHandle()->GetId(), 6);
    }
    Open();
    auto* seven = static_cast<TDraggableHandle*>(host->GetChildren()[3]);
    ASSERT_EQ(seven->GetRect(), TRect(-3, -3, 3, 3));
    EXPECT_TRUE(seven->GetHandle()->Contains(TPoint(-3, -3)));
    EXPECT_TRUE(seven->GetHandle()->Contains(TPoint(2, 2)));
    EXPECT_FALSE(seven->GetHandle()->Contains(TPoint(3, 0)));
    EXPECT_FALSE(seven->GetHandle()->Contains(TPoint(0, -4)));
}

TEST_F(DraggableHandle, AnInLineHandleIsDraggedAlongItsSegment) {
    auto* handle = new TInLineDH(host, 6, TPoint(50, 100), TPoint(50, 100), TPoint(250, 100), 9);
    Listen(6);
    Open();
    EXPECT_EQ(host->pcRegistrar.GetControlsNum(), 1);
    Move(TPoint(52, 101));
    EXPECT_EQ(Shown(), Cursor(IDC_DRAGREADY));
    Drag(TPoint(52, 101), {TPoint(102, 131), TPoint(402, 91)});
    EXPECT_EQ(handle->refPoint, TPoint(250, 100));
    EXPECT_EQ(reports.entries,
              (std::vector<TPC>{{6, {100, 100}, 0}, {6, {250, 100}, 0}, {6, {250, 100}, 1}}));
    EXPECT_EQ(events.entries,
              (std::vector<TEv>{
                  {kChoice, {100, 100}, 6}, {kChoice, {250, 100}, 6}, {kSet, {250, 100}, 6}}));
    // The pressed point must be on the handle: one pixel beyond its square misses.
    Drag(TPoint(250 + 4, 100), {TPoint(200, 100)});
    EXPECT_EQ(handle->refPoint, TPoint(250, 100));
}

TEST_F(DraggableHandle, SetPositionMovesThroughTheConvertorAndRaisesTheGivenEvent) {
    auto* handle = new TInRectDH(host, 6, TPoint(50, 50), TRect(20, 20, 80, 80), 5);
    Listen(6);
    Open();
    handle->SetPosition(TPoint(10, 60), TEvent::evNothing);
    EXPECT_EQ(handle->refPoint, TPoint(20, 60));
    EXPECT_TRUE(events.entries.empty());
    handle->SetPosition(TPoint(90, 30), TEvent::evSet);
    EXPECT_EQ(handle->refPoint, TPoint(79, 30));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kSet, {79, 30}, 6}}));
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{6, {20, 60}, 0}, {6, {79, 30}, 1}}));
    // From the host: through the THandle's point control.
    host->pcRegistrar[0]->Set(TPoint(40, 45));
    EXPECT_EQ(handle->refPoint, TPoint(40, 45));
    EXPECT_EQ(host->pcRegistrar[0]->Get(), TPoint(40, 45));
    // A new rectangle takes the handle along, silently.
    handle->SetRect(TRect(0, 0, 30, 30));
    EXPECT_EQ(handle->refPoint, TPoint(29, 29));
    EXPECT_EQ(events.entries.size(), 2u);
}

// Records its moves and refuses the upper half.
class TLoggingHandle : public TDraggableHandle {
  public:
    using TDraggableHandle::TDraggableHandle;
    void MoveSelfTo(const TPoint& p) override {
        moves.push_back(p);
        TDraggableHandle::MoveSelfTo(p);
    }
    bool CanDragInto(const TPoint& p) const override { return p.y >= 100; }
    std::vector<TPoint> moves;
};

TEST_F(DraggableHandle, DragsGoThroughMoveSelfToAndCanDragInto) {
    auto* handle = new TLoggingHandle(host, 6, TPoint(100, 120), 7);
    Listen(6);
    Open();
    handle->moves.clear();  // the set-up's own placement
    Drag(TPoint(100, 120), {TPoint(110, 90), TPoint(130, 125)});
    EXPECT_EQ(handle->moves, (std::vector<TPoint>{TPoint(130, 125)}));
    EXPECT_EQ(handle->refPoint, TPoint(130, 125));
    EXPECT_EQ(handle->GetHandle()->IsCorrect(TPoint(0, 99)), 0);
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kChoice, {130, 125}, 6}, {kSet, {130, 125}, 6}}));
}

TEST_F(DraggableHandle, RfSetPositionIsForwardedToTheDraggingPart) {
    auto* handle = new TInLineDH(host, 6, TPoint(0, 0), TPoint(10, 10), TPoint(10, 90), 5);
    auto* driver = new mousetest::TBlock(host, 8, TPoint(0, 0), 0);
    new TEvHandler<TDraggableHandle>(host, 8, TEvent::evDefault, handle,
                                     &TDraggableHandle::RfSetPosition);
    Listen(6);
    Open();
    EXPECT_EQ(handle->refPoint, TPoint(10, 10));
    const TPoint to(50, 40);
    driver->RaiseEvent(TEvent::evChoice, TEvInfo<TPoint>(&to));
    EXPECT_EQ(handle->refPoint, TPoint(10, 40));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kChoice, {10, 40}, 6}}));
    handle->SetSecondPoint(TPoint(10, 20));
    EXPECT_EQ(handle->refPoint, TPoint(10, 20));
}

}  // namespace
