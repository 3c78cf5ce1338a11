// TAdiabGas: the cylinder's gas, each molecule a white 2 x 2 square.
#pragma once

#include "scenekit_thermo/ideal_gas.h"

class TAdiabGas : public TIdealGas {
  public:
    TAdiabGas(TGasContainer* container, unsigned count, unsigned speed, unsigned cellSize);

    // Every molecule.
    void Draw(TDC& dc) const override;
};
