// The records the oscillation graph raises; each travels in a TEvInfo that points at the
// raiser's copy only while the event is raised, and receivers copy it whole.
#pragma once

#include <cstdint>

// evValues and evHostValues (TOscValues::TState).
struct TOscValuesState {
    double time;        // s
    double tau;         // damping time in s; negative (-10) when undamped
    double period;      // s
    double velocity;    // m/s
    double deflection;  // pendulum: angle in degrees; spring: displacement in cm
};

// evEnergies (TOscBarChart::TState): percent of the full scale, rounded.
struct TOscEnergiesState {
    std::int16_t potential;
    std::int16_t kinetic;
};

// evState.
struct TPendulumsState {
    double deflection;  // pendulum: angle in radians, right positive; spring: cm, right positive
    double velocity;    // m/s
    double stiffness;   // k, N/m
    double length;      // L, cm
};
