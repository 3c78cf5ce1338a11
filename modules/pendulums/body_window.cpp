#include "body_window.h"

#include <cmath>

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "scenekit/arrow_thin.h"
#include "scenekit/decoration_text.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext_draw.h"
#include "win/wingdi.h"

namespace {
constexpr const char* kSource = "pendulums3";

// 1.75 pixels a centimetre, the equilibrium at 130.
constexpr double cmPerPixel = 0.5714285714285714;
constexpr int equilibrium = 130;
constexpr int axisY = 103;
constexpr int springStart = 30;
constexpr int headSize = 9;
constexpr int boxWidth = 90;
// The force label's place: 25 x 22 pixels left of the weight, above the arrow.
constexpr int labelWidth = 25;
constexpr int labelHeight = 22;
const TRect springArea(30, 78, 190, 115);
const TRect marksArea(125, 130, 175, 155);

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

void MakeBand(TObjWindow* parent, int id, int formatId, int valueId, int minId, int maxId,
              int stepId, int pixelsId) {
    TModule* m = ModuleOf(parent);
    auto* band = new TFloatingBand(parent, id, LoadRect(id, m), formatId, boxWidth,
                                   LoadFloat(valueId, m), LoadFloat(minId, m), LoadFloat(maxId, m),
                                   LoadFloat(stepId, m), LoadInt(pixelsId, m));
    band->grayModes |= modeRun | modeStop;
    *band >> modeSpring;
}

int Trunc(double x) {
    return int(std::trunc(x));
}

TPoint LabelCorner(int wx, const TPoint& vector) {
    return TPoint(wx - 38, 70) + vector;
}

}  // namespace

TBodyWindow::TBodyWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_BODYWINDOW, LoadRect(ID_BODYWINDOW, ModuleOf(parent)), TOWLx::ptZero),
      state{20, 0, 5, 130},
      x0Label(ModuleOf(parent)->LoadString(IDS_X0LABEL)),
      forceLabel(ModuleOf(parent)->LoadString(IDS_FORCELABEL)),
      massLabel(ModuleOf(parent)->LoadString(IDS_MASSLABEL)),
      zeroLabel(ModuleOf(parent)->LoadString(IDS_ZEROLABEL)),
      x0Mark(20 / cmPerPixel + equilibrium) {
    MakeBand(parent, ID_BSPRING, IDS_BFORMAT, IDF_BSPRINGVALUE, IDF_BSPRINGMIN, IDF_BSPRINGMAX,
             IDF_BSPRINGSTEP, IDI_BSPRINGPIXELS);
    MakeBand(parent, ID_X0, IDS_X0FORMAT, IDF_X0VALUE, IDF_X0MIN, IDF_X0MAX, IDF_X0STEP,
             IDI_X0PIXELS);
    MakeBand(parent, ID_MASS, IDS_MASSFORMAT, IDF_MASSVALUE, IDF_MASSMIN, IDF_MASSMAX, IDF_MASSSTEP,
             IDI_MASSPIXELS);
    MakeBand(parent, ID_STIFFNESS, IDS_STIFFNESSFORMAT, IDF_STIFFNESSVALUE, IDF_STIFFNESSMIN,
             IDF_STIFFNESSMAX, IDF_STIFFNESSSTEP, IDI_STIFFNESSPIXELS);
    new TTextDecoration(this, TPoint(135, 20), ModuleOf(parent)->LoadString(IDS_FRICTIONTEXT), 0,
                        0);
    forceArrow = new TThinArrow(this, TPoint(WeightX(state.deflection) - 20, axisY), TPoint(0, 0),
                                TColor(255, 0, 0), headSize);
    new TEvHandler<TBodyWindow>(GetHost(), ID_GRAPH, evState, this, &TBodyWindow::RfState);
}

TBodyWindow::~TBodyWindow() = default;

int TBodyWindow::WeightX(double x) {
    return Round(x / cmPerPixel + equilibrium);
}

void TBodyWindow::ChangeAppearance() {
    if (GetHost()->GetCurrentMode().Meets(modeRun)) {
        return;
    }
    TBufWindow::ChangeAppearance();
}

void TBodyWindow::DrawMoving(TDC& dc) const {
    const int wx = WeightX(state.deflection);
    {
        TPen pen(TColour::frGray, 2, PS_SOLID);
        TBrush brush(TColour::frGray);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Ellipse(wx - 23, 100, wx - 16, 107);
        dc.MoveTo(wx - 30, 104);
        dc.LineTo(wx - 20, 104);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    {
        TPen pen(TColour::frGray, 2, PS_SOLID);
        TBrush brush(TColor(0, 0, 255));
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Rectangle(wx - 20, 92, wx + 21, 115);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    {
        TPen pen(TColor(192, 192, 192), 1, PS_SOLID);
        dc.SelectObject(pen);
        dc.MoveTo(wx, 103);
        dc.LineTo(wx, 113);
        dc.RestorePen();
    }
    {
        // Eight half-waves from the wall's hook to the weight's.
        const double d = (wx - 60) / 8.0;
        TPoint points[10];
        points[0] = TPoint(springStart, axisY);
        points[1] = TPoint(Round(d / 2) + springStart, 94);
        for (int i = 0; i <= 6; ++i) {
            points[i + 2] = TPoint(Round((i + 1.5) * d) + springStart, i % 2 == 0 ? 112 : 94);
        }
        points[9] = TPoint(wx - 30, axisY);
        TPen pen(TColour::frGray, 1, PS_SOLID);
        dc.SelectObject(pen);
        dc.Polyline(points, 10);
        dc.RestorePen();
    }
    forceArrow->refPoint = TPoint(wx - 20, axisY);
    forceArrow->SetVector(float(-state.stiffness * state.deflection / 4), 0.0f);
    {
        const TPoint origin = dc.GetViewportOrg();
        forceArrow->ConvertDC(dc);
        forceArrow->ShowAll(dc);
        dc.SetViewportOrg(origin);
    }
    const TPoint v = forceArrow->GetVector();
    DrawMetaText(dc, TPoint(wx - 20 + v.x, 90 + v.y), forceLabel.c_str(), TA_CENTER | TA_BOTTOM);
    DrawMetaText(dc, TPoint(wx, 90), massLabel.c_str(), TA_CENTER | TA_BOTTOM);
    {
        TPen pen(TColour::frg, 1, PS_SOLID);
        dc.SelectObject(pen);
        dc.MoveTo(equilibrium, 130);
        dc.LineTo(equilibrium, 140);
        const int mark = Trunc(x0Mark);
        dc.MoveTo(mark, 130);
        dc.LineTo(mark, 140);
        dc.RestorePen();
    }
    DrawMetaText(dc, TPoint(Trunc(x0Mark + 3), 140), x0Label.c_str(), TA_CENTER | TA_TOP);
    DrawMetaText(dc, TPoint(equilibrium, 142), zeroLabel.c_str(), TA_CENTER | TA_TOP);
}

void TBodyWindow::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    {
        TPen pen(TColour::frGray, 2, PS_SOLID);
        TBrush brush(TColour::frGray);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Ellipse(17, 99, 24, 106);
        dc.MoveTo(30, axisY);
        dc.LineTo(20, axisY);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    {
        TPen pen(TColour::frg, 2, PS_SOLID);
        TBrush brush(TColour::bkGray);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Rectangle(11, 21, 19, 129);
        dc.Rectangle(11, 116, 191, 129);
        dc.FillRect(12, 110, 17, 120, brush);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    DrawMoving(dc);
    SetWholeUpdatedRect(dc);
}

void TBodyWindow::RfState(const TEvInfoBase* info) {
    const auto* payload = EvInfoCast<TPendulumsState>(info, kSource, __LINE__);
    if (!payload) {
        return;
    }
    const int ox = WeightX(state.deflection);
    state = *payload->GetData();
    const int wx = WeightX(state.deflection);
    if (GetHost()->GetCurrentMode().Meets(modeInit)) {
        x0Mark = wx;
    }
    TObjDCPtr dcPtr(this);
    TDC& dc = *dcPtr;
    const TBrush background(TColour::bkg);
    const TPoint c = LabelCorner(ox, forceArrow->GetVector());
    const TRect oldLabel(c, TSize(labelWidth, labelHeight));
    dc.FillRect(oldLabel, background);
    AddUpdatedRect(dc, oldLabel);
    dc.FillRect(ox - 38, 70, ox - 18, 98, background);
    AddUpdatedRect(dc, TRect(ox - 38, 70, ox - 18, 92));
    dc.FillRect(springArea, background);
    dc.FillRect(marksArea, background);
    {
        TPen pen(TColour::frGray, 2, PS_SOLID);
        dc.SelectObject(pen);
        dc.MoveTo(30, axisY);
        dc.LineTo(20, axisY);
        dc.RestorePen();
    }
    DrawMoving(dc);
    AddUpdatedRect(dc, marksArea);
    AddUpdatedRect(dc, springArea);
    AddUpdatedRect(dc,
                   TRect(LabelCorner(wx, forceArrow->GetVector()), TSize(labelWidth, labelHeight)));
}
