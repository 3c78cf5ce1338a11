// The image construction of the two-lens bench, without drawing: focal lengths, the
// intermediate and the final image by the thin-lens equation in millimetres and dioptres, and
// the heights of the constructing rays at the two lenses.
#pragma once

struct TBenchScheme {
    // An image or focal length this far stands for infinity.
    static constexpr double infinity = 10000;
    // A vergence smaller than this in size counts as zero.
    static constexpr double zeroVergence = 1e-9;
    // Image positions are held within this before they become points of the picture.
    static constexpr double pointLimit = 30000;

    double f1 = 0, f2 = 0;            // focal lengths, mm
    double image1X = 0, image2X = 0;  // image positions, mm from the object
    double h = 0, k = 0;              // ray heights at lens 1 and lens 2, px (upward negative)
};

// x1, x2: lens positions in mm from the object (x1 > 0); powers in dioptres.
TBenchScheme SolveBenchScheme(double x1, double x2, double power1, double power2);

// The position as a picture coordinate: held within +-pointLimit, rounded half up.
int BenchPoint(double x);
