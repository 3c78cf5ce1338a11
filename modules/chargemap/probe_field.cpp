#include "probe_field.h"

#include <cmath>

double PointDistance(const TPoint& a, const TPoint& b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

TProbeReading OneChargeReading(const TPoint& p, const TPoint& centre, double q,
                               double metresPerPixel) {
    const double r = PointDistance(p, centre) * metresPerPixel;
    if (!(r > 0)) {
        return {};
    }
    return {std::fabs(q) * coulombFactor / (r * r), coulombFactor * q / r};
}

TProbeReading TwoChargesReading(const TPoint& p, const TPoint& charge1, double q1,
                                const TPoint& charge2, double q2, double metresPerPixel) {
    const double r1 = PointDistance(p, charge1) * metresPerPixel;
    const double r2 = PointDistance(p, charge2) * metresPerPixel;
    if (!(r1 > 0) || !(r2 > 0)) {
        return {};
    }
    const double a1 = coulombFactor * q1 / (r1 * r1 * r1);
    const double a2 = coulombFactor * q2 / (r2 * r2 * r2);
    const double ex =
        a1 * metresPerPixel * (p.x - charge1.x) + a2 * metresPerPixel * (p.x - charge2.x);
    const double ey =
        a1 * metresPerPixel * (p.y - charge1.y) + a2 * metresPerPixel * (p.y - charge2.y);
    return {std::hypot(ex, ey), coulombFactor * q1 / r1 + coulombFactor * q2 / r2};
}
