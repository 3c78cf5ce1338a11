#include "young_fringes.h"

#include <cmath>
#include <numbers>

double TYoungFringes::Spacing() const {
    // nm x m / mm = 1e-9 x 1 / 1e-3 m = 1e-6 m = 1e-3 mm.
    return wavelength * screenDistance / slitDistance * 1e-3;
}

double TYoungFringes::Angle() const {
    return slitDistance / screenDistance;
}

double TYoungFringes::FringePeriod(double pixelsPerMm) const {
    return Spacing() * pixelsPerMm;
}

double RelativeIntensity(double y, double centre, double fringePeriod) {
    if (!(fringePeriod > 0)) {
        return 1.0;
    }
    const double c = std::cos(std::numbers::pi * (y - centre) / fringePeriod);
    return c * c;
}
