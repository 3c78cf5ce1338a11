#include "scenekit_thermo/qua_bar_chart.h"

#include "scenekit/ev_info.h"
#include "scenekit_thermo/qua_bar_chart_graph.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\QUACHART";

constexpr int kWidth = 250;
constexpr int kHeight = 86;
}  // namespace

TQUABarChart::TQUABarChart(THostWindow* host, int id, const TPoint& p)
    : TFloatingObj(host, id, TRect(p, TSize(kWidth, kHeight))),
      graph(new TQUABarChartGraph(this, 0, TRect(5, 5, 245, 81))) {
    SetName("energy_chart");
}

void TQUABarChart::RfChangeState(const TEvInfoBase* info) {
    if (const auto* s = EvInfoCast<TState>(info, kSource, __LINE__)) {
        const TObjDCPtr dc(graph);
        graph->state = *s->GetData();
        graph->DrawChart(*dc);
    }
}

void TQUABarChart::ChangeState() {
    TFloatingObj::ChangeState();
    graph->ShowAll();
}
