// The physics of the photocell against Einstein's equation: the photon energy and the red limit,
// the stopping voltage and the current law, and the electrons in the gap: none leaves the
// cathode below the red limit, none reaches the anode against a voltage beyond U0, and no slot
// stays taken by an electron that can never move.
#include <gtest/gtest.h>

#include <cmath>

#include "electron.h"
#include "lightquanta_settings.h"
#include "pe_tube.h"
#include "photo_current.h"
#include "photon_energy.h"
#include "scheme_rules.h"

namespace {

const TRect gap(47, 70, 149, 93);

TEST(PhotonEnergy, IsHcOverELambdaWithTheRedLimitNear623Nanometres) {
    for (int nm : {380, 400, 450, 540, 600, 623, 624, 700, 760}) {
        EXPECT_NEAR(PhotonEnergy(nm), 1243.125 / nm, 1e-9) << nm;
    }
    EXPECT_NEAR(PhotonEnergy(540), 2.3020833, 1e-6);
    EXPECT_GT(PhotonEnergy(623), lightquanta::A);
    EXPECT_LT(PhotonEnergy(624), lightquanta::A);
    EXPECT_NEAR(1243.125 / lightquanta::A, 623.1, 0.05);
}

TEST(PhotoCurrent, FollowsTheStoppingVoltageAndSaturatesAtTheLightPower) {
    struct {
        int nm;
        double u0;
    } stops[] = {{540, -0.3070833}, {623, -0.0004}, {624, 0.0028}, {700, 0.219}};
    for (const auto& s : stops) {
        EXPECT_NEAR(StoppingVoltage(s.nm), s.u0, 5e-4) << s.nm;
    }
    struct {
        double u, p;
        int nm;
        double ma;
    } cases[] = {
        {1.5, 0.5, 540, 0.4023},                           // the opening state
        {-0.3, 1.0, 540, 0.0},                             // below U0 (-0.307) ...
        {-0.5, 1.0, 540, 0.0},   {0.0, 1.0, 540, 0.0461},  // ... and above it
        {3.0, 1.0, 380, 0.9999},                           // saturated: 1 mA a watt
        {3.0, 0.3, 380, 0.3},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PhotoCurrent(c.u, c.p, c.nm), c.ma, 5e-4) << c.u << " V " << c.nm << " nm";
    }
    EXPECT_DOUBLE_EQ(RelativeCurrent(-1e-9), 0.0);
    EXPECT_DOUBLE_EQ(RelativeCurrent(0), 0.0);
    EXPECT_NEAR(RelativeCurrent(1), 1 - std::exp(-0.5), 1e-12);
    // The saturation current grows with the power, in proportion.
    double last = -1;
    for (double p = 0; p <= 1.0001; p += 0.1) {
        const double i = PhotoCurrent(3.0, p, 450);
        EXPECT_GT(i, last) << p;
        EXPECT_NEAR(i, p * RelativeCurrent(3.0 - StoppingVoltage(450)), 1e-12);
        last = i;
    }
}

TEST(PhotoCurrent, IsZeroAtEveryVoltageAndPowerBelowTheRedLimit) {
    for (int nm : {624, 650, 700, 760}) {
        for (double u = -3.0; u <= 3.0001; u += 0.1) {
            for (double p : {0.1, 0.5, 1.0}) {
                ASSERT_EQ(PhotoCurrent(u, p, nm), 0.0) << nm << " nm " << u << " V " << p;
            }
        }
    }
    // U0 is still defined there.
    EXPECT_GT(StoppingVoltage(700), 0.2);
}

TEST(Electron, StartsAtTheCathodeWithAtMostTenRootEPixelsAStep) {
    TElectron e;
    EXPECT_FALSE(e.IsActive());
    const double energy = PhotonEnergy(540) - lightquanta::A;
    struct {
        int r1, r2, r3;
        double y, vx, vy;
    } cases[] = {
        {0, 255, 6, 70, -10 * std::sqrt(energy), 1},
        {22, 0, 3, 92, 0, 0},
        {23 + 5, 256 + 51, 7, 75, -51 * 10 * std::sqrt(energy) / 255, -1},
    };
    for (const auto& c : cases) {
        e.Start(gap, energy, c.r1, c.r2, c.r3);
        EXPECT_TRUE(e.IsActive());
        EXPECT_EQ(e.x, 148);
        EXPECT_EQ(e.y, c.y);
        EXPECT_NEAR(e.vx, c.vx, 1e-12);
        EXPECT_NEAR(e.vy, c.vy, 1e-12);
    }
}

// The fastest electron against the voltage u: how far it gets, or whether it reaches the anode.
TElectron::TMove FlyFastest(double u, int nm, double& minX) {
    TPETube tube(gap);
    tube.u = u;
    TElectron e;
    e.Start(gap, PhotonEnergy(nm) - lightquanta::A, 11, 255, 3);
    minX = e.x;
    for (int step = 0; step < 1000; ++step) {
        const TElectron::TMove m = e.Move(tube.Acceleration(), gap);
        minX = std::min(minX, e.x);
        if (m != TElectron::flying) {
            return m;
        }
    }
    return TElectron::flying;
}

TEST(Electron, TheFastestComesToRestAtTheAnodeWhenTheVoltageIsMinusE) {
    for (int nm : {380, 450, 540, 600}) {
        const double energy = PhotonEnergy(nm) - lightquanta::A;
        double minX = 0;
        // Against a little more than E it turns within a few pixels of the anode's face (it
        // would stop 102 E / |U| pixels from the cathode) and goes back.
        EXPECT_EQ(FlyFastest(-energy * 1.03, nm, minX), TElectron::lost) << nm;
        EXPECT_NEAR(minX, 148 - 102 / 1.03, 1.0) << nm;
        // A little less voltage and it gets there.
        EXPECT_EQ(FlyFastest(-energy * 0.95, nm, minX), TElectron::atAnode) << nm;
    }
}

TEST(Tube, NoElectronReachesTheAnodeAgainstAVoltageBeyondU0) {
    for (int nm : {380, 450, 540, 600}) {
        TPETube tube(gap);
        tube.p = 1.0;
        tube.waveLength = nm;
        tube.u = StoppingVoltage(nm) - 0.05;
        for (int step = 0; step < 3000; ++step) {
            tube.Step();
        }
        EXPECT_GT(tube.started, 1000) << nm;
        EXPECT_EQ(tube.arrived, 0) << nm;
        // A weaker retarding voltage lets the fast ones through.
        tube.u = StoppingVoltage(nm) + 0.2;
        for (int step = 0; step < 3000; ++step) {
            tube.Step();
        }
        EXPECT_GT(tube.arrived, 0) << nm;
    }
}

TEST(Tube, NoElectronLeavesTheCathodeBelowTheRedLimit) {
    for (int nm : {624, 700, 760}) {
        for (double u : {-3.0, 0.0, 1.5, 3.0}) {
            TPETube tube(gap);
            tube.p = 1.0;
            tube.waveLength = nm;
            tube.u = u;
            for (int step = 0; step < 500; ++step) {
                tube.Step();
                ASSERT_EQ(tube.ActiveCount(), 0) << nm << " nm " << u << " V";
            }
            EXPECT_EQ(tube.started, 0);
        }
    }
}

TEST(Tube, WithoutLightNoElectronStartsAndTheFlyingOnesFinish) {
    TPETube tube(gap);
    tube.p = 1.0;
    for (int step = 0; step < 50; ++step) {
        tube.Step();
    }
    ASSERT_GT(tube.ActiveCount(), 0);
    const long started = tube.started;
    tube.p = 0;
    for (int step = 0; step < 200; ++step) {
        tube.Step();
    }
    EXPECT_EQ(tube.started, started);
    EXPECT_EQ(tube.ActiveCount(), 0);
}

TEST(Electron, AtRestItIsPushedBackIntoTheCathodeByANegativeVoltage) {
    // The stepping rule holds for an electron at rest: against U < 0 it is driven back.
    TPETube tube(gap);
    tube.u = -1.5;
    TElectron e;
    e.Start(gap, 0.3, 10, 0, 3);
    TElectron::TMove m = TElectron::flying;
    int steps = 0;
    while (m == TElectron::flying && steps < 10) {
        m = e.Move(tube.Acceleration(), gap);
        ++steps;
    }
    EXPECT_EQ(m, TElectron::lost);
    EXPECT_LE(steps, 3);
    EXPECT_GE(e.Pixel().x, 149);
}

TEST(Tube, AnElectronThatCanNeverMoveFreesItsSlot) {
    TElectron e;
    e.Start(gap, 0.3, 10, 0, 3);  // at rest, vy = 0
    EXPECT_EQ(e.Move(0.0f, gap), TElectron::stopped);
    EXPECT_FALSE(e.IsActive());
    // At 0 V emission goes on for good: stopped electrons do not fill the slots.
    TPETube tube(gap);
    tube.p = 1.0;
    tube.u = 0;
    for (int step = 0; step < 20000; ++step) {
        tube.Step();
    }
    const long before = tube.started;
    for (int step = 0; step < 1000; ++step) {
        tube.Step();
    }
    EXPECT_GT(tube.started - before, 100);
}

TEST(Tube, TheAccelerationPullsToTheAnodeForAPositiveVoltage) {
    TPETube tube(gap);
    struct {
        double u;
        float a;
    } cases[] = {{1.5, -50 * 1.5f / 102}, {-3.0, 50 * 3.0f / 102}, {0, 0}};
    for (const auto& c : cases) {
        tube.u = c.u;
        EXPECT_FLOAT_EQ(tube.Acceleration(), c.a) << c.u;
    }
}

TEST(SchemeParts, RaysFollowThePowerAndTheSliderTheVoltage) {
    struct {
        double p;
        int rays;
    } rays[] = {{0, 0}, {0.04, 0}, {0.1, 1}, {0.3, 1}, {0.4, 2}, {0.7, 2}, {0.8, 3}, {1.0, 3}};
    for (const auto& r : rays) {
        EXPECT_EQ(lightquanta::RayCount(r.p), r.rays) << r.p;
    }
    struct {
        double u;
        int position;
    } slider[] = {{1.5, 30}, {-1.5, 30}, {3.0, 60}, {-3.0, 60}, {0, 0}, {0.1, 2}, {-0.7, 14}};
    for (const auto& s : slider) {
        EXPECT_EQ(lightquanta::SliderPosition(s.u), s.position) << s.u;
    }
}

}  // namespace
