// TAdiabValues: the read-out of the pressure, the volume and the temperature.
#pragma once

#include <string>

#include "scenekit/output_box.h"

class TAdiabHost;
class TEvInfoBase;

class TAdiabValues : public TOutputBox {
  public:
    explicit TAdiabValues(TAdiabHost* host);

    // P at (7, 16), V at (7, 32), T at (85, 16).
    void DrawOutputText(TDC& dc) const override;
    // A piston step or a new temperature: the pressure from T and V, the box redrawn.
    void RfStep(const TEvInfoBase* info);
    // The parameter button: the initial state, the box redrawn.
    void RfInit(const TEvInfoBase* info);

  private:
    TAdiabHost* adiabHost;
    std::string formatP;
    std::string formatV;
    std::string formatT;
};
