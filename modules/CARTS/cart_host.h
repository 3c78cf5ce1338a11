// TCartHost: the simulation window of the collisions of two carts: the scene, the bands of the
// velocities and masses, the run, stop and reset buttons, the kind of collision and the
// floating read-out.
#pragma once

#include "scenekit/host_window.h"

class TCartHost : public THostWindow {
  public:
    TCartHost();
    ~TCartHost() override;

    // The host keeps its look when the mode changes.
    void ChangeAppearance() override {}
    void DoStep(TDC& dc) override { TObj::DoStep(dc); }
    using THostWindow::DoStep;
};

// The registrator's creator.
TSimulationWindow* CreateCartHost();
