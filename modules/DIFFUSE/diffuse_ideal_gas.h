// TDiffuseIdealGas: the ideal gas of the diffusion vessel in two kinds, the first half of its
// molecules (kind 1, red) placed on the left of the middle, the second half (kind 2, green) on
// the right; each is drawn as a 2 x 2 square.
#pragma once

#include "scenekit_thermo/ideal_gas.h"

class TDiffuseContainer;

class TDiffuseIdealGas : public TIdealGas {
  public:
    // The ideal gas on the vessel, then this gas's own first state.
    TDiffuseIdealGas(TDiffuseContainer* vessel, unsigned count, unsigned speed, unsigned cell);

    // Empties the grid; each molecule gets velocity components of -speed to speed in half
    // steps, its kind and a random pixel of the gas space on its own side.
    void Reset() override;
    void Draw(TDC& dc) const override;
};
