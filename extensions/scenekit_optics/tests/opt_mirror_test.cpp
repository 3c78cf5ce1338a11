// The spherical mirror: its surface, the arc it draws, its rough rectangle, and points beyond
// its radius.
#include "scenekit_optics/opt_mirror.h"

#include <gtest/gtest.h>

#include <cmath>

#include "decoration_test_canvas.h"
#include "scenekit/draw_helpers.h"

namespace {

constexpr TColor cyan(0, 255, 255);
const TPoint vertex(120, 75);

TEST(OptMirror, AFlatMirrorIsAVerticalSegmentThreePixelsWide) {
    decotest::TCanvas canvas;
    auto* mirror = new TOptMirror(canvas.window, 40, vertex, 0, 30);
    canvas.Open();
    EXPECT_EQ(mirror->GetRoughRect(), TRect(-2, -32, 3, 33));
    const decotest::TDrawn drawn = canvas.Show(mirror);
    for (int y = -29; y < 30; ++y) {
        EXPECT_EQ(canvas.Pixel(vertex.x, vertex.y + y), cyan) << y;
    }
    EXPECT_EQ(canvas.Pixel(vertex.x - 3, vertex.y), decotest::kWhite);
    EXPECT_EQ(canvas.Pixel(vertex.x + 3, vertex.y), decotest::kWhite);
    EXPECT_TRUE(mirror->GetRoughRect().OffsetBy(vertex.x, vertex.y).Contains(drawn.changed));
    EXPECT_TRUE(mirror->Contains(TPoint(-2, -32)));
    EXPECT_FALSE(mirror->Contains(TPoint(3, 0)));
}

struct TSurfaceCase {
    double curvature, y, x;
};

// The circle of radius |R| through the vertex, its centre at (-R, 0).
const TSurfaceCase surfaceCases[] = {
    {0, 50, 0},
    {0.01, 0, 0},
    {0.01, 60, -20},
    {0.01, -60, -20},
    {-0.01, 60, 20},
    {0.01, 100, -100},
    {-0.01, -100, 100},
    // Beyond the radius the rim's height counts: no square root of a negative number.
    {0.01, 150, -100},
    {-0.01, 150, 100},
};

TEST(OptMirror, TheSurfaceIsTheCircleThroughTheVertex) {
    decotest::TCanvas canvas;
    auto* mirror = new TOptMirror(canvas.window, 40, vertex, 0, 30);
    for (const TSurfaceCase& c : surfaceCases) {
        SCOPED_TRACE(testing::Message() << c.curvature << " " << c.y);
        mirror->SetCurv(c.curvature);
        const double x = mirror->GetCoordX(c.y);
        EXPECT_FALSE(std::isnan(x));
        EXPECT_NEAR(x, c.x, 1e-9);
    }
}

TEST(OptMirror, SetRadiusSetsTheCurvature) {
    decotest::TCanvas canvas;
    auto* mirror = new TOptMirror(canvas.window, 40, vertex, 0, 30);
    mirror->SetRadius(50);
    EXPECT_DOUBLE_EQ(mirror->GetCurv(), 0.02);
    EXPECT_EQ(mirror->GetHalfHeight(), 30);
    mirror->SetRadius(-200);
    EXPECT_DOUBLE_EQ(mirror->GetCurv(), -0.005);
    mirror->SetRadius(0);
    EXPECT_EQ(mirror->GetCurv(), 0);
}

// A curved mirror's arc runs through the vertex and the rims, inside its rough rectangle.
TEST(OptMirror, ACurvedMirrorDrawsItsArcFromRimToRim) {
    for (const double c : {0.01, -0.01}) {
        SCOPED_TRACE(c);
        decotest::TCanvas canvas;
        auto* mirror = new TOptMirror(canvas.window, 40, vertex, c, 60);
        canvas.Open();
        const decotest::TDrawn drawn = canvas.Show(mirror);
        const int rim = mirror->GetRimX();
        EXPECT_EQ(rim, c > 0 ? -20 : 20);
        for (const int y : {-55, -30, 0, 30, 55}) {
            const int x = Round(mirror->GetCoordX(y));
            bool hit = false;
            for (int dx = -1; dx <= 1; ++dx) {
                hit = hit || canvas.Pixel(vertex.x + x + dx, vertex.y + y) == cyan;
            }
            EXPECT_TRUE(hit) << y;
        }
        // The far side of the circle stays empty.
        EXPECT_EQ(drawn.changed.Height() <= 2 * 60 + 4, true);
        EXPECT_TRUE(mirror->GetRoughRect().OffsetBy(vertex.x, vertex.y).Contains(drawn.changed));
        EXPECT_EQ(decotest::Joined(drawn.reported),
                  mirror->GetRoughRect().OffsetBy(vertex.x, vertex.y));
    }
}

// A half height beyond the radius draws the half circle, within its rectangle.
TEST(OptMirror, AHalfHeightBeyondTheRadiusDrawsWithoutFault) {
    decotest::TCanvas canvas;
    auto* mirror = new TOptMirror(canvas.window, 40, vertex, 0.05, 40);
    canvas.Open();
    EXPECT_EQ(mirror->GetRimX(), -20);
    EXPECT_EQ(mirror->GetRoughRect(), TRect(-23, -43, 3, 43));
    const decotest::TDrawn drawn = canvas.Show(mirror);
    EXPECT_GT(drawn.changedCount, 0);
    EXPECT_TRUE(mirror->GetRoughRect().OffsetBy(vertex.x, vertex.y).Contains(drawn.changed));
}

}  // namespace
