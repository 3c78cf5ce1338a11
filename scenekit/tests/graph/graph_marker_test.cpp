// Markers: their squares, the picture of one, the background left exact by save and restore
// (also after a move), graph markers placed by position and curve markers landing on their
// curve at set-up and following it.
#include <gtest/gtest.h>

#include <vector>

#include "classlib/checks.h"
#include "graph_test_canvas.h"
#include "scenekit/ev_info.h"
#include "scenekit/graph_context_rect.h"
#include "scenekit/graph_curve.h"
#include "scenekit/graph_marker.h"

namespace {

using graphtest::GraphBench;
using graphtest::kBkg;
using graphtest::kFrg;

constexpr TColor kMark(0, 160, 255);
constexpr TColor kOther(255, 200, 0);

template <class T, class Obj>
void Raise(void (Obj::*rf)(const TEvInfoBase*), Obj* obj, const T& value) {
    const TEvInfo<T> info(&value);
    (obj->*rf)(&info);
}

class Marker : public GraphBench {
  protected:
    // A background that differs at every pixel, so that a restore off by one shows.
    void Pattern() {
        TObj::TObjDCPtr dc(window);
        dc->SetViewportOrg(TPoint(0, 0));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                dc->SetPixel(x, y, TColor(x & 0xFF, y & 0xFF, (x * 7 + y * 13) & 0xFF));
            }
        }
    }
};

TEST_F(Marker, TheSquareIsCentredOnTheReferencePoint) {
    struct {
        int size;
        TRect rect;
    } const cases[] = {
        {5, {-2, -2, 3, 3}}, {4, {-1, -1, 2, 2}}, {3, {-1, -1, 2, 2}}, {2, {0, 0, 1, 1}},
        {1, {0, 0, 1, 1}},   {0, {0, 0, 1, 1}},   {-7, {0, 0, 1, 1}},  {8, {-3, -3, 4, 4}},
    };
    for (const auto& c : cases) {
        auto* m = new TStateMarker(window, 1, TPoint(50, 50), kMark, c.size);
        EXPECT_EQ(m->GetRect(), c.rect) << c.size;
        EXPECT_TRUE(m->Contains(TPoint(0, 0))) << c.size;
    }
    Open();
}

TEST_F(Marker, AFramedSquareInTheColourReportedAsUpdated) {
    auto* m = new TStateMarker(window, 1, TPoint(50, 60), kMark, 5);
    Open();
    const std::vector<TRect> reported = Show(m);
    EXPECT_EQ(graphtest::Joined(reported), TRect(48, 58, 53, 63));
    EXPECT_EQ(Picture(TRect(47, 57, 54, 64)),
              ".......\n"
              ".#####.\n"
              ".#####.\n"
              ".#####.\n"
              ".#####.\n"
              ".#####.\n"
              ".......\n");
    EXPECT_EQ(Count(TRect(48, 58, 53, 63), kFrg), 16);
    EXPECT_EQ(Count(TRect(49, 59, 52, 62), kMark), 9);
    // A new colour from an event is used at the next show.
    Raise(&TStateMarker::RfSetColor, m, kOther);
    EXPECT_EQ(Pixel(50, 60), kMark);
    Show(m);
    EXPECT_EQ(Count(TRect(49, 59, 52, 62), kOther), 9);
}

TEST_F(Marker, RestoringLeavesTheBackgroundExactAlsoAfterAMove) {
    auto* ctx = new TRectGraphContext(window, TPoint(40, 150), 10, -10, 0, 0);
    auto* m = new TGraphMarker(ctx, 7, {2, 3}, kMark, 5);
    Open();
    Pattern();
    const std::vector<std::uint32_t> background = Pixels();
    {
        TObj::TObjDCPtr dc(m);
        m->Show(*dc);
    }
    EXPECT_NE(Pixels(), background);
    EXPECT_EQ(Pixel(60, 120), kMark);
    // Moved first, then restored where it was saved: nothing of it is left.
    m->SetPosition({6, 1});
    EXPECT_EQ(Pixel(60, 120), kMark);  // a move draws nothing
    {
        TObj::TObjDCPtr dc(m);
        m->SmartRestore(*dc);
    }
    EXPECT_EQ(Pixels(), background);
    // Shown at the new place and restored in place, the background is exact again.
    {
        TObj::TObjDCPtr dc(m);
        m->Show(*dc);
    }
    EXPECT_EQ(Pixel(100, 140), kMark);
    EXPECT_EQ(Pixels()[120 * kWidth + 60], background[120 * kWidth + 60]);
    {
        TObj::TObjDCPtr dc(m);
        m->RestorePart(*dc, m->GetRect());
    }
    EXPECT_EQ(Pixels(), background);
    // The screen got the restored rectangle too.
    EXPECT_EQ(Screen(100, 140), Pixel(100, 140));
}

TEST_F(Marker, GraphMarkersArePlacedByPosition) {
    auto* ctx = new TRectGraphContext(window, TPoint(40, 150), 20, -10, 1, 0);
    auto* m = new TGraphMarker(ctx, 7, {2, 3}, kMark, 5);
    EXPECT_EQ(m->GetRefPoint(), TPoint(20, -30));
    EXPECT_EQ(m->GetParent(), ctx);
    EXPECT_EQ(m->GetContext(), ctx);
    EXPECT_EQ(m->GetPosition(), (TGraphPosition{2, 3}));
    m->SetPosition({1.52, -1.04});
    EXPECT_EQ(m->GetRefPoint(), TPoint(10, 10));
    EXPECT_EQ(m->GetPosition(), (TGraphPosition{1.5, -1}));
    Raise(&TGraphMarker::RfSetPosition, m, TGraphPosition{3, 0});
    EXPECT_EQ(m->GetRefPoint(), TPoint(40, 0));
    Open();
}

double Twice(double x) {
    return 2 * x;
}

TEST_F(Marker, CurveMarkersLandOnTheirCurveAtSetUpAndFollowIt) {
    auto* ctx = new TRectGraphContext(window, TPoint(40, 150), 20, -10, 0, 0);
    auto* curve = new TGraphCurve(ctx, kOther, 1, PS_SOLID, 20);
    curve->Render(&Twice, 0, 5, 1);
    auto* m = new TCurveMarker(curve, 9, 1.5, kMark, 5);
    auto* empty = new TGraphCurve(ctx, kOther, 1, PS_SOLID, 20);
    auto* waiting = new TCurveMarker(empty, 10, 2, kMark, 5);
    EXPECT_EQ(m->GetRefPoint(), TPoint(30, 0));
    EXPECT_EQ(m->GetCurve(), curve);
    Open();
    // At the curve's value for the argument of its pixel.
    EXPECT_EQ(m->GetRefPoint(), TPoint(30, -30));
    // A curve still empty at set-up leaves its marker where it was.
    EXPECT_EQ(waiting->GetRefPoint(), TPoint(40, 0));
    m->SetArg(4);
    EXPECT_EQ(m->GetRefPoint(), TPoint(80, -80));
    Raise(&TCurveMarker::RfSetArg, m, 0.25);
    EXPECT_EQ(m->GetRefPoint(), TPoint(5, -5));
    Raise(&TCurveMarker::RfSetArg, m, 9.0);  // held at the last value
    EXPECT_EQ(m->GetRefPoint(), TPoint(180, -100));
    EXPECT_THROW(waiting->SetArg(1), xprecondition);
    // Once the curve has samples the marker rides on it.
    empty->AddPointAtEnd({0, 1});
    empty->AddPointAtEnd({4, 5});
    waiting->SetArg(2);
    EXPECT_EQ(waiting->GetRefPoint(), TPoint(40, -30));
}

}  // namespace
