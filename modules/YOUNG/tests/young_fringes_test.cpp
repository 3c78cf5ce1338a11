// The double-slit formulas against the physics: the fringe spacing lambda L / d, the angle d / L,
// the fringe period at the graph's scale, and the cos^2 law of the strip's rows.
#include <gtest/gtest.h>

#include <cmath>

#include "young_fringes.h"

namespace {

constexpr double screen = 4;        // m
constexpr double pixelsPerMm = 40;  // the graph's scale

TEST(YoungFringes, SpacingAngleAndPeriodFollowTheSlitsAndTheLight) {
    struct TCase {
        double nm, mm;
        double spacing;  // mm
        double angle;    // 1e-3 rad
        double period;   // pixels
    };
    const TCase cases[] = {
        {450, 2.0, 0.90, 0.5, 36.0},    // the opening state
        {760, 1.0, 3.04, 0.25, 121.6},  // the widest fringes the bands allow
        {380, 3.0, 0.50667, 0.75, 20.2667}, {540, 2.4, 0.9, 0.6, 36.0},
        {600, 1.5, 1.6, 0.375, 64.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nm << " nm, " << c.mm << " mm");
        const TYoungFringes f{c.nm, c.mm, screen};
        EXPECT_NEAR(f.Spacing(), c.spacing, 1e-4);
        EXPECT_NEAR(f.Angle(), c.angle, 1e-12);
        EXPECT_NEAR(f.FringePeriod(pixelsPerMm), c.period, 1e-3);
        // The period in pixels is 0.16 lambda / d at L = 4 m.
        EXPECT_NEAR(f.FringePeriod(pixelsPerMm), 0.16 * c.nm / c.mm, 1e-9);
    }
}

TEST(YoungFringes, TheSpacingGrowsWithTheScreenDistanceAndTheAngleFalls) {
    const TYoungFringes near{500, 2.0, 2.0};
    const TYoungFringes far{500, 2.0, 8.0};
    EXPECT_NEAR(far.Spacing() / near.Spacing(), 4.0, 1e-12);
    EXPECT_NEAR(near.Angle() / far.Angle(), 4.0, 1e-12);
}

TEST(YoungFringes, TheIntensityIsOneAtMaximaAndZeroHalfWayBetween) {
    const double centre = 140, period = 36;
    struct TCase {
        double y, intensity;
    };
    const TCase cases[] = {
        {centre, 1.0},
        {centre + period, 1.0},
        {centre - 3 * period, 1.0},
        {centre + period / 2, 0.0},
        {centre - period / 2, 0.0},
        {centre + period / 4, 0.5},
        {centre - period / 3, 0.25},
    };
    for (const TCase& c : cases) {
        EXPECT_NEAR(RelativeIntensity(c.y, centre, period), c.intensity, 1e-12) << c.y;
    }
    // Symmetric about the centre line.
    for (double dy = 0; dy < 50; dy += 3.7) {
        EXPECT_NEAR(RelativeIntensity(centre + dy, centre, period),
                    RelativeIntensity(centre - dy, centre, period), 1e-12);
    }
}

TEST(YoungFringes, APeriodThatIsNotPositiveGivesAnEvenlyLitScreen) {
    for (const double period : {0.0, -5.0, std::nan("")}) {
        EXPECT_EQ(RelativeIntensity(100, 140, period), 1.0) << period;
    }
}

}  // namespace
