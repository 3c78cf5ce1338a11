// The host of the gas test module: an ideal gas in a rectangular vessel, a pressure arrow and an
// energy chart fed by a value band, and a thermometer that sets the gas's speed.
#pragma once

#include "scenekit/host_window.h"

class TEvInfoBase;
class TIdealGas;
class TPressureArrow;
class TThermometer;

class TThermoSimsHost : public THostWindow {
  public:
    static TSimulationWindow* CreateThermo();

    TThermoSimsHost();
    ~TThermoSimsHost() override;

    // The band's value: the arrow's length and the chart's bars (dQ = v, A = v / 2,
    // dU = v - A).
    void RfBand(const TEvInfoBase* info);
    // The thermometer's value: the gas's speed, 32 at 250 K, with the square root of T.
    void RfTemperature(const TEvInfoBase* info);

  private:
    TIdealGas* gas;
    TPressureArrow* arrow;
};
