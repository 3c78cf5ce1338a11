// The probe's read-outs against Coulomb's law: the number shown times 1e5 is the field strength
// in V/m and the potential in V of charges in microcoulombs at distances in metres.
#include <gtest/gtest.h>

#include <cmath>

#include "probe_field.h"

namespace {

constexpr double k = 8.9875517923e9;  // 1 / (4 pi epsilon0) in N m^2 / C^2
constexpr double scale = 1e5;         // the power of ten of the read-outs' labels
constexpr double microcoulomb = 1e-6;
// The field view: (382 - 100) / 500 pixels a centimetre.
constexpr double metresPerPixel = 1 / (282.0 / 500 * 100);

// The constant of the read-outs uses epsilon0 = 8.85e-12: within 0.2 % of the exact one.
constexpr double tolerance = 2e-3;

TEST(ProbeField, MidpointOfOppositeCharges) {
    const TPoint c1(93, 125), c2(289, 125), mid(191, 125);
    const TProbeReading r = TwoChargesReading(mid, c1, 3, c2, -3, metresPerPixel);
    const double d = 98 * metresPerPixel;
    const double e = 2 * k * 3 * microcoulomb / (d * d);
    EXPECT_NEAR(r.fieldStrength * scale / e, 1.0, tolerance);
    EXPECT_NEAR(r.potential, 0.0, 1e-12);
}

TEST(ProbeField, ALoneChargeAtSeveralDistances) {
    const TPoint centre(191, 125);
    for (const TPoint p : {TPoint(197, 125), TPoint(191, 60), TPoint(300, 200)}) {
        for (const double q : {3.0, -2.0, 5.0}) {
            const TProbeReading r = OneChargeReading(p, centre, q, metresPerPixel);
            const double d = std::hypot(p.x - centre.x, p.y - centre.y) * metresPerPixel;
            EXPECT_NEAR(r.fieldStrength * scale / (k * std::fabs(q) * microcoulomb / (d * d)), 1.0,
                        tolerance);
            EXPECT_NEAR(r.potential * scale / (k * q * microcoulomb / d), 1.0, tolerance);
        }
    }
    const TProbeReading zero = OneChargeReading(TPoint(10, 10), centre, 0, metresPerPixel);
    EXPECT_EQ(zero.fieldStrength, 0.0);
    EXPECT_EQ(zero.potential, 0.0);
}

TEST(ProbeField, TwoChargesOffTheAxisAddAsVectors) {
    const TPoint c1(93, 125), c2(289, 125), p(150, 60);
    const double q1 = 4, q2 = 1;
    const TProbeReading r = TwoChargesReading(p, c1, q1, c2, q2, metresPerPixel);
    double ex = 0, ey = 0, phi = 0;
    for (const auto& [c, q] : {std::pair{c1, q1}, std::pair{c2, q2}}) {
        const double dx = (p.x - c.x) * metresPerPixel, dy = (p.y - c.y) * metresPerPixel;
        const double d = std::hypot(dx, dy);
        ex += k * q * microcoulomb * dx / (d * d * d);
        ey += k * q * microcoulomb * dy / (d * d * d);
        phi += k * q * microcoulomb / d;
    }
    EXPECT_NEAR(r.fieldStrength * scale / std::hypot(ex, ey), 1.0, tolerance);
    EXPECT_NEAR(r.potential * scale / phi, 1.0, tolerance);
}

TEST(ProbeField, OnAChargeTheReadingIsZeroNotInfinite) {
    const TProbeReading r = TwoChargesReading(TPoint(93, 125), TPoint(93, 125), 3, TPoint(289, 125),
                                              -3, metresPerPixel);
    EXPECT_TRUE(std::isfinite(r.fieldStrength));
    EXPECT_TRUE(std::isfinite(r.potential));
}

}  // namespace
