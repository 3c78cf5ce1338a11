// TPendulumsHost: the simulation window both oscillation simulations build on: the velocity
// check box, the energy chart, the floating read-out and the run, stop and choice responses. A
// host's mode is its kind bit OR the process bit of the last command.
#pragma once

#include <cstdint>

#include "osc_payloads.h"
#include "scenekit/host_window.h"

class TEvInfoBase;
class TOscBarChart;
class TOscValues;

class TPendulumsHost : public THostWindow {
  public:
    explicit TPendulumsHost(int resId);
    ~TPendulumsHost() override;

    // The host is not repainted on a mode change.
    void ChangeAppearance() override {}
    using THostWindow::DoStep;
    // The object tree's step of the host itself.
    void DoStep(TDC& dc) override;

    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);
    // TOscValues::TState payload, kept in initialValues.
    void RfValues(const TEvInfoBase* info);

    // The graph's values at its construction, for the read-out's set-up.
    TOscValuesState initialValues{};
    TMode processMode = TMode::modeAll;
    TMode kindMode = TMode::modeAll;
    TOscBarChart* barChart = nullptr;  // owned by the tree
    TOscValues* valuesBox = nullptr;   // owned by the tree
    std::int16_t isPendulum = 0;

  protected:
    // The mode of the kind and the process.
    void SetProcess(const TMode& process);
};

// TPendulumsHostPend: the pendulum.
class TPendulumsHostPend : public TPendulumsHost {
  public:
    TPendulumsHostPend();
    ~TPendulumsHostPend() override;
};

// TPendulumsHostBody: the weight on a spring.
class TPendulumsHostBody : public TPendulumsHost {
  public:
    TPendulumsHostBody();
    ~TPendulumsHostBody() override;
};

// The registrators' creators.
TSimulationWindow* CreatePendulumsHostPend();
TSimulationWindow* CreatePendulumsHostBody();
