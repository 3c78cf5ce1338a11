// TQUABarChart: the energy bar chart of a thermodynamic process, a floating panel of the
// simulation window with three signed horizontal bars: the heat received (dQ), the change of
// internal energy (dU) and the work done (A). A module feeds it by raising an event with a
// TQUABarChart::TState; the hosting program shows and hides it as "energy_chart".
#pragma once

#include <cstdint>

#include "scenekit/floating_obj.h"

class TEvInfoBase;
class TQUABarChartGraph;

class TQUABarChart : public TFloatingObj {
  public:
    // The payload of the chart's event: bar lengths in pixels, positive to the right.
    struct TState {
        std::int16_t dQ;
        std::int16_t dU;
        std::int16_t A;
    };

    // The panel from p to p + (250, 86) of the host, its graph at (5, 5, 245, 81).
    TQUABarChart(THostWindow* host, int id, const TPoint& p);

    // A TState payload: the graph's bars.
    void RfChangeState(const TEvInfoBase* info);
    // The graph redrawn whole, so that showing and hiding take effect at once.
    void ChangeState() override;

    TQUABarChartGraph* GetGraph() const { return graph; }

  private:
    TQUABarChartGraph* graph;
};
