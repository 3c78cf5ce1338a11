#include "light_path.h"

#include "scenekit/draw_helpers.h"

namespace light_clock {

TPoint TLightPath::PointAt(double phi) const {
    const double half = period / 2;
    if (phi <= half) {
        const double t = phi / half;
        return TPoint(Round(a - o + (m - a) * t), Round(lampY - D * t));
    }
    const double t = (phi - half) / half;
    return TPoint(Round(m + o + (b - m) * t), Round(mirrorY + D * t));
}

TPoint TLightPath::UpStart() const {
    return TPoint(Round(a - o), lampY);
}

TPoint TLightPath::UpEnd() const {
    return TPoint(m - o, mirrorY);
}

TPoint TLightPath::DownStart() const {
    return TPoint(m + o, mirrorY);
}

TPoint TLightPath::DownEnd() const {
    return TPoint(Round(b + o), lampY);
}

double Phase(double q, double start, double end) {
    return period * (q - start) / (end - start);
}

int HalfBase(double gamma) {
    return Round(D * std::sqrt(gamma * gamma - 1));
}

double SpeedFor(int halfBase, double gamma) {
    return halfBase / (D * gamma);
}

int StepsToEnd(double start, double end, double speed) {
    int steps = 0;
    for (double x = start; x < end && steps < 100000; x += speed) {
        ++steps;
    }
    return steps;
}

}  // namespace light_clock
