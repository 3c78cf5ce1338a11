#include "wave_quantities.h"

#include <cmath>
#include <numbers>

#include "scenekit/draw_helpers.h"

namespace {

// scale * k * v / f, or -1 when it is not a pixel count of a strip.
double Pixels(double scale, int k, double v, double f) {
    const double x = scale * k * v / f;
    return x >= 0 && x <= maxStripLength ? x : -1;
}

}  // namespace

int WaveLength(double scale, int k, double v, double f) {
    return int(std::trunc(scale * k * v / f));
}

double TravelTime(double scale, int n, double v) {
    return n / (scale * v);
}

int TravelledDistance(double scale, double v, double tau) {
    return Round(scale * v * tau);
}

double Profile(int pulse, double amplitude, double f, double tau) {
    const double w = 2 * std::numbers::pi * f;
    if (!pulse) {
        return amplitude * std::sin(w * tau);
    }
    const double period = 1 / f;
    if (tau > period) {
        return 0;
    }
    if (tau < period / 4) {
        return (amplitude * std::sin(w * (2 * tau - period / 4)) + amplitude) / 2;
    }
    if (tau > 3 * period / 4) {
        return -(amplitude * std::sin(w * (2 * tau - period / 4)) + amplitude) / 2;
    }
    return amplitude * std::sin(w * tau);
}

int StripLength(int pulse, double scale, int w, double v, double f) {
    if (!(f > 0) || !(v > 0) || w < 1) {
        return 0;
    }
    const double one = Pixels(scale, 1, v, f);
    if (one < 1) {
        return 0;
    }
    const int lambda = int(one);
    if (pulse) {
        const int n = lambda + w;
        return n <= maxStripLength ? n : 0;
    }
    const double n = Pixels(scale, (w - 1) / lambda + 1, v, f);
    return n < 1 ? 0 : int(n);
}
