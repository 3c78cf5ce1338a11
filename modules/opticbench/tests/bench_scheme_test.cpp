// The two-lens bench against the thin-lens law 1/f = 1/a + 1/b (f = 1000/D mm), worked out
// here on its own for each lens; the ray heights; the record the read-out shows.
#include "bench_scheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "opticbench_values.h"

namespace {

constexpr double inf = TBenchScheme::infinity;

// The image of a point at distance a in front of a lens of power D (a < 0: a virtual object
// behind it), as a distance behind the lens; nullopt at infinity.
std::optional<double> ImageDistance(double a, double D) {
    const double v = D / 1000 - 1 / a;  // 1/b = 1/f - 1/a
    if (std::fabs(v) < 1e-12) {
        return std::nullopt;
    }
    return 1 / v;
}

struct TBenchCase {
    const char* name;
    double x1, x2, power1, power2;
};

const TBenchCase benchCases[] = {
    {"opening state", 70, 150, 20, 20},
    {"object in the focus of lens 1", 50, 150, 20, 20},
    {"lens 1 of power 0", 70, 150, 0, 20},
    {"diverging lens 1", 70, 150, -10, 20},
    {"virtual object for lens 2", 100, 120, 20, 10},
    {"lens 2 of power 0", 70, 150, 20, 0},
    {"both lenses of power 0", 70, 150, 0, 0},
    {"intermediate image in the focus of lens 2", 70, 195, 20, -20},
    {"diverging lens 2 and a virtual final image", 70, 150, 20, -30},
    // The first image almost at infinity, far in front of lens 1.
    {"overflow: intermediate image 110 m away", 111, 131, 9, 20},
    // A vergence of 2e-16 behind lens 2: the image lies at infinity, not 3.75e17 mm away.
    {"overflow: final image at infinity by rounding", 250, 300, -26, 12},
};

class BenchScheme : public ::testing::TestWithParam<TBenchCase> {};

TEST_P(BenchScheme, ImagesFollowTheThinLensLaw) {
    const TBenchCase& c = GetParam();
    const TBenchScheme s = SolveBenchScheme(c.x1, c.x2, c.power1, c.power2);
    EXPECT_DOUBLE_EQ(s.f1, c.power1 == 0 ? inf : 1000 / c.power1);
    EXPECT_DOUBLE_EQ(s.f2, c.power2 == 0 ? inf : 1000 / c.power2);

    const auto b1 = ImageDistance(c.x1, c.power1);
    const double image1 = b1 ? c.x1 + *b1 : inf;
    if (b1) {
        EXPECT_NEAR(s.image1X, image1, 1e-9 * std::max(1.0, std::fabs(image1)));
    } else {
        EXPECT_EQ(s.image1X, inf);
    }
    const auto b2 = ImageDistance(c.x2 - image1, c.power2);
    if (b2) {
        const double image2 = c.x2 + *b2;
        EXPECT_NEAR(s.image2X, image2, 1e-9 * std::max(1.0, std::fabs(image2)));
    } else {
        EXPECT_EQ(s.image2X, inf);
    }
    // The marks stand inside the 16-bit range wherever the images are.
    for (const double x : {s.image1X, s.image2X}) {
        const int p = BenchPoint(x);
        EXPECT_LE(std::abs(p), 30000);
        if (std::fabs(x) < 30000) {
            EXPECT_EQ(p, int(std::floor(x + 0.5)));
        }
    }
    // The rays stay within 60 pixels of the axis at both lenses; the larger one reaches it.
    EXPECT_LE(std::fabs(s.h), 60 + 1e-9);
    EXPECT_LE(std::fabs(s.k), 60 + 1e-9);
    EXPECT_NEAR(std::max(std::fabs(s.h), std::fabs(s.k)), 60, 1e-9);
    EXPECT_LT(s.h, 0);
    // The ray from the object through (x1, h) is bent toward the intermediate image: it
    // reaches lens 2 at k on the line through (x1, h) and (image1X, 0).
    if (s.image1X < inf) {
        EXPECT_NEAR(s.k, s.h * (s.image1X - c.x2) / (s.image1X - c.x1), 1e-9);
    } else {
        EXPECT_DOUBLE_EQ(s.k, s.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BenchScheme, ::testing::ValuesIn(benchCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n;
});

TEST(BenchScheme, TheOpeningStateGivesTheReadOutsFirstRecord) {
    const TBenchScheme s = SolveBenchScheme(70, 150, 20, 20);
    EXPECT_DOUBLE_EQ(s.image1X, 245);
    EXPECT_NEAR(s.image2X, 150 + 95 / 2.9, 1e-9);
    EXPECT_NEAR(s.k, -60 * 95.0 / 175, 1e-12);
    const TOpticbenchValues::TValues v = BenchValues(70, 150, s.image1X, s.image2X);
    EXPECT_DOUBLE_EQ(v.s1, 70);
    EXPECT_DOUBLE_EQ(v.s2, -95);
    EXPECT_DOUBLE_EQ(v.s1Prime, 175);
    EXPECT_NEAR(v.s2Prime, 32.76, 0.005);
    EXPECT_DOUBLE_EQ(v.g1, -2.5);
    EXPECT_NEAR(v.g2, 0.345, 0.0005);
    EXPECT_NEAR(v.g, -0.862, 0.0005);
}

// Rays behind a diverging first lens spread: they hit lens 1 lower so that they stay within
// 60 pixels at lens 2.
TEST(BenchScheme, SpreadingRaysAreScaledToLens2) {
    const TBenchScheme s = SolveBenchScheme(70, 150, -10, 20);
    EXPECT_NEAR(s.k, -60, 1e-9);
    EXPECT_GT(s.h, -60);
    EXPECT_NEAR(s.h / s.k, (s.image1X - 70) / (s.image1X - 150), 1e-9);
}

TEST(BenchValues, TheSecondMagnificationIsOneWhenTheImageLiesOnLens2) {
    const TOpticbenchValues::TValues v = BenchValues(100, 200, 200, 200);
    EXPECT_EQ(v.s2, 0);
    EXPECT_EQ(v.g2, 1);
    EXPECT_DOUBLE_EQ(v.g, v.g1);
}

}  // namespace
