// TPETube: the electrons in the gap of the photocell. Each step at most one electron leaves the
// cathode, with the probability of the light power P (0 .. 1 W), if a slot is free and the light
// frees electrons at all (h nu > A); the voltage U accelerates them towards the anode (U > 0) or
// back (U < 0).
#pragma once

#include <array>
#include <cstdint>

#include "electron.h"
#include "lightquanta_settings.h"
#include "owl/geometry.h"
#include "pe_random.h"

class TPETube {
  public:
    explicit TPETube(const TRect& gap);

    // -50 U / (gap width) pixels a step squared: an electron of 10 sqrt(E) pixels a step comes
    // to rest at the anode when U = -E.
    float Acceleration() const;
    void Step();

    int ActiveCount() const;

    TRect gap;
    double u = lightquanta::initialVoltage;
    double p = lightquanta::initialPower;
    int waveLength = lightquanta::initialWaveLength;
    std::array<TElectron, lightquanta::electronSlots> electrons{};
    TPERandom random;
    // Electrons that reached the anode, and those started, since construction.
    long arrived = 0;
    long started = 0;
};
