// The physical constants of the photoelectric experiment and its module-wide settings: the
// initial values and limits of the voltage, the light power and the wavelength.
#pragma once

#include <cstdint>

namespace lightquanta {

inline constexpr double h = 6.63e-34;  // Planck constant, J s
inline constexpr double e = 1.6e-19;   // elementary charge, C
inline constexpr double c = 3e8;       // speed of light, m/s
inline constexpr double A = 1.995;     // work function of the cathode, eV

inline constexpr double initialVoltage = 1.5;  // V
inline constexpr double maxVoltage = 3.0;
inline constexpr double minVoltage = -maxVoltage;
inline constexpr double voltageStep = 0.1;
inline constexpr double initialPower = 0.5;  // W
inline constexpr double minPower = 0.0;
inline constexpr double maxPower = 1.0;
inline constexpr double powerStep = 0.1;
inline constexpr int bandPixelsPerStep = 3;
inline constexpr std::int16_t initialWaveLength = 540;  // nm

// The rheostat slider runs over sliderLength pixels for 0 .. maxVoltage.
inline constexpr int sliderLength = 60;

// Electron slots of the tube.
inline constexpr int electronSlots = 20;

}  // namespace lightquanta
