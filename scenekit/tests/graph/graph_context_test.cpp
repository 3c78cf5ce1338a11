// Graph contexts: the rectangular and polar mappings both ways, their rounding, best steps and
// preconditions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "classlib/checks.h"
#include "graph_test_canvas.h"
#include "scenekit/graph_context_polar.h"
#include "scenekit/graph_context_rect.h"

namespace {

using graphtest::GraphBench;
constexpr double pi = std::numbers::pi;

// The contexts are made before set-up, as a tree is built.
class GraphContext : public GraphBench {};

// Pixels are counted from the context's own point, each axis on its own: scale times distance from
// the origin value. With scales 4 and 3 and origin (1, -2), position (3, 0) gives (3 - 1) * 4 = 8
// and (0 + 2) * 3 = 6.
TEST_F(GraphContext, RectangularMapsPositionsToPixelsAndBack) {
    struct {
        double px, py, x0, y0;
        TGraphPosition pos;
        TPoint point;
    } const cases[] = {
        {20, -10, 0, 0, {1.5, 2}, {30, -20}},
        {20, -10, 0, 0, {0.025, 0}, {1, 0}},   // 0.5 rounds up
        {20, -10, 0, 0, {-0.025, 0}, {0, 0}},  // -0.5 rounds up to 0
        {20, -10, 0, 0, {-0.03, 0.06}, {-1, -1}},
        {4, 3, 1, -2, {3, 0}, {8, 6}},
        {-5, 5, -1, 1, {1, -1}, {-10, -10}},
    };
    for (const auto& c : cases) {
        TRectGraphContext ctx(window, TPoint(0, 0), c.px, c.py, c.x0, c.y0);
        EXPECT_EQ(ctx.GetPoint(c.pos), c.point) << c.pos.arg << " " << c.pos.val;
        EXPECT_EQ(ctx.GetX(c.pos), c.point.x);
        EXPECT_EQ(ctx.GetY(c.pos), c.point.y);
    }
    TRectGraphContext ctx(window, TPoint(0, 0), 20, -10, 0, 0);
    EXPECT_EQ(ctx.GetPosition(TPoint(30, -20)), (TGraphPosition{1.5, 2.0}));
    EXPECT_DOUBLE_EQ(ctx.GetArg(TPoint(30, -20)), 1.5);
    EXPECT_DOUBLE_EQ(ctx.GetVal(TPoint(30, -20)), 2.0);
    // The best step is the change that moves one pixel: 1 / 20 = 0.05 here and 1 / -10 = -0.1
    // below, so a caller that walks by it must allow for a negative step.
    EXPECT_DOUBLE_EQ(ctx.GetBestArgStep({5, 5}), 0.05);
    EXPECT_DOUBLE_EQ(ctx.GetBestValStep({-7, 1}), -0.1);  // signed
}

// Dividing by the scale and multiplying again can land a hair off the whole pixel; rounding to the
// nearest absorbs that, where truncation could lose a pixel. The scales include fractional,
// negative and sub-pixel ones, and origins away from zero.
TEST_F(GraphContext, EveryPixelSurvivesTheRoundTrip) {
    struct {
        double px, py, x0, y0;
    } const scales[] = {
        {20, -10, 0, 0}, {25.3846, -3, 0, 0}, {-7, 0.5, 3.25, -1}, {0.3, 300, 1e3, -2}};
    for (const auto& s : scales) {
        TRectGraphContext ctx(window, TPoint(0, 0), s.px, s.py, s.x0, s.y0);
        for (int y = -60; y <= 60; y += 7) {
            for (int x = -60; x <= 60; x += 3) {
                ASSERT_EQ(ctx.GetPoint(ctx.GetPosition(TPoint(x, y))), TPoint(x, y))
                    << s.px << " " << s.py << " at " << x << " " << y;
            }
        }
    }
}

TEST_F(GraphContext, AZeroScaleIsRefusedAndLeavesNoChild) {
    // Compared at the end: a refused context must not stay among the window's children, since its
    // memory is released when the constructor throws.
    const std::size_t children = window->GetChildren().size();
    for (const auto& [px, py] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {0.0, 0.0}}) {
        try {
            new TRectGraphContext(window, TPoint(0, 0), px, py, 0, 0);
            ADD_FAILURE() << px << " " << py;
        } catch (const xprecondition& e) {
            // The condition is matched as text, so renaming the constructor's parameters or
            // rewording its check changes this result.
            EXPECT_EQ(e.Condition(), "_pxPerXUnit != 0 && _pxPerYUnit != 0");
        }
    }
    try {
        new TPolarGraphContext(window, TPoint(0, 0), 0, 0);
        ADD_FAILURE();
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "_pxPerRUnit != 0");
    }
    EXPECT_EQ(window->GetChildren().size(), children);
}

// Angles run counterclockwise while pixel y grows downwards, hence the negative y at pi / 2. At pi
// / 4 both coordinates are 50 * 0.7071 = 35.36, rounded to 35.
TEST_F(GraphContext, PolarMapsAngleAndRadius) {
    TPolarGraphContext ctx(window, TPoint(100, 100), 50, 0);
    struct {
        TGraphPosition pos;
        TPoint point;
    } const cases[] = {
        {{pi / 2, 1}, {0, -50}},      {{0, 1}, {50, 0}},        {{pi, 2}, {-100, 0}},
        {{3 * pi / 2, 0.5}, {0, 25}}, {{pi / 4, 1}, {35, -35}}, {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ctx.GetPoint(c.pos), c.point) << c.pos.arg;
        EXPECT_EQ(ctx.GetX(c.pos), c.point.x);
        EXPECT_EQ(ctx.GetY(c.pos), c.point.y);
    }
    const TGraphPosition back = ctx.GetPosition(TPoint(0, -50));
    EXPECT_NEAR(back.arg, pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(back.val, 1.0);
    // Read-back angles lie in [reference, reference + 2 pi).
    EXPECT_NEAR(ctx.GetArg(TPoint(0, 50)), 3 * pi / 2, 1e-12);
    // The reference angle only selects the turn in which angles are read back: the pixel that gave
    // 3 pi / 2 above now gives -pi / 2. The pixel at (-50, 0) lies on the seam and takes the
    // included lower end, -pi.
    TPolarGraphContext half(window, TPoint(0, 0), 50, -pi);
    EXPECT_NEAR(half.GetArg(TPoint(0, 50)), -pi / 2, 1e-12);
    EXPECT_NEAR(half.GetArg(TPoint(-50, 0)), -pi, 1e-12);
    // One pixel of arc at the radius, never more than 0.1 radian.
    EXPECT_DOUBLE_EQ(ctx.GetBestArgStep({pi / 2, 1}), 0.02);
    // At radius 0.1 a pixel of arc would be 1 / (50 * 0.1) = 0.2 radian, so the cap applies; at
    // radius 0 it also stands in for a division by zero.
    EXPECT_DOUBLE_EQ(ctx.GetBestArgStep({0, 0.1}), 0.1);
    EXPECT_DOUBLE_EQ(ctx.GetBestArgStep({0, 0}), 0.1);
    EXPECT_DOUBLE_EQ(ctx.GetBestValStep({0, 3}), 0.02);
}

TEST_F(GraphContext, PolarCoordinatesAgreeWithThePointAtEveryAngle) {
    TPolarGraphContext ctx(window, TPoint(0, 0), 37.5, 0);
    // Half-degree steps over one full turn, with radii cycling from 1 to 3.22 so that the rounding
    // differs from angle to angle.
    for (int i = 0; i < 720; ++i) {
        const TGraphPosition pos{i * pi / 360, 1 + (i % 7) * 0.37};
        const TPoint p = ctx.GetPoint(pos);
        ASSERT_EQ(ctx.GetX(pos), p.x) << i;
        ASSERT_EQ(ctx.GetY(pos), p.y) << i;
        // Back from the pixel: within a pixel of the position.
        const TGraphPosition q = ctx.GetPosition(p);
        // Compared in pixels, not units. Rounding moves each coordinate by at most half a pixel,
        // so the radius shifts by at most about 0.71.
        EXPECT_NEAR(q.val * 37.5, pos.val * 37.5, 1.0) << i;
    }
}

}  // namespace
