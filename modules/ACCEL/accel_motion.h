// TAccelMotion: the walking person's motion with constant acceleration, one step a tick: the
// time t, the coordinate x = v0 t + a t^2 / 2, the velocity v = v0 + a t and the distance
// travelled s. The experiment restarts on the tick after x has left the strip.
#pragma once

#include "accel_constants.h"

struct TAccelMotion {
    enum class TStep { moved, restarted };

    // A step of timeStep: t grows; when the previous x lies outside [-half, half] everything
    // restarts at t = 0 (Restart), else x, s and v follow the new t.
    TStep Step(double half);
    // v := v0; t, x, s := 0.
    void Restart();

    // The distance travelled by the time t at the coordinate x: |x| until the person turns
    // (t >= |v0 / a| when v0 and a have opposite signs), then the way to the turning point
    // x* = -v0^2 / (2a) and back from it.
    static double Path(double v0, double a, double t, double x);
    // v0 + a t: the velocity at the present time, also before the first step.
    double VelocityNow() const { return initialVelocity + acceleration * time; }

    double coordinate = 0.0;
    double timeStep = accel::timeStep;
    double acceleration = accel::startAcceleration;
    double time = 0.0;
    double initialVelocity = accel::startVelocity;
    double path = 0.0;
    double velocity = accel::startVelocity;
};
