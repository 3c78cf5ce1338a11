#include "bench_scheme.h"

#include <algorithm>
#include <cmath>

#include "opticbench_values.h"
#include "scenekit/draw_helpers.h"

namespace {

// Heights of the rays at lens 1 and at the farther lens stay within this.
constexpr double kRayHeight = 60;

double FocalLength(double power) {
    return power == 0 ? TBenchScheme::infinity : 1000 / power;
}

}  // namespace

TBenchScheme SolveBenchScheme(double x1, double x2, double power1, double power2) {
    TBenchScheme s;
    s.f1 = FocalLength(power1);
    s.f2 = FocalLength(power2);
    // Lens 1: the vergence behind it, in dioptres.
    const double t = power1 - 1000 / x1;
    s.image1X = std::fabs(t) < TBenchScheme::zeroVergence ? TBenchScheme::infinity : x1 + 1000 / t;
    // Lens 2 with the intermediate image as its object, real or virtual.
    const double u = (x2 - s.image1X) * power2 / 1000 - 1;
    s.image2X = std::fabs(u) < TBenchScheme::zeroVergence ? TBenchScheme::infinity
                                                          : x2 + (x2 - s.image1X) / u;
    s.h = -kRayHeight;
    s.k = s.image1X < TBenchScheme::infinity ? -kRayHeight * (s.image1X - x2) / (s.image1X - x1)
                                             : -kRayHeight;
    if (std::fabs(s.k) > kRayHeight) {
        const double m = std::fabs(s.k);
        s.h = -kRayHeight * kRayHeight / m;
        s.k = s.k * kRayHeight / m;
    }
    return s;
}

int BenchPoint(double x) {
    return Round(std::clamp(x, -TBenchScheme::pointLimit, TBenchScheme::pointLimit));
}

TOpticbenchValues::TValues BenchValues(double x1, double x2, double image1X, double image2X) {
    TOpticbenchValues::TValues v;
    v.s1 = x1;
    v.s2 = x2 - image1X;
    v.s1Prime = image1X - x1;
    v.s2Prime = image2X - x2;
    v.g1 = -v.s1Prime / v.s1;
    v.g2 = v.s2 == 0 ? 1 : -v.s2Prime / v.s2;
    v.g = v.g1 * v.g2;
    return v;
}
