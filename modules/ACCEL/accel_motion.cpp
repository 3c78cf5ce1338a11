#include "accel_motion.h"

#include <cmath>

TAccelMotion::TStep TAccelMotion::Step(double half) {
    time += timeStep;
    if (coordinate > half || coordinate < -half) {
        Restart();
        return TStep::restarted;
    }
    coordinate = initialVelocity * time + acceleration * time * time / 2;
    path = Path(initialVelocity, acceleration, time, coordinate);
    velocity = acceleration * time + initialVelocity;
    return TStep::moved;
}

void TAccelMotion::Restart() {
    velocity = initialVelocity;
    time = coordinate = path = 0.0;
}

double TAccelMotion::Path(double v0, double a, double t, double x) {
    if (v0 * a < 0 && std::fabs(v0 / a) <= t) {
        const double turn = -v0 * v0 / (2 * a);
        return std::fabs(turn) + std::fabs(x - turn);
    }
    return std::fabs(x);
}
