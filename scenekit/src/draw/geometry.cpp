#include "scenekit/geometry.h"

#include <cmath>
#include <cstdint>

#include "scenekit/draw_helpers.h"

namespace {

constexpr double twoPi = 6.283185307179586;

// -Round (x), kept inside the 32-bit range.
int NegRound(double x) {
    const std::int32_t r = Round(x);
    return r == INT32_MIN ? INT32_MAX : -r;
}

}  // namespace

double Angle(const TPoint& v, double base) {
    // Every direction, the axes included; the zero vector counts as 0.
    const double a = (v.x == 0 && v.y == 0) ? 0.0 : std::atan2(-double(v.y), double(v.x));
    double r = std::fmod(a - base + twoPi, twoPi);
    if (r < 0) {
        r += twoPi;  // a base more than a turn above the direction
    }
    return base + r;
}

TPoint PointFrom(float radius, float angle) {
    const double r = radius;
    const double a = angle;
    return TPoint(Round(r * std::cos(a)), NegRound(r * std::sin(a)));
}

TPoint GetNearestPoint(const TPoint& p, const TPoint& a, const TPoint& b) {
    const std::int64_t dx = std::int64_t(b.x) - a.x;
    const std::int64_t dy = std::int64_t(b.y) - a.y;
    const std::int64_t square = dx * dx + dy * dy;
    if (square == 0) {
        return a;
    }
    const std::int64_t dot = (std::int64_t(p.x) - a.x) * dx + (std::int64_t(p.y) - a.y) * dy;
    const float t = float(double(dot) / double(square));
    if (t < 0) {
        return a;
    }
    if (t > 1) {
        return b;
    }
    return TPoint(int(a.x + Round(double(t) * double(dx))),
                  int(a.y + Round(double(t) * double(dy))));
}
