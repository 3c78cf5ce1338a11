#include "osc_bar_chart.h"

#include "osc_bar_chart_graph.h"
#include "scenekit/ev_info.h"

namespace {
constexpr const char* kSource = "OSCCHART";

const TSize panelSize(150, 60);
const TRect graphRect(5, 5, 145, 55);

}  // namespace

TOscBarChart::TOscBarChart(THostWindow* host, int id, TPoint p)
    : TFloatingObj(host, id, TRect(p, panelSize)),
      graph(new TOscBarChartGraph(this, id, graphRect)) {}

TOscBarChart::~TOscBarChart() = default;

void TOscBarChart::RfEnergies(const TEvInfoBase* info) {
    TObjDCPtr dc(graph);
    const auto* energies = EvInfoCast<TState>(info, kSource, __LINE__);
    if (!energies) {
        return;
    }
    graph->potential = energies->GetData()->potential;
    graph->kinetic = energies->GetData()->kinetic;
    graph->DrawBars(*dc);
}
