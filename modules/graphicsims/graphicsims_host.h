// The host of the graphics test module: a plot with a rectangular graph, its axes, a curve with
// a marker riding on it, a thin and a thick arrow and a square handle the user drags.
#pragma once

#include "scenekit/host_window.h"

class TBufWindow;

class TGraphicsSimsHost : public THostWindow {
  public:
    static TSimulationWindow* CreatePlot();

    TGraphicsSimsHost();
    ~TGraphicsSimsHost() override;

    TBufWindow* GetPlot() const { return plot; }

  private:
    TBufWindow* plot;
};
