// TLightquanta: the simulation window of the photoelectric effect: the scheme with the lamp,
// the photocell and its circuit, the values table, the I(U) graph and the bands of the
// wavelength, the voltage and the light power.
#pragma once

#include "scenekit/host_window.h"

class TLightquanta : public THostWindow {
  public:
    TLightquanta();
};

// The registrator's creator.
TSimulationWindow* CreateLightquanta();
