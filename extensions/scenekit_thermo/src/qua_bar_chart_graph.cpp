#include "scenekit_thermo/qua_bar_chart_graph.h"

#include <algorithm>
#include <string>

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"
#include "scenekit_thermo/scenekit_thermo_module.h"
#include "scenekit_thermo/thermo_ids.h"

namespace {

// The bars' area, the grid's extent and the rows of the three bars.
const TRect kBars(-100, 2, 101, 50);
constexpr int kGridTop = 1, kGridBottom = 51;
constexpr int kLabelX = 113;

struct TRow {
    int top, bottom;
};
constexpr TRow kRowQ{3, 15}, kRowA{20, 32}, kRowU{37, 49};

TRect BarRect(int v, const TRow& row) {
    return v > 0 ? TRect(0, row.top, std::min(v, 100) + 1, row.bottom)
                 : TRect(std::max(v, -100), row.top, 1, row.bottom);
}

std::string Label(int id) {
    return GetScenekitThermoModule()->LoadString(static_cast<unsigned>(id));
}

}  // namespace

TQUABarChartGraph::TQUABarChartGraph(TQUABarChart* owner, int id, const TRect& rect)
    : TBufWindow(owner, id, rect, TPoint(110, 16)), chart(owner) {}

void TQUABarChartGraph::Show(TDC& dc) const {
    SetWholeUpdatedRect(dc);
    const TRect all = GetRect();
    DrawRelief(dc, all, rsField, 1);
    if (chart->GetState() == 0) {
        const TRect inner = all.InflatedBy(-2, -2);
        dc.FillRect(inner, TBrush(TColour::hidden));
        AddUpdatedRect(dc, inner);
        return;
    }
    const unsigned top = TA_CENTER | TA_TOP;
    DrawMetaText(dc, TPoint(kLabelX, 1), Label(IDS_CHART_DQ).c_str(), top);
    DrawMetaText(dc, TPoint(kLabelX, 18), Label(IDS_CHART_A).c_str(), top);
    DrawMetaText(dc, TPoint(kLabelX, 35), Label(IDS_CHART_DU).c_str(), top);
    DrawMetaText(dc, TPoint(0, -3), "0", TA_CENTER | TA_BOTTOM);
    const TBrush sign(TColour::frg);
    dc.FillRect(TRect(94, -12, 97, -3), sign);
    dc.FillRect(TRect(91, -9, 100, -6), sign);
    dc.FillRect(TRect(-99, -9, -90, -6), sign);
    DrawChart(dc);
}

void TQUABarChartGraph::DrawChart(TDC& dc) const {
    if (chart->GetState() == 0) {
        return;
    }
    const TPen grid(TColor(192, 192, 192));
    const TPen axis(TColour::frg);
    const TBrush red(TColor(255, 0, 0));
    const TBrush blue(TColor(0, 0, 255));
    const TBrush grey(TColor(128, 128, 128));
    const TPenSaver penSaver(dc);
    const TBrushSaver brushSaver(dc);
    dc.FillRect(kBars, TBrush(TColour::bkg));
    dc.SelectObject(grid);
    for (int x = -100; x <= 100; x += 10) {
        if (x != 0) {
            dc.MoveTo(x, kGridTop);
            dc.LineTo(x, kGridBottom);
        }
    }
    for (int y : {0, 17, 34, 51}) {
        dc.MoveTo(-100, y);
        dc.LineTo(101, y);
    }
    dc.SelectObject(axis);
    dc.MoveTo(0, 0);
    dc.LineTo(0, kGridBottom);
    dc.SelectObject(red);
    dc.Rectangle(BarRect(state.dQ, kRowQ));
    dc.SelectObject(blue);
    dc.Rectangle(BarRect(state.A, kRowA));
    dc.SelectObject(grey);
    dc.Rectangle(BarRect(state.dU, kRowU));
    AddUpdatedRect(dc, kBars);
}
