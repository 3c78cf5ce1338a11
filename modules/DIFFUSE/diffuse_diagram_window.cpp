#include "diffuse_diagram_window.h"

#include "hostlink/value_text.h"
#include "diffuse_ids.h"
#include "diffuse_modes.h"
#include "hostlink/colour.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "registry/simulation_module.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "DIFFUSE2";

// A label of the chart: the format with the count, as markup from its base line's start.
void DrawLabel(TDC& dc, const std::string& format, int count, const TPoint& at) {
    const std::string text = FormatValueText(format, count);
    TMetaTextEngine(text).Draw(dc, at);
}

}  // namespace

TDiffuseDiagramWindow::TDiffuseDiagramWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_CHART, LoadRect(ID_CHART, GetSimulationModule()), TPoint(0, 0)),
      formatKind1(TmpString(IDS_N1FORMAT, GetSimulationModule())),
      formatKind2(TmpString(IDS_N2FORMAT, GetSimulationModule())) {
    new TReliefDecoration(this, rsField, 0);
    THostWindow* host = GetHost();
    new TEvHandler<TDiffuseDiagramWindow>(host, ID_VESSEL, evN1, this,
                                          &TDiffuseDiagramWindow::RfN1);
    new TEvHandler<TDiffuseDiagramWindow>(host, ID_VESSEL, evN2, this,
                                          &TDiffuseDiagramWindow::RfN2);
    new TEvHandler<TDiffuseDiagramWindow>(host, ID_VESSEL, evResetChart, this,
                                          &TDiffuseDiagramWindow::RfResetChart);
}

void TDiffuseDiagramWindow::Show(TDC& dc) const {
    TBufWindow::Show(dc);
    const THostWindow* host = GetHost();
    if (host && host->GetCurrentMode().Meets(modeRun)) {
        DrawChart(dc);
    }
}

void TDiffuseDiagramWindow::RfN1(const TEvInfoBase* info) {
    const auto* n = EvInfoCast<int>(info, kSource, __LINE__);
    if (!n) {
        return;
    }
    leftKind1 = static_cast<std::int16_t>(*n->GetData());
    rightKind1 = static_cast<std::int16_t>(100 - leftKind1);
    TObjDC dc(this);
    DrawChart(dc);
}

void TDiffuseDiagramWindow::RfN2(const TEvInfoBase* info) {
    const auto* n = EvInfoCast<int>(info, kSource, __LINE__);
    if (!n) {
        return;
    }
    rightKind2 = static_cast<std::int16_t>(*n->GetData());
    leftKind2 = static_cast<std::int16_t>(100 - rightKind2);
    TObjDC dc(this);
    DrawChart(dc);
}

void TDiffuseDiagramWindow::RfResetChart(const TEvInfoBase*) {
    leftKind1 = 100;
    leftKind2 = 0;
    rightKind1 = 0;
    rightKind2 = 100;
}

void TDiffuseDiagramWindow::DrawChart(TDC& dc) const {
    const TRect r = GetRect();
    const int wd = r.Width();
    const int ht = r.Height();
    const TPenSaver penSaver(dc);
    const TBrushSaver brushSaver(dc);
    const TRect field(2, 2, wd - 2, ht - 2);
    dc.FillRect(field, TBrush(TColour::bkg));
    AddUpdatedRect(dc, field);
    const TPen outline(TColour::frg);
    dc.SelectObject(outline);
    const TBrush red(TColor(255, 0, 0));
    dc.SelectObject(red);
    if (leftKind1 > 0) {
        dc.Rectangle(10, 40, 10 + leftKind1, 65);
    }
    if (rightKind1 > 0) {
        dc.Rectangle(209 + rightKind2, 40, 209 + rightKind2 + rightKind1, 65);
    }
    const TBrush green(TColor(0, 128, 0));
    dc.SelectObject(green);
    if (leftKind2 > 0) {
        dc.Rectangle(9 + leftKind1, 40, 9 + leftKind1 + leftKind2, 65);
    }
    if (rightKind2 > 0) {
        dc.Rectangle(210, 40, 210 + rightKind2, 65);
    }
    DrawLabel(dc, formatKind1, leftKind1, TPoint(25, 20));
    DrawLabel(dc, formatKind2, leftKind2, TPoint(115, 20));
    DrawLabel(dc, formatKind2, rightKind2, TPoint(225, 20));
    DrawLabel(dc, formatKind1, rightKind1, TPoint(315, 20));
    const TPen divider(TColour::frg, 2);
    dc.SelectObject(divider);
    dc.MoveTo(wd / 2, 2);
    dc.LineTo(wd / 2, ht - 3);
}
