// The light ray: directions through one point and two points, the head's position, and the
// show/hide control that switches it.
#include "scenekit_optics/opt_ray.h"

#include <gtest/gtest.h>

#include "decoration_test_canvas.h"
#include "hostlink/simulation_window.h"

namespace {

constexpr TColor yellow(255, 255, 0);

struct TThruCase {
    TPoint origin;
    double x1, y1, x2, y2;
    int length;
    TPoint vector;
};

TEST(OptRay, GoThruThePointsTurnsTheRayKeepingOriginAndLength) {
    const TThruCase cases[] = {
        {{0, 0}, 0, 0, 10, -10, 500, {354, -354}},  // +45 degrees: up and to the right
        {{20, 30}, 0, 0, -10, 0, 100, {-100, 0}},   // to the left, wherever the origin is
        {{0, 0}, 5, 5, 5, 50, 100, {0, 100}},       // straight down
        {{7, 7}, 1, 1, 4, 5, 50, {30, 40}},         // a 3-4-5 triangle
    };
    decotest::TCanvas canvas;
    for (const TThruCase& c : cases) {
        auto* ray =
            new TOptRay(canvas.window, 50, c.origin, TPoint(c.length, 0), yellow, 1, 0.5, 9);
        ray->GoThruThePoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(ray->GetVector(), c.vector) << c.x2 << " " << c.y2;
        EXPECT_EQ(ray->refPoint, c.origin);
        EXPECT_FLOAT_EQ(ray->GetLength(), float(c.length));
    }
}

TEST(OptRay, GoThruThePointAimsFromItsReferencePoint) {
    decotest::TCanvas canvas;
    auto* ray = new TOptRay(canvas.window, 50, TPoint(10, 10), TPoint(100, 0), yellow, 1, 0.5, 9);
    ray->GoThruThePoint(10 + 30, 10 - 40);
    EXPECT_EQ(ray->GetVector(), TPoint(60, -80));
    ray->GoThruThePoint(10 - 3, 10 + 4);
    EXPECT_EQ(ray->GetVector(), TPoint(-60, 80));
    EXPECT_EQ(ray->refPoint, TPoint(10, 10));
}

TEST(OptRay, TheHeadStandsAtItsFractionTruncatedTowardZero) {
    decotest::TCanvas canvas;
    auto* ray = new TOptRay(canvas.window, 50, TPoint(0, 0), TPoint(500, 0), yellow, 1, 0.5, 9);
    EXPECT_EQ(ray->GetHeadPoint(), TPoint(250, 0));
    ray->SetVector(TPoint(-7, 3));
    EXPECT_EQ(ray->GetHeadPoint(), TPoint(-3, 1));
    ray->SetHeadPosition(0.3);
    ray->SetVector(TPoint(100, -50));
    EXPECT_EQ(ray->GetHeadPoint(), TPoint(30, -15));
}

// Drawn: the line from the origin to the tip (end excluded) and the head's strokes behind the
// head point; nothing else.
TEST(OptRay, DrawsItsLineAndTheHeadAtTheHeadPoint) {
    decotest::TCanvas canvas;
    auto* ray = new TOptRay(canvas.window, 50, TPoint(20, 75), TPoint(160, 0), yellow, 1, 0.5, 9);
    auto* bare = new TOptRay(canvas.window, 51, TPoint(20, 75), TPoint(160, 0), yellow, 0, 0.5, 9);
    canvas.Open();
    const decotest::TDrawn drawn = canvas.Show(ray);
    for (int x = 20; x < 180; ++x) {
        ASSERT_EQ(canvas.Pixel(x, 75), yellow) << x;
    }
    EXPECT_EQ(canvas.Pixel(180, 75), decotest::kWhite);
    // The head's strokes open backward from (100, 75), a quarter of 9 pixels to each side.
    EXPECT_EQ(canvas.Pixel(100, 73), decotest::kWhite);
    EXPECT_GT(canvas.Show(ray).changedCount, 160);
    int above = 0, below = 0;
    for (int x = 90; x < 101; ++x) {
        above += canvas.Pixel(x, 73) == yellow;
        below += canvas.Pixel(x, 77) == yellow;
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    for (int x = 100; x < 180; ++x) {
        EXPECT_EQ(canvas.Pixel(x, 73), decotest::kWhite) << x;
    }
    EXPECT_TRUE(ray->GetRoughRect().OffsetBy(20, 75).Contains(drawn.changed));
    EXPECT_EQ(decotest::Joined(drawn.reported), ray->GetRoughRect().OffsetBy(20, 75));

    // Without a head, only the line.
    EXPECT_EQ(canvas.Show(bare).changedCount, 160);
}

TEST(OptRay, ARaySwitchedOffDrawsNothingAndSwitchingItRedrawsTheWindow) {
    decotest::TCanvas canvas;
    auto* ray = new TOptRay(canvas.window, 50, TPoint(20, 75), TPoint(160, 0), yellow, 1, 0.5, 9);
    canvas.Open();
    TSimulationWindow* host = canvas.host;
    const int i = host->shRegistrar.Find("sh0");
    ASSERT_NE(i, TControlRegistrarImpl::kNotFound);
    TShowHideBase* control = host->shRegistrar[i];
    EXPECT_EQ(control->GetId(), 50);
    EXPECT_EQ(control, static_cast<TShowHideBase*>(ray));

    control->SetState(0);
    const decotest::TDrawn off = canvas.Show(ray);
    EXPECT_EQ(off.changedCount, 0);
    EXPECT_TRUE(off.reported.empty());

    // On again: the control's change repaints the whole window with the ray.
    canvas.Clear();
    control->SetState(1);
    EXPECT_EQ(canvas.Pixel(60, 75), yellow);
}

}  // namespace
