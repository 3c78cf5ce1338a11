// TYoungHostWindow: the simulation window of Young's double-slit experiment: the wavelength and
// slit-distance bands, the scheme, the graph with the fringe strip and the read-out. Nothing
// moves by itself; every window redraws when a band changes.
#pragma once

#include "scenekit/host_window.h"

class TYoungHostWindow : public THostWindow {
  public:
    TYoungHostWindow();
};

// The registrator's creator.
TSimulationWindow* CreateYoungHostWindow();
