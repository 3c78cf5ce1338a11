// The host of the controls test module: a value band whose value a read-out shows, a check box,
// a radio set and three standard buttons; the reset button puts the band back to 5 m.
#pragma once

#include "scenekit/host_window.h"

class TEvInfoBase;
class TFloatingBand;
class TOutputBox;

class TCtlSimsHost : public THostWindow {
  public:
    static TSimulationWindow* CreateControls();

    TCtlSimsHost();
    ~TCtlSimsHost() override;

    TFloatingBand* GetBand() const { return band; }

    // The reset button's response: the band to 5 m, raised as evSet.
    void RfReset(const TEvInfoBase* info);

  private:
    TFloatingBand* band;
    TOutputBox* output;
};
