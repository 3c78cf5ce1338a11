// TReHost: the simulation window of the circuit constructor: the grid, the palette of elements,
// the resistance and EMF bands (shown while a resistor or a battery is selected) and the
// calculate and clear buttons.
#pragma once

#include "scenekit/host_window.h"

class TReArea;

class TReHost : public THostWindow {
  public:
    TReHost();
    ~TReHost() override;

    // The host keeps its look when the mode changes: only the bands come and go.
    void ChangeAppearance() override {}

    TReArea* GetArea() const { return area; }

  private:
    TReArea* area;
};

// The registrator's creator.
TSimulationWindow* CreateReHost();
