// TOscBarChart: the floating panel of the energy bars, the potential and the kinetic energy in
// percent of the oscillation's full scale, drawn by its TOscBarChartGraph.
#pragma once

#include "osc_payloads.h"
#include "scenekit/floating_obj.h"

class TEvInfoBase;
class TOscBarChartGraph;

class TOscBarChart : public TFloatingObj {
  public:
    using TState = TOscEnergiesState;

    // The panel's object area from p to p + (150, 60) of the host.
    TOscBarChart(THostWindow* host, int id, TPoint p);
    ~TOscBarChart() override;

    // TState payload: the two bars drawn again.
    void RfEnergies(const TEvInfoBase* info);

    TOscBarChartGraph* graph;
};
