// The hosts of the test module's two simulations: a buffered field of bouncing balls with a
// click region that moves a marker, and (in the first one) a panel with a blinking lamp.
#pragma once

#include "scenekit/host_window.h"

class TTestSimsField;

class TTestSimsHost : public THostWindow {
  public:
    // The field of the first simulation, with its panel.
    static TSimulationWindow* CreateField();
    // The small field of the second simulation.
    static TSimulationWindow* CreateSmall();

    TTestSimsHost(int resId, int fieldId, int ballCountId, bool withPanel);
    ~TTestSimsHost() override;

    TTestSimsField* GetField() const { return field; }

  private:
    TTestSimsField* field;
};
