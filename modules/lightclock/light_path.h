// The geometry of a light clock: the way of its flash from the lamp up to the mirror and down
// again, the phase of the flash as a dial angle, and the moving clock's way for a Lorentz
// factor. Plain numbers, no drawing.
#pragma once

#include <cmath>
#include <numbers>

#include "owl/geometry.h"

namespace light_clock {

// The lamp's and the mirror's levels, pixels of the clock region; D is their distance.
inline constexpr int lampY = 120;
inline constexpr int mirrorY = 22;
inline constexpr int D = lampY - mirrorY;
// The proper period (light up and down once) in dial units, and as a dial angle (30 degrees
// a unit).
inline constexpr double periodUnits = 6.6667;
inline constexpr double unitAngle = std::numbers::pi / 6;
inline constexpr double period = periodUnits * unitAngle;
// The central x of each frame of reference.
inline constexpr int restX = 45;
inline constexpr int movingX = 230;

// The way of a flash emitted at x a, reflected at m and received at b; legs drawn o apart.
struct TLightPath {
    double a;
    double b;
    int m;
    int o;

    // The flash at phase phi, 0 <= phi < period: on the up leg, then on the down leg.
    TPoint PointAt(double phi) const;
    TPoint UpStart() const;
    TPoint UpEnd() const;
    TPoint DownStart() const;
    TPoint DownEnd() const;
};

// The phase of a flash that has come q - start of the way start .. end.
double Phase(double q, double start, double end);

// The moving clock's half way during one tick, a whole number of pixels, for a Lorentz factor.
int HalfBase(double gamma);
// Its way per step, so that a tick lasts gamma times the proper one.
double SpeedFor(int halfBase, double gamma);
// The steps until a clock that starts at start and moves by speed reaches end.
int StepsToEnd(double start, double end, double speed);

}  // namespace light_clock
