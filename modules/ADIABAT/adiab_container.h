// TAdiabContainer: the cylinder of gas under the piston. In a run the piston moves down one
// pixel a step until the volume has fallen from 40 to 10 dm3, then up again to 40; the volume
// and the temperature go into the host and the step is raised for the diagram and the
// read-out. It answers the run, stop and parameter buttons and the thermometer.
#pragma once

#include <cstdint>

#include "scenekit/mode.h"
#include "scenekit/rect_rgn.h"
#include "scenekit_thermo/rect_gas_container.h"

class TAdiabGas;
class TAdiabHost;
class TEvInfoBase;
class TPressureArrow;

class TAdiabContainer : public TRectGasContainer {
  public:
    // The piston, the gas below it, and the links of the buttons and the thermometer.
    TAdiabContainer(TObj* parent, int id, const TRect& rect);
    ~TAdiabContainer() override;

    // The piston closes the gas space from above and heats or cools what it meets.
    void InteractWithWalls(TGasBase::TMolecule& molecule) override;
    // One tick: the piston, the gas, the state, the arrow.
    void DoStep(TDC& dc) override;
    // The gas space: below the piston, inside the walls.
    bool Contains(const TPoint& point) const override;

    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);
    void RfTemperature(const TEvInfoBase* info);

    // The piston with its pressure arrow.
    class TAdiabatPiston : public TRectRgn {
      public:
        TAdiabatPiston(TObj* parent, int id, const TRect& rect);
        void Show(TDC& dc) const override;

        TPressureArrow* arrow;
        TRect rect;
    };

    // The piston's top edge.
    int PistonY() const { return piston->refPoint.y; }
    TAdiabatPiston* GetPiston() const { return piston; }
    TAdiabGas* GetIdealGas() const { return idealGas; }
    const TMode& GetNextMode() const { return nextMode; }

  private:
    void SetPistonY(int y);

    TAdiabHost* adiabHost;
    TMode nextMode;
    TAdiabatPiston* piston;
    TAdiabGas* idealGas;
};
