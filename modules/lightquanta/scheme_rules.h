// How the scheme shows the settings: the number of light rays for a power, and the rheostat
// slider's position for a voltage and back.
#pragma once

#include <cmath>

#include "lightquanta_settings.h"

namespace lightquanta {

// None for 0 W, one up to 0.3 W, two up to 0.7 W, three above.
inline int RayCount(double p) {
    const int n = int(std::floor(p * 10 + 0.5));
    if (n <= 0) {
        return 0;
    }
    if (n <= 3) {
        return 1;
    }
    return n <= 7 ? 2 : 3;
}

// round(|sliderLength u / maxVoltage|).
inline int SliderPosition(double u) {
    return int(std::floor(std::fabs(sliderLength * u / maxVoltage) + 0.5));
}

// The voltage of a slider position in the source's polarity (+1 or -1).
inline double SliderVoltage(int position, int polarity) {
    return polarity * maxVoltage * position / sliderLength;
}

}  // namespace lightquanta
