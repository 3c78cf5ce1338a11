// TDiffuseHostWindow: the simulation window of the diffusion of two gases: the vessel with its
// tube, the chart of the two halves, the start and stop buttons, the band of the tube's width
// and the time read-out. It opens running.
#pragma once

#include "scenekit/host_window.h"

class TDiffuseDiagramWindow;
class TDiffuseGasWindow;
class TDiffuseValues;
class TFloatingBand;

class TDiffuseHostWindow : public THostWindow {
  public:
    TDiffuseHostWindow();
    ~TDiffuseHostWindow() override;

    TDiffuseGasWindow* GetGasWindow() const { return gasWindow; }
    TDiffuseDiagramWindow* GetChart() const { return chart; }
    TFloatingBand* GetBand() const { return band; }
    TDiffuseValues* GetValues() const { return values; }

  private:
    // The children, owned by the window tree.
    TDiffuseGasWindow* gasWindow;
    TDiffuseDiagramWindow* chart;
    TFloatingBand* band;
    TDiffuseValues* values;
};

// The registrator's creator.
TSimulationWindow* CreateDiffuseHostWindow();
