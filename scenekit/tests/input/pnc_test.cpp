// Point and click: the hot point jumps to a click inside the rectangle and follows the mouse
// while the button is down, clamped to the rectangle; clicks outside do nothing; the hot point
// starts on an allowed point; a convertor that answers a disallowed point is refused.
#include <gtest/gtest.h>

#include "classlib/checks.h"
#include "mouse_rgn_test_support.h"
#include "scenekit/pnc.h"
#include "scenekit/pnc_rect.h"

namespace {

using mousetest::kChoice;
using mousetest::kSet;
using TPC = mousetest::TPCLog::TEntry;
using TEv = mousetest::TEventLog::TEntry;

class PointAndClick : public mousetest::MouseFixture {};

TEST_F(PointAndClick, AClickOutsideDoesNothingInsideTheHotPointJumpsAndFollows) {
    auto* pnc = new TRectPNC(host, 9, TPoint(50, 50), TRect(40, 40, 100, 90));
    Listen(9);
    Open();
    EXPECT_EQ(pnc->GetRoughRect(), TRect(0, 0, 0, 0));
    Move(TPoint(20, 20));
    EXPECT_EQ(TMouseOperatingRgn::hasCursor, nullptr);
    Drag(TPoint(20, 20), {TPoint(60, 60)});
    EXPECT_EQ(pnc->GetPosition(), TPoint(50, 50));
    EXPECT_TRUE(reports.entries.empty());
    EXPECT_TRUE(events.entries.empty());

    Move(TPoint(60, 70));
    EXPECT_EQ(Shown(), Cursor(IDC_POINTREADY));
    Down(TPoint(60, 70));
    EXPECT_EQ(pnc->GetPosition(), TPoint(60, 70));
    EXPECT_EQ(Shown(), Cursor(IDC_POINTBUSY));
    Move(TPoint(75, 45));
    EXPECT_EQ(pnc->GetPosition(), TPoint(75, 45));
    Move(TPoint(150, 5));  // outside: kept on the rectangle's last column, first row
    EXPECT_EQ(pnc->GetPosition(), TPoint(99, 40));
    EXPECT_EQ(Shown(), Cursor(IDC_POINTBUSY));
    Up(TPoint(150, 5));
    EXPECT_EQ(Shown(), Arrow());
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{9, {60, 70}, 0},
                                                 {9, {75, 45}, 0},
                                                 {9, {99, 40}, 0},
                                                 {9, {99, 40}, 0},
                                                 {9, {99, 40}, 1}}));
    ASSERT_EQ(events.entries.size(), 5u);
    EXPECT_EQ(events.entries.front(), (TEv{kChoice, {60, 70}, 9}));
    EXPECT_EQ(events.entries.back(), (TEv{kSet, {99, 40}, 9}));
}

TEST_F(PointAndClick, TheHotPointIsInTheParentsCoordinatesAndStartsInside) {
    auto* group = new mousetest::TBlock(host, 2, TPoint(100, 20), 80);
    auto* pnc = new TRectPNC(group, 9, TPoint(-10, 200), TRect(0, 0, 80, 80));
    Listen(9);
    Open();
    EXPECT_EQ(pnc->GetPosition(), TPoint(0, 79));
    EXPECT_EQ(host->pcRegistrar[0]->Get(), TPoint(0, 79));
    Down(TPoint(130, 50));
    EXPECT_EQ(pnc->GetPosition(), TPoint(30, 30));
    EXPECT_EQ(reports.entries, (std::vector<TPC>{{9, {30, 30}, 0}}));
    EXPECT_EQ(events.entries, (std::vector<TEv>{{kChoice, {30, 30}, 9}}));
    Up(TPoint(130, 50));  // the desktop's move to the same point reports interim once more
    EXPECT_EQ(reports.entries.back(), (TPC{9, {30, 30}, 1}));
    EXPECT_EQ(events.entries.back(), (TEv{kSet, {30, 30}, 9}));
    // From the host: the union of evChoice and evSet, reported as interim.
    host->pcRegistrar[0]->Set(TPoint(500, 10));
    EXPECT_EQ(pnc->GetPosition(), TPoint(79, 10));
    EXPECT_EQ(reports.entries.back(), (TPC{9, {79, 10}, 0}));
    EXPECT_EQ(events.entries.back(), (TEv{kChoice | kSet, {79, 10}, 9}));
}

// Allows x below 100; further right it answers a point it does not allow itself.
class TFaultyConvertor : public TMouseOperatingRgn::TPointConvertor {
  public:
    TPoint GetNearestPoint(const TPoint& p) const override {
        return p.x < 100 ? p : TPoint(p.x + 1, p.y);
    }
};

TEST_F(PointAndClick, AConvertorThatAnswersADisallowedPointIsRefused) {
    const TFaultyConvertor convertor;
    auto* pnc = new TPointAndClick(host, 9, TPoint(10, 10), convertor);
    Listen(9);
    Open();
    EXPECT_TRUE(pnc->Contains(TPoint(99, 0)));
    EXPECT_FALSE(pnc->Contains(TPoint(100, 0)));
    EXPECT_EQ(pnc->IsCorrect(TPoint(500, 0)), 1);
    try {
        pnc->SetPosition(TPoint(150, 20), TEvent::evSet);
        ADD_FAILURE() << "no precondition failure";
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "Contains (GetPosition ())");
    }
    EXPECT_EQ(pnc->GetPosition(), TPoint(10, 10));
    EXPECT_TRUE(reports.entries.empty());
    EXPECT_TRUE(events.entries.empty());

    // At set-up a hot point that cannot be made allowed fails as well.
    objtest::TTestHost other(101, TSize(200, 100));
    auto* outside = new TPointAndClick(&other, 9, TPoint(150, 10), convertor);
    try {
        outside->SetupObj();
        ADD_FAILURE() << "no precondition failure";
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "Contains (hotPoint)");
    }
}

}  // namespace
