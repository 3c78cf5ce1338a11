// TRipples2Host: the simulation of longitudinal and transverse waves. A rope, a solid bar or a
// gas, chosen on a radio set, has two bands for the parameters of the medium; a graph shows the
// wave speed they give, and once the experiment runs the picture carries a harmonic wave at
// that speed.
#pragma once

#include "scenekit/host_window.h"

class TEvInfoBase;

class TRipples2Host : public THostWindow {
  public:
    TRipples2Host();
    ~TRipples2Host() override;

    // Choosing, with the medium of the index: 0 rope, 1 solid, any other gas.
    void SetMedium(int index);
    // The medium bit of the current mode.
    TMode GetMediumMode() const;

    void RfRun(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);
    void RfSetMedium(const TEvInfoBase* info);  // int: the radio item
};

// The registrator's creator.
TSimulationWindow* CreateRipples2Host();
