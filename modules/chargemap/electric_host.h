// TElectricHost: the simulation window of the field of point charges: the field view, the
// bands of the distance and the charges, the read-outs of the field strength and the potential
// at the probe, the configuration and the line switches.
#pragma once

#include "scenekit/host_window.h"

class TElectricControl;

class TElectricHost : public THostWindow {
  public:
    TElectricHost();
    ~TElectricHost() override;

    // The host keeps its look when the mode changes.
    void ChangeAppearance() override {}

    TElectricControl* GetView() const { return view; }

  private:
    TElectricControl* view;
};

// The registrator's creator.
TSimulationWindow* CreateElectricHost();
