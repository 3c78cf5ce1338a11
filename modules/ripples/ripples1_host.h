// TRipples1Host: the mechanical-waves simulation. A rope, a gas column or a water basin, chosen
// on a radio set, carries a single pulse in the upper picture and a harmonic wave in the lower
// one; two bands set the source's amplitude and frequency, Run starts and Choice stops.
#pragma once

#include "scenekit/host_window.h"

class TEvInfoBase;

class TRipples1Host : public THostWindow {
  public:
    TRipples1Host();
    ~TRipples1Host() override;

    // Choosing, with the medium of the index: 0 rope, 1 gas, any other water.
    void SetMedium(int index);
    // The medium bit of the current mode.
    TMode GetMediumMode() const;

    void RfRun(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);
    void RfSetMedium(const TEvInfoBase* info);  // int: the radio item
};

// The registrator's creator.
TSimulationWindow* CreateRipples1Host();
