// TAdiabGraph: the P-V diagram: V to the right and P upwards, the adiabat through the initial
// state and a marker that climbs it as the gas is compressed. It also hands the energy chart its
// bars: no heat, the work the negative change of internal energy.
#pragma once

#include <array>

#include "scenekit/buf_window.h"

class TAdiabHost;
class TEvInfoBase;
class TStateMarker;

class TAdiabGraph : public TBufWindow {
  public:
    explicit TAdiabGraph(TAdiabHost* host);

    // The grid, the adiabat and the relief; the axes and the marker are children.
    void Show(TDC& dc) const override;

    // A piston step: the marker to the state, then the chart's state raised.
    void RfStep(const TEvInfoBase* info);
    // A new initial temperature: a new adiabat and the marker at its start.
    void RfTemperature(const TEvInfoBase* info);
    // The parameter button: the marker to the start, the host back at the initial state.
    void RfInit(const TEvInfoBase* info);

    const std::array<TPoint, 31>& GetCurve() const { return curve; }
    const TStateMarker* GetMarker() const { return marker; }

  private:
    void MoveMarker(const TPoint& p);
    double InitialPressure() const;

    TAdiabHost* adiabHost;
    std::array<TPoint, 31> curve;
    TStateMarker* marker;
};
