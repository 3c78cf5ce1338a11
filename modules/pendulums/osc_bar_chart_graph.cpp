#include "osc_bar_chart_graph.h"

#include <algorithm>

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/relief.h"
#include "win/wingdi.h"

namespace {

const TPoint origin(7, 7);
const TRect barsArea(0, 2, 101, 33);
constexpr int captionX = 113;
constexpr int fullBar = 100;

std::string Caption(TObjWindow* parent, int id) {
    TModule* module = parent ? parent->GetModule() : nullptr;
    return module ? module->LoadString(unsigned(id)) : std::string();
}

// The bar's outline is the grid's grey; inside it lie the coloured columns.
int BarRight(std::int16_t percent) {
    return std::clamp<int>(percent, 0, fullBar) + 1;
}

}  // namespace

TOscBarChartGraph::TOscBarChartGraph(TObjWindow* parent, int id, TRect rect)
    : TBufWindow(parent, id, rect, TOWLx::ptZero),
      potentialCaption(Caption(parent, id + 1)),
      kineticCaption(Caption(parent, id + 2)) {
    refPoint = origin;
}

TOscBarChartGraph::~TOscBarChartGraph() = default;

void TOscBarChartGraph::Show(TDC& dc) const {
    SetWholeUpdatedRect(dc);
    DrawRelief(dc, GetRect(), rsField, 1);
    DrawMetaText(dc, TPoint(captionX, 1), potentialCaption.c_str(), TA_CENTER | TA_TOP);
    DrawMetaText(dc, TPoint(captionX, 18), kineticCaption.c_str(), TA_CENTER | TA_TOP);
    DrawBars(dc);
}

void TOscBarChartGraph::DrawBars(TDC& dc) const {
    dc.FillRect(barsArea, TBrush(TColour::bkg));
    TPen grid(TColor(192, 192, 192), 1, PS_SOLID);
    dc.SelectObject(grid);
    for (int x = 0; x <= fullBar; x += 10) {
        dc.MoveTo(x, 1);
        dc.LineTo(x, 34);
    }
    for (int y : {0, 17, 34}) {
        dc.MoveTo(0, y);
        dc.LineTo(fullBar + 1, y);
    }
    TBrush red(TColor(255, 0, 0));
    dc.SelectObject(red);
    dc.Rectangle(0, 3, BarRight(potential), 15);
    TBrush blue(TColor(0, 0, 255));
    dc.SelectObject(blue);
    dc.Rectangle(0, 20, BarRight(kinetic), 32);
    AddUpdatedRect(dc, barsArea);
    dc.RestoreBrush();
    dc.RestorePen();
}
