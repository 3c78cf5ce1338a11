// TGasContainer: the vessel of a gas. It owns its gas, says which pixels the gas may occupy and
// applies its walls to a molecule that has just moved.
#pragma once

#include <cstdint>
#include <memory>

#include "owl/geometry.h"
#include "scenekit_thermo/gas_base.h"

class TDC;

class TGasContainer {
  public:
    // No gas yet.
    TGasContainer();
    // Deletes the gas.
    virtual ~TGasContainer();
    TGasContainer(const TGasContainer&) = delete;
    TGasContainer& operator=(const TGasContainer&) = delete;

    // Nonzero when the pixel (vessel coordinates) lies in the space the gas may occupy.
    virtual int ContainsGas(const TPoint& point) const = 0;
    // Encloses that space, in the vessel's own pixel coordinates.
    virtual TRect GetRoughRectGas() const = 0;
    virtual void InteractWithWalls(TGasBase::TMolecule& molecule) = 0;

    // Deletes the gas held so far and keeps the new one; hasGas stays as it is.
    void SetNewGas(TGasBase* newGas);
    // A new random state of the gas, if there is one.
    void ResetGas();
    // Draws the gas while hasGas.
    void ShowGas(TDC& dc) const;
    // One step of the gas, then its drawing, while hasGas.
    void DoStepGas(TDC& dc);

    TGasBase* GetGas() const { return gas.get(); }

    // Whether the gas is shown and stepped.
    std::int16_t hasGas = 0;

  private:
    std::unique_ptr<TGasBase> gas;
};
