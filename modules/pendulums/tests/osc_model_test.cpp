// The closed-form oscillator against the physics: the default pendulum and spring, a damped
// spring with round numbers, the damped solution written independently, and the energies.
#include <gtest/gtest.h>

#include <cmath>

#include "osc_model.h"

namespace {

constexpr double pi = 3.141592653589793;

TOscModel Pendulum(double b = 0, double phi0 = 20, double length = 130) {
    TOscModel m;
    m.bPendulum = b;
    m.phi0 = phi0;
    m.length = length;
    m.Setup(1);
    return m;
}

TOscModel Spring(double b = 0, double x0 = 20, double mass = 0.5, double k = 5) {
    TOscModel m;
    m.bSpring = b;
    m.x0 = x0;
    m.mass = mass;
    m.stiffness = k;
    m.Setup(0);
    return m;
}

// The full scale is that of the default parameters whatever the bands say later.
TOscModel WithDefaultScale(TOscModel m, int pendulum) {
    TOscModel defaults;
    defaults.Setup(pendulum);
    defaults.SetFullScale();
    m.energyFull = defaults.energyFull;
    m.energyUnit = defaults.energyUnit;
    return m;
}

TEST(OscModel, TheDefaultPendulumSwingsWithItsPeriodUndampedFromTwentyDegrees) {
    const TOscModel m = Pendulum();
    EXPECT_NEAR(m.omega, 2.7470, 5e-5);
    EXPECT_NEAR(m.omega, std::sqrt(9.81 / 1.30), 1e-12);
    const TOscValuesState values = m.Values(0, m.amplitude, 0);
    EXPECT_NEAR(values.period, 2.2873, 5e-5);
    EXPECT_DOUBLE_EQ(values.tau, -10.0);
    EXPECT_NEAR(values.deflection, 20.0, 1e-9);
    EXPECT_EQ(values.velocity, 0.0);
    EXPECT_NEAR(m.Deflection(0), 20.0, 1e-9);
    EXPECT_NEAR(m.Deflection(values.period), 20.0, 1e-6);
    EXPECT_NEAR(m.Deflection(values.period / 2), -20.0, 1e-6);
}

TEST(OscModel, TheDefaultSpringHasItsPeriodAndStartsAtItsAmplitude) {
    const TOscModel m = Spring();
    const TOscValuesState values = m.Values(0, m.amplitude, 0);
    EXPECT_NEAR(values.period, 1.9869, 5e-5);
    EXPECT_NEAR(values.period, 2 * pi * std::sqrt(0.5 / 5), 1e-9);
    EXPECT_DOUBLE_EQ(m.Deflection(0), 20.0);
    EXPECT_DOUBLE_EQ(values.deflection, 20.0);
}

TEST(OscModel, ADampedSpringOfRoundNumbers) {
    // b = 2 kg/s, m = 1 kg, k = 5 N/m: gamma = 2, omega^2 = 5 - 1.
    const TOscModel m = Spring(2, 20, 1, 5);
    EXPECT_DOUBLE_EQ(m.damping, 2.0);
    EXPECT_DOUBLE_EQ(m.omega, 2.0);
    EXPECT_NEAR(m.phase, -0.4636, 5e-5);
    const TOscValuesState values = m.Values(0, m.amplitude, 0);
    EXPECT_NEAR(values.period, pi, 1e-10);
    EXPECT_DOUBLE_EQ(values.tau, 1.0);
    // Exactly the amplitude at the start, damping or not.
    EXPECT_EQ(m.Deflection(0), 20.0);
    EXPECT_NEAR(m.Velocity(0), 0.0, 1e-12);
}

TEST(OscModel, TheDampedDeflectionAndVelocityAreTheSolutionThatStartsAtRest) {
    struct TCase {
        int pendulum;
        double b, start, mass, k, length;
    };
    const TCase cases[] = {
        {0, 2, 20, 1, 5, 0},   {0, 0.5, 10, 0.5, 10, 0}, {0, 1.3, 15, 0.73, 7.5, 0},
        {1, 2, 20, 0, 0, 150}, {1, 0.4, 10, 0, 0, 80},   {1, 1, 15, 0, 0, 115},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pendulum << " b " << c.b);
        const TOscModel m =
            c.pendulum ? Pendulum(c.b, c.start, c.length) : Spring(c.b, c.start, c.mass, c.k);
        // A e^(-gt/2) (cos wt + g/(2w) sin wt), in metres (arc or displacement).
        const double a = m.amplitude;
        const double g = m.damping;
        const double w = c.pendulum ? std::sqrt(9.81 / (c.length / 100) - g * g / 4)
                                    : std::sqrt(c.k / c.mass - g * g / 4);
        EXPECT_NEAR(m.omega, w, 1e-9);
        for (double t = 0; t <= 13; t += 0.37) {
            const double e = a * std::exp(-g * t / 2);
            const double x = e * (std::cos(w * t) + g / (2 * w) * std::sin(w * t));
            const double v = -e * (w + g * g / (4 * w)) * std::sin(w * t);
            EXPECT_NEAR(m.Deflection(t) / m.DisplayFactor(), x, 1e-9) << t;
            EXPECT_NEAR(m.Velocity(t) / 10, v, 1e-9) << t;
        }
    }
}

TEST(OscModel, TheVelocityIsTheDerivativeOfTheDeflection) {
    for (const TOscModel& m :
         {Pendulum(), Pendulum(1.5, 12, 90), Spring(), Spring(1, 15, 0.8, 9)}) {
        for (double t = 0.1; t < 13; t += 0.9) {
            const double h = 1e-6;
            const double dx = (m.Deflection(t + h) - m.Deflection(t - h)) / (2 * h);
            EXPECT_NEAR(dx / m.DisplayFactor(), m.Velocity(t) / 10, 1e-6) << t;
        }
    }
}

TEST(OscModel, TheEnergiesInPercentOfTheDefaultFullScale) {
    struct TCase {
        TOscModel model;
        int pendulum;
        int potential;
    };
    const TCase cases[] = {
        {Pendulum(), 1, 88}, {Pendulum(0, 20, 150), 1, 101},   {Pendulum(0, 10, 130), 1, 22},
        {Spring(), 0, 50},   {Spring(0, 20, 0.5, 10), 0, 100}, {Spring(0, 10, 0.5, 10), 0, 25},
    };
    for (const TCase& c : cases) {
        const TOscModel m = WithDefaultScale(c.model, c.pendulum);
        EXPECT_EQ(m.Energies(m.amplitude, 0).potential, c.potential) << m.amplitude;
        EXPECT_EQ(m.Energies(m.amplitude, 0).kinetic, 0);
    }
    TOscModel pendulum = Pendulum();
    pendulum.SetFullScale();
    EXPECT_NEAR(pendulum.energyFull, 0.88742, 5e-6);
    TOscModel spring = Spring();
    spring.SetFullScale();
    EXPECT_DOUBLE_EQ(spring.energyFull, 0.2);
}

TEST(OscModel, UndampedEnergyMovesBetweenTheBarsAndKeepsItsSum) {
    TOscModel m = Spring(0, 20, 0.5, 10);
    m = WithDefaultScale(m, 0);
    for (double t = 0; t < 13; t += 0.05) {
        const double x = m.Deflection(t) / m.DisplayFactor();
        const double v = m.Velocity(t) / 10;
        const TOscEnergiesState e = m.Energies(x, v);
        EXPECT_NEAR(e.potential + e.kinetic, 100, 1) << t;
    }
    // A quarter period on: all kinetic.
    const double quarter = pi / (2 * m.omega);
    const TOscEnergiesState e =
        m.Energies(m.Deflection(quarter) / m.DisplayFactor(), m.Velocity(quarter) / 10);
    EXPECT_EQ(e.potential, 0);
    EXPECT_EQ(e.kinetic, 100);
}

TEST(OscModel, TheReadOutsRecordsInTheirUnits) {
    const TOscModel pendulum = Pendulum(0.5, 20, 100);
    const TOscValuesState v = pendulum.Values(1.5, 0.1, -0.3);
    EXPECT_EQ(v.time, 1.5);
    EXPECT_DOUBLE_EQ(v.tau, 4.0);
    EXPECT_NEAR(v.deflection, 0.1 * 180 / pi, 1e-9);
    EXPECT_EQ(v.velocity, -0.3);
    // The picture gets radians and the length in cm.
    const TPendulumsState s = pendulum.State(0.1, -0.3);
    EXPECT_DOUBLE_EQ(s.deflection, 0.1);
    EXPECT_EQ(s.length, 100);
    // Friction below 1e-5 counts as none.
    EXPECT_EQ(Spring(0.000001).Values(0, 0, 0).tau, -10.0);
    const TPendulumsState spring = Spring().State(-0.05, 0.2);
    EXPECT_DOUBLE_EQ(spring.deflection, -5.0);
    EXPECT_EQ(spring.stiffness, 5);
}

}  // namespace
