// Direction angles of screen vectors, points from polar coordinates and the nearest point of a
// segment.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "scenekit/geometry.h"

namespace {

constexpr double pi = std::numbers::pi;

TEST(AngleOfVector, EveryAxisDirectionAndQuadrant) {
    struct TCase {
        TPoint v;
        double angle;
    };
    // y points down on the screen: (0, -5) is straight up.
    const std::vector<TCase> cases = {
        {{5, 0}, 0.0},     {{0, -5}, pi / 2},      {{-5, 0}, pi},         {{0, 5}, 3 * pi / 2},
        {{3, -3}, pi / 4}, {{-3, -3}, 3 * pi / 4}, {{-3, 3}, 5 * pi / 4}, {{3, 3}, 7 * pi / 4},
        {{1, 0}, 0.0},     {{0, -1}, pi / 2},      {{-30000, 0}, pi},     {{0, 30000}, 3 * pi / 2},
        {{0, 0}, 0.0},
    };
    for (const TCase& c : cases) {
        EXPECT_NEAR(Angle(c.v, 0.0), c.angle, 1e-12) << c.v.x << "," << c.v.y;
    }
}

TEST(AngleOfVector, BroughtIntoTheIntervalStartingAtTheBase) {
    struct TCase {
        TPoint v;
        double base;
        double angle;
    };
    const std::vector<TCase> cases = {
        {{0, 5}, -pi, -pi / 2},     // down, in [-pi, pi)
        {{-5, 0}, -pi, -pi},        // left lands on the base itself
        {{5, 0}, pi / 2, 2 * pi},   // right, counted from straight up
        {{0, -5}, pi / 2, pi / 2},  // up is the base
        {{3, 3}, pi, 7 * pi / 4},
        {{3, -3}, pi, 9 * pi / 4},
        {{5, 0}, 10.0, 4 * pi},             // a base more than a turn above
        {{0, -5}, -20.0, pi / 2 - 6 * pi},  // and more than a turn below
    };
    for (const TCase& c : cases) {
        const double a = Angle(c.v, c.base);
        EXPECT_NEAR(a, c.angle, 1e-12) << c.v.x << "," << c.v.y << " base " << c.base;
        EXPECT_GE(a, c.base);
        EXPECT_LT(a, c.base + 2 * pi);
    }
}

TEST(PointFromPolar, InverseOfAngleOnTheScreen) {
    EXPECT_EQ(PointFrom(10, 0), TPoint(10, 0));
    EXPECT_EQ(PointFrom(10, float(pi / 2)), TPoint(0, -10));
    EXPECT_EQ(PointFrom(10, float(pi)), TPoint(-10, 0));
    EXPECT_EQ(PointFrom(10, float(3 * pi / 2)), TPoint(0, 10));
    EXPECT_EQ(PointFrom(10, float(pi / 4)), TPoint(7, -7));
    EXPECT_EQ(PointFrom(0, 1.0f), TPoint(0, 0));
    for (double a = 0.1; a < 2 * pi; a += 0.7) {
        const TPoint p = PointFrom(1000, float(a));
        EXPECT_NEAR(Angle(p, 0.0), a, 2e-3) << a;
    }
}

TEST(NearestPointOfSegment, EndsMiddleAndDegenerateSegments) {
    struct TCase {
        TPoint p, a, b, nearest;
    };
    const std::vector<TCase> cases = {
        {{-5, 3}, {0, 0}, {10, 0}, {0, 0}},    // beyond a
        {{15, -3}, {0, 0}, {10, 0}, {10, 0}},  // beyond b
        {{5, 7}, {0, 0}, {10, 0}, {5, 0}},     // on the perpendicular through the middle
        {{5, -7}, {0, 0}, {10, 0}, {5, 0}},
        {{3, 2}, {0, 0}, {10, 0}, {3, 0}},
        {{0, 10}, {0, 0}, {10, 10}, {5, 5}},  // diagonal, middle
        {{9, 1}, {10, 10}, {0, 0}, {5, 5}},   // reversed
        {{4, 4}, {7, 7}, {7, 7}, {7, 7}},     // a segment of length 0
        // Long segments: squares far beyond 32 bits.
        {{30000, -30000}, {-30000, -30000}, {30000, 30000}, {0, 0}},
        {{-60000, 60000}, {-50000, 0}, {50000, 0}, {-50000, 0}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(GetNearestPoint(c.p, c.a, c.b), c.nearest)
            << c.p.x << "," << c.p.y << " on " << c.a.x << "," << c.a.y << "-" << c.b.x << ","
            << c.b.y;
    }
}

}  // namespace
