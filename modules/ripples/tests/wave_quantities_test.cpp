// The pixel quantities of the wave areas and the source's profile: the closed forms at the
// simulations' own numbers, the pulse's shape and the strips that can and cannot be rendered.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "wave_quantities.h"

namespace {

constexpr double scale = 40.0;
constexpr double amplitude = 0.4;

TEST(WaveQuantities, WavelengthsTravelTimesAndDistances) {
    struct TCase {
        int k;
        double v, f;
        int lambda;
    };
    const TCase cases[] = {
        {1, 4.0, 1.0, 160},
        {3, 4.0, 1.0, 480},
        {1, 4.0, 2.0, 80},
        {5, 4.0, 2.0, 400},
        // Truncated toward zero: 40 sqrt 40 = 252.98.
        {1, std::sqrt(40.0), 1.0, 252},
        {2, std::sqrt(40.0), 1.0, 505},
        {1, 8.0, 1.0, 320},
        {1, 4.0, 1.05, 152},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " waves, v " << c.v << ", f " << c.f);
        EXPECT_EQ(WaveLength(scale, c.k, c.v, c.f), c.lambda);
    }
    EXPECT_DOUBLE_EQ(TravelTime(scale, 160, 4.0), 1.0);
    EXPECT_DOUBLE_EQ(TravelTime(scale, 508, 4.0), 3.175);
    EXPECT_EQ(TravelledDistance(scale, 4.0, 0.05), 8);
    // Rounded: 40 * 4 * 0.0031 = 0.496, 40 * 4 * 0.0032 = 0.512.
    EXPECT_EQ(TravelledDistance(scale, 4.0, 0.0031), 0);
    EXPECT_EQ(TravelledDistance(scale, 4.0, 0.0032), 1);
}

TEST(WaveQuantities, ThePulseIsOnePeriodWithSmoothRampsAndRestAfterIt) {
    for (const double f : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(f);
        const double t = 1 / f;
        struct TCase {
            double tau;
            double y;
        };
        const TCase cases[] = {
            {0, 0}, {t / 4, amplitude}, {t / 2, 0}, {3 * t / 4, -amplitude},
            {t, 0}, {1.5 * t, 0},       {7 * t, 0},
        };
        for (const TCase& c : cases) {
            EXPECT_NEAR(Profile(1, amplitude, f, c.tau), c.y, 1e-12) << "tau " << c.tau;
        }
        // Continuous at the ends of the ramps, and flat where it starts and ends.
        const double e = 1e-7 * t;
        for (const double at : {t / 4, 3 * t / 4, t}) {
            EXPECT_NEAR(Profile(1, amplitude, f, at - e), Profile(1, amplitude, f, at + e), 1e-6)
                << "at " << at;
        }
        EXPECT_LT(std::fabs(Profile(1, amplitude, f, 1e-3 * t)), 1e-4);
        EXPECT_LT(std::fabs(Profile(1, amplitude, f, t - 1e-3 * t)), 1e-4);
        // Within the period it never leaves [-A, A], and it is positive in the first half.
        for (int i = 1; i < 100; ++i) {
            const double y = Profile(1, amplitude, f, t * i / 100);
            EXPECT_LE(std::fabs(y), amplitude + 1e-12);
            if (i != 50) {
                EXPECT_EQ(y > 0, i < 50) << i;
            }
        }
    }
}

TEST(WaveQuantities, TheHarmonicProfileIsTheSineForEver) {
    for (const double tau : {0.0, 0.1, 0.25, 1.3, 10.75}) {
        EXPECT_NEAR(Profile(0, amplitude, 1.0, tau),
                    amplitude * std::sin(2 * std::numbers::pi * tau), 1e-12);
    }
}

TEST(WaveQuantities, StripLengthsOfTheSimulationsCases) {
    struct TCase {
        const char* what;
        int pulse;
        int w;
        double v, f;
        int n;
    };
    const TCase cases[] = {
        // The rope's visible width is 348 pixels, the piston media's 275, the bar's 338.
        {"rope harmonic", 0, 348, 4.0, 1.0, 480},
        {"rope pulse", 1, 348, 4.0, 1.0, 508},
        {"rope harmonic at 2 Hz", 0, 348, 4.0, 2.0, 400},
        {"rope pulse at 2 Hz", 1, 348, 4.0, 2.0, 428},
        {"gas harmonic", 0, 275, 4.0, 1.0, 320},
        {"gas pulse", 1, 275, 4.0, 1.0, 435},
        {"bar at the default speed", 0, 338, 4.0, 1.0, 480},
        {"bar at 10 km/s", 0, 338, 10.0, 1.0, 400},
        {"rope at sqrt 40", 0, 348, std::sqrt(40.0), 1.0, 505},
        {"a wavelength of exactly the width", 0, 320, 8.0, 1.0, 320},
        {"a wavelength one pixel longer than the width", 0, 319, 8.0, 1.0, 320},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = StripLength(c.pulse, scale, c.w, c.v, c.f);
        EXPECT_EQ(n, c.n);
        // A harmonic strip holds whole wavelengths and covers the visible width.
        if (!c.pulse) {
            EXPECT_GE(n, c.w);
        }
    }
    // One pulse every 3.175 s: the strip's time.
    EXPECT_DOUBLE_EQ(TravelTime(scale, StripLength(1, scale, 348, 4.0, 1.0), 4.0), 3.175);
}

TEST(WaveQuantities, NoStripWithoutAFrequencyASpeedOrAWholePixelOfWavelength) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* what;
        double v, f;
    };
    const TCase cases[] = {
        {"no frequency", 4.0, 0.0},
        {"negative frequency", 4.0, -1.0},
        {"no speed", 0.0, 1.0},
        {"negative speed", -4.0, 1.0},
        {"NaN speed", nan, 1.0},
        {"NaN frequency", 4.0, nan},
        {"infinite speed", inf, 1.0},
        {"a wavelength below a pixel", 0.02, 1.0},
        {"a strip beyond 16 bits", 1e4, 1.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StripLength(0, scale, 348, c.v, c.f), 0);
        EXPECT_EQ(StripLength(1, scale, 348, c.v, c.f), 0);
    }
    // One pixel of wavelength is enough.
    EXPECT_EQ(StripLength(0, scale, 348, 0.025, 1.0), 348);
}

}  // namespace
