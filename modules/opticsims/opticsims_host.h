// The host of the optics test module: a black scheme with a biconvex lens, a concave mirror, an
// object arrow and three rays (two meet on the mirror's axis behind the lens, one is a grey
// construction line), and a wavelength band whose changes colour the ray between lens and
// mirror.
#pragma once

#include "scenekit/host_window.h"

class TEvInfoBase;
class TOptRay;
class TWavelengthBand;

class TOpticSimsHost : public THostWindow {
  public:
    static TSimulationWindow* CreateOptics();

    TOpticSimsHost();
    ~TOpticSimsHost() override;

    // int payload: the ray behind the lens takes the colour of the wavelength.
    void RfWaveLength(const TEvInfoBase* info);

  private:
    TOptRay* coloured;
};
