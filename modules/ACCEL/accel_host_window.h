// TAccelHostWindow: the simulation window of the motion with constant acceleration: the scene
// with the walking person, the graphs of x, s and v, the read-out, the bands of v0 and a and the
// run, stop and choice buttons. It opens running.
#pragma once

#include "scenekit/host_window.h"

class TAccelHostWindow : public THostWindow {
  public:
    TAccelHostWindow();
    ~TAccelHostWindow() override;

    // A mode change does not repaint the host.
    void ChangeAppearance() override {}
    // The host's own object part steps.
    void DoStep(TDC& dc) override;
};

// The registrator's creator: a new host, owned by the caller.
TSimulationWindow* CreateAccelHost();
