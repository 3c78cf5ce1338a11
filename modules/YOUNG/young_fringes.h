// The double-slit experiment without drawing: the fringe spacing on the screen, the angle under
// which the slits are seen from it, the fringe period in pixels of the graph and the relative
// intensity of a row of the fringe strip.
#pragma once

struct TYoungFringes {
    double wavelength;      // nm
    double slitDistance;    // mm
    double screenDistance;  // m

    // The fringe spacing, lambda L / d, in mm.
    double Spacing() const;
    // The angle d / L in units of 1e-3 rad.
    double Angle() const;
    // The distance between two neighbouring maxima on a screen drawn pixelsPerMm pixels a
    // millimetre.
    double FringePeriod(double pixelsPerMm) const;
};

// cos^2 of pi (y - centre) / fringePeriod: 1 on the centre row and every period from it, 0 half
// way between; 1 for a period that is not positive.
double RelativeIntensity(double y, double centre, double fringePeriod);
