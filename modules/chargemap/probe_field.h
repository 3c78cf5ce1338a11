// The field strength and the potential of point charges at the probe. Charges are in
// microcoulombs, positions in pixels; the factor carries the Coulomb constant, the microcoulomb
// and the scale of the read-outs (their label shows the power of ten that remains).
#pragma once

#include "owl/geometry.h"

// 1 / (4 pi 8.85e-12) times 1e-6 for microcoulombs, shown in units of 1e5.
inline constexpr double coulombFactor = 0.08991804847841017;

struct TProbeReading {
    double fieldStrength = 0;
    double potential = 0;
};

double PointDistance(const TPoint& a, const TPoint& b);

// One charge q at the centre.
TProbeReading OneChargeReading(const TPoint& p, const TPoint& centre, double q,
                               double metresPerPixel);
// Two charges.
TProbeReading TwoChargesReading(const TPoint& p, const TPoint& charge1, double q1,
                                const TPoint& charge2, double q2, double metresPerPixel);
