// The walking person's motion: x = v0 t + a t^2 / 2, v = v0 + a t and the distance travelled,
// which after a turn is the way to the turning point and back; the restart after the strip's
// edge.
#include <gtest/gtest.h>

#include <cmath>

#include "accel_motion.h"

namespace {

constexpr double half = 193;

TAccelMotion Started(double v0, double a) {
    TAccelMotion m;
    m.initialVelocity = v0;
    m.acceleration = a;
    m.Restart();
    return m;
}

// The distance as the integral of |v| over [0, t], summed in fine slices.
double IntegratedPath(double v0, double a, double t) {
    const int slices = 20000;
    double s = 0;
    for (int i = 0; i < slices; ++i) {
        const double mid = (i + 0.5) * t / slices;
        s += std::fabs(v0 + a * mid) * t / slices;
    }
    return s;
}

TEST(AccelMotion, CoordinateVelocityAndPathFollowTheClosedForms) {
    struct TCase {
        double v0, a;
        double t, x, v, s;
    };
    const TCase cases[] = {
        {0.5, 0.02, 1, 0.51, 0.52, 0.51},     // the start values
        {1, -0.1, 5, 3.75, 0.5, 3.75},        // before the turn
        {1, -0.1, 10, 5, 0, 5},               // at the turn, x* = 5
        {1, -0.1, 15, 3.75, -0.5, 6.25},      // back 1.25 m
        {1, -0.1, 20, 0, -1, 10},             // back at the start
        {1, -0.1, 30, -15, -2, 25},           // beyond it
        {0.5, -0.02, 24, 6.24, 0.02, 6.24},   // turn at t = 25, x* = 6.25
        {0.5, -0.02, 25, 6.25, 0, 6.25},      //
        {0.5, -0.02, 26, 6.24, -0.02, 6.26},  //
        {0.5, -0.02, 50, 0, -0.5, 12.5},      //
        {0.5, 0, 10, 5, 0.5, 5},              // a = 0
        {-0.5, 0, 10, -5, -0.5, 5},           //
        {0, -0.02, 10, -1, -0.2, 1},          // from rest
        {0, 0, 10, 0, 0, 0},                  // standing still
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v0 " << c.v0 << " a " << c.a << " t " << c.t);
        TAccelMotion m = Started(c.v0, c.a);
        for (int i = 0; i < int(c.t); ++i) {
            ASSERT_EQ(m.Step(half), TAccelMotion::TStep::moved);
        }
        EXPECT_DOUBLE_EQ(m.time, c.t);
        EXPECT_NEAR(m.coordinate, c.x, 1e-9);
        EXPECT_NEAR(m.velocity, c.v, 1e-9);
        EXPECT_NEAR(m.path, c.s, 1e-9);
    }
}

TEST(AccelMotion, ThePathIsTheDistanceTravelledAtEveryStep) {
    struct TCase {
        double v0, a;
    };
    const TCase cases[] = {{1, -0.1}, {0.5, -0.02}, {-0.7, 0.04}, {0.5, 0.02}, {-1, -0.1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v0 " << c.v0 << " a " << c.a);
        TAccelMotion m = Started(c.v0, c.a);
        double last = 0;
        for (int i = 0; i < 60 && m.Step(half) == TAccelMotion::TStep::moved; ++i) {
            EXPECT_NEAR(m.path, IntegratedPath(c.v0, c.a, m.time), 1e-4) << m.time;
            EXPECT_GE(m.path, last - 1e-12);
            EXPECT_GE(m.path, std::fabs(m.coordinate) - 1e-12);
            last = m.path;
        }
    }
}

TEST(AccelMotion, RestartsOnTheTickAfterXPassedTheEdgeAndNotAtIt) {
    struct TCase {
        double v0, a;
        int lastMove;  // the step that puts x beyond the edge, or reaches it exactly
        bool exactEdge;
    };
    const TCase cases[] = {
        {0.5, 0.02, 117, false},  // x(117) = 195.39
        {-0.5, -0.02, 117, false},
        {1, 0, 193, true},  // x(193) = 193 exactly: no restart on the next tick
        {-1, 0, 193, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "v0 " << c.v0 << " a " << c.a);
        TAccelMotion m = Started(c.v0, c.a);
        int restarts = 0;
        int restartedAt = 0;
        for (int tick = 1; tick <= 400; ++tick) {
            if (m.Step(half) == TAccelMotion::TStep::restarted) {
                ++restarts;
                restartedAt = tick;
                break;
            }
        }
        EXPECT_EQ(restarts, 1);
        EXPECT_EQ(restartedAt, c.lastMove + (c.exactEdge ? 2 : 1));
        EXPECT_EQ(m.time, 0);
        EXPECT_EQ(m.coordinate, 0);
        EXPECT_EQ(m.path, 0);
        EXPECT_EQ(m.velocity, c.v0);
    }
}

TEST(AccelMotion, ARunThatNeverLeavesTheStripNeverRestarts) {
    for (const auto& [v0, a] : {std::pair{0.0, 0.0}, std::pair{0.2, -0.002}}) {
        TAccelMotion m = Started(v0, a);
        for (int tick = 0; tick < 100000; ++tick) {
            ASSERT_EQ(m.Step(half), TAccelMotion::TStep::moved) << tick;
            if (a != 0 && m.time > 2 * std::fabs(v0 / a)) {
                break;  // back past the start; the turn held it inside
            }
        }
    }
}

}  // namespace
