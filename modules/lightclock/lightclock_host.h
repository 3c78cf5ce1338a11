// TLightclockHost: the simulation window of the relativity of time: the scene of the two light
// clocks, the gamma band, the run and stop buttons, the button for a new choice of gamma and
// the read-out.
#pragma once

#include "scenekit/host_window.h"

class TLightclockWindow;

class TLightclockHost : public THostWindow {
  public:
    TLightclockHost();

    // The host keeps its look when the mode changes.
    void ChangeAppearance() override {}

    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);

    TLightclockWindow* GetScene() const { return scene; }

  private:
    TLightclockWindow* scene;
};

// The registrator's creator.
TSimulationWindow* CreateLightclockHost();
