// The light clock's geometry against its own numbers: the moving clock's way for a Lorentz
// factor, the steps a tick takes in each frame, and the flash on its legs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "light_path.h"

namespace {

using namespace light_clock;

TEST(LightPath, TheMovingClocksWayAndTheStepOnWhichItArrives) {
    struct TCase {
        double gamma;
        int halfBase;
        int steps;
    };
    for (const TCase& c : {TCase{1.05, 31, 206}, TCase{1.41, 97, 277}, TCase{1.45, 103, 285},
                           TCase{std::numbers::sqrt2, 98, 278}}) {
        SCOPED_TRACE(c.gamma);
        const int s = HalfBase(c.gamma);
        EXPECT_EQ(s, c.halfBase);
        EXPECT_EQ(StepsToEnd(movingX - s, movingX + s, SpeedFor(s, c.gamma)), c.steps);
        // The clock stays inside the moving frame (window x 100 to 386 less half a clock).
        EXPECT_GT(movingX - s - 25, 93);
        EXPECT_LT(movingX + s + 26, 386);
    }
}

TEST(LightPath, AMovingTickLastsGammaTimesATickAtRest) {
    const double restSteps = (D * std::numbers::sqrt2 / 1000) / (0.001 / std::numbers::sqrt2);
    EXPECT_NEAR(restSteps, 196, 1e-9);
    // Summed step by step, about 196 (the last step may fall a rounding short).
    EXPECT_NEAR(
        StepsToEnd(restX, restX + D * std::numbers::sqrt2 / 1000, 0.001 / std::numbers::sqrt2), 196,
        1);
    for (const double gamma : {1.05, 1.2, 1.41, 1.45}) {
        SCOPED_TRACE(gamma);
        const int s = HalfBase(gamma);
        const double movingSteps = 2 * s / SpeedFor(s, gamma);
        EXPECT_NEAR(movingSteps / (2 * D), gamma, 1e-12);
    }
}

TEST(LightPath, TheFlashRunsUpOneLegAndDownTheOther) {
    const TLightPath rest{45, 45.1386, restX, 5};
    const TLightPath moving{133, 327, movingX, 0};
    struct TCase {
        const TLightPath* path;
        double phi;
        TPoint at;
    };
    const TCase cases[] = {
        {&rest, 0, TPoint(40, 120)},
        {&rest, period / 4, TPoint(40, 71)},
        {&rest, period / 2, TPoint(40, 22)},
        {&rest, period * 0.75, TPoint(50, 71)},
        {&moving, 0, TPoint(133, 120)},
        {&moving, period / 4, TPoint(182, 71)},
        {&moving, period / 2, TPoint(230, 22)},
        {&moving, period * 0.75, TPoint(279, 71)},
        {&moving, period * 0.999, TPoint(327, 120)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.phi);
        EXPECT_EQ(c.path->PointAt(c.phi), c.at);
    }
    EXPECT_EQ(moving.UpStart(), TPoint(133, 120));
    EXPECT_EQ(moving.DownEnd(), TPoint(327, 120));
    EXPECT_EQ(rest.UpEnd(), TPoint(40, 22));
    EXPECT_EQ(rest.DownStart(), TPoint(50, 22));
    EXPECT_NEAR(Phase(230, 133, 327), period / 2, 1e-12);
    // A full proper period reads 6.67 on a dial.
    EXPECT_NEAR(period / unitAngle, 6.6667, 1e-12);
}

}  // namespace
