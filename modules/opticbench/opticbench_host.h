// TOpticbenchHost: the simulation window of the two-lens bench: the bench area, the bands of
// the two optical powers and positions, and the read-out of the distances and magnifications.
#pragma once

#include "scenekit/host_window.h"

class TOpticbenchArea;

class TOpticbenchHost : public THostWindow {
  public:
    TOpticbenchHost();
    ~TOpticbenchHost() override;

    TOpticbenchArea* GetArea() const { return area; }

  private:
    TOpticbenchArea* area;
};

// The registrator's creator.
TSimulationWindow* CreateOpticbenchHost();
