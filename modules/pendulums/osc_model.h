// TOscModel: the free oscillation of a pendulum or of a weight on a spring, damped by a friction
// force proportional to the velocity, in closed form: it starts at its full deflection at rest
// and is always underdamped (the bands' ranges keep omega0^2 - damping^2 / 4 at 4 s^-2 or more).
// No drawing; the graph holds one and samples it.
#pragma once

#include <cstdint>

#include "osc_payloads.h"

struct TOscModel {
    // The parameters the bands set.
    double bPendulum = 0;  // kg/s (the bob counts as 1 kg)
    double phi0 = 20;      // degrees
    double length = 130;   // cm
    double bSpring = 0;    // kg/s
    double x0 = 20;        // cm
    double mass = 0.5;     // kg
    double stiffness = 5;  // N/m

    // The oscillator they give (Setup).
    double amplitude = 0;  // m (the pendulum's arc)
    double omega0 = 0;     // 1/s
    double omega = 0;      // 1/s
    double damping = 0;    // 1/s
    double phase = 0;      // rad
    double modelMass = 1;  // kg
    std::int16_t isPendulum = 1;

    // The 100 % of the energy bars (SetFullScale).
    double energyFull = 0;  // J
    double energyUnit = 0;  // J

    // The oscillator of the pendulum (pendulum != 0) or of the weight on a spring.
    void Setup(int pendulum);
    // The full scale from the present oscillator: m g L (1 - cos phi0) for a 1 kg bob on the
    // longest thread, k A^2 / 2 with the stiffest spring.
    void SetFullScale();

    // Metres of deflection to the graph's unit: degrees of the pendulum, centimetres.
    double DisplayFactor() const;
    // The deflection at t in the graph's unit; exactly DisplayFactor () * amplitude at 0.
    double Deflection(double t) const;
    // The velocity at t in 0.1 m/s.
    double Velocity(double t) const;

    // x in m and v in m/s in percent of the full scale.
    TOscEnergiesState Energies(double x, double v) const;
    // The read-out's record of x and v at the time.
    TOscValuesState Values(double time, double x, double v) const;
    // The pictures' record of x and v.
    TPendulumsState State(double x, double v) const;
};
