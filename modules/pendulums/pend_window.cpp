#include "pend_window.h"

#include <algorithm>
#include <cmath>

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "scenekit/arrow_text.h"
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

constexpr double pi = 3.141592653589793;
// 150 cm of thread are 130 pixels.
constexpr double cmPerPixel = 1.1538461538461537;
const TPoint pivot(101, 25);
constexpr int startLine = 130;  // pixels
constexpr int arcRadius = 40;
const TRect arcBox(61, -15, 142, 66);
const TPoint arcStart(102, 66);
// The weight m g is 40 pixels long.
constexpr float weightPixels = 40;
constexpr int headSize = 9;
constexpr int boxWidth = 90;
// The start line up to 20 degrees, with its pen.
const TRect startLineArea(101, 25, 146, 148);

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

TPoint StartPoint(double phi0, int radius) {
    return TPoint(Round(radius * std::sin(phi0)) + pivot.x,
                  Round(radius * std::cos(phi0)) + pivot.y);
}

void MakeBand(TObjWindow* parent, int id, int rectId, int formatId, int valueId, int minId,
              int maxId, int stepId, int pixelsId) {
    TModule* m = ModuleOf(parent);
    auto* band = new TFloatingBand(parent, id, LoadRect(rectId, m), formatId, boxWidth,
                                   LoadFloat(valueId, m), LoadFloat(minId, m), LoadFloat(maxId, m),
                                   LoadFloat(stepId, m), LoadInt(pixelsId, m));
    band->grayModes |= modeRun | modeStop;
    *band >> modePendulum;
}

// The arrow drawn with its children at its origin; the DC's origin is put back.
void ShowArrow(TDC& dc, const TThinArrow* arrow) {
    const TPoint origin = dc.GetViewportOrg();
    arrow->ConvertDC(dc);
    arrow->ShowAll(dc);
    dc.SetViewportOrg(origin);
}

}  // namespace

TPendWindow::TPendWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_PENDWINDOW, LoadRect(ID_PENDWINDOW, ModuleOf(parent)), TOWLx::ptZero),
      state{20 * pi / 180, 0, 5, 130},
      phi0Label(ModuleOf(parent)->LoadString(IDS_PHI0LABEL)),
      tensionLabel(ModuleOf(parent)->LoadString(IDS_TENSIONLABEL)),
      phi0(state.deflection) {
    MakeBand(parent, ID_BPENDULUM, ID_BSPRING, IDS_BFORMAT, IDF_BPENDULUMVALUE, IDF_BPENDULUMMIN,
             IDF_BPENDULUMMAX, IDF_BPENDULUMSTEP, IDI_BPENDULUMPIXELS);
    MakeBand(parent, ID_PHI0, ID_X0, IDS_PHI0FORMAT, IDF_PHI0VALUE, IDF_PHI0MIN, IDF_PHI0MAX,
             IDF_PHI0STEP, IDI_PHI0PIXELS);
    MakeBand(parent, ID_LENGTH, ID_MASS, IDS_LENGTHFORMAT, IDF_LENGTHVALUE, IDF_LENGTHMIN,
             IDF_LENGTHMAX, IDF_LENGTHSTEP, IDI_LENGTHPIXELS);
    TModule* module = ModuleOf(parent);
    new TTextDecoration(this, TPoint(135, 20), module->LoadString(IDS_FRICTIONTEXT), 0, 0);
    const TPoint bob = BobPoint(state);
    gravityArrow = new TThinArrow(this, bob, TPoint(0, 40), TColor(255, 0, 0), headSize);
    gravityLabel = new TArrowTextDecoration(gravityArrow, module->LoadString(IDS_GRAVITYLABEL));
    tensionArrow = new TThinArrow(this, bob, TPoint(0, -40), TColor(255, 0, 0), headSize);
    new TEvHandler<TPendWindow>(GetHost(), ID_GRAPH, evState, this, &TPendWindow::RfState);
}

TPendWindow::~TPendWindow() = default;

TPoint TPendWindow::BobPoint(const TPendulumsState& s) {
    return TPoint(Round(std::sin(s.deflection) * s.length / cmPerPixel + pivot.x),
                  Round(std::cos(s.deflection) * s.length / cmPerPixel + pivot.y));
}

void TPendWindow::ChangeAppearance() {
    if (GetHost()->GetCurrentMode().Meets(modeRun)) {
        return;
    }
    TBufWindow::ChangeAppearance();
}

void TPendWindow::DrawGuides(TDC& dc) const {
    dc.MoveTo(pivot);
    dc.LineTo(pivot.x, 155);
    dc.MoveTo(pivot);
    dc.LineTo(StartPoint(phi0, startLine));
    dc.Arc(arcBox, arcStart, StartPoint(phi0, arcRadius));
}

void TPendWindow::DrawMoving(TDC& dc) const {
    {
        TPen guides(TColour::bkGray, 1, PS_SOLID);
        dc.SelectObject(guides);
        DrawGuides(dc);
        dc.RestorePen();
    }
    DrawMetaText(dc, TPoint(96, 65), phi0Label.c_str(), TA_RIGHT | TA_BOTTOM);

    const TPoint bob = BobPoint(state);
    {
        TPen pen(TColour::frGray, 1, PS_SOLID);
        TBrush brush(TColour::frGray);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Ellipse(97, 21, 106, 30);
        dc.MoveTo(pivot);
        dc.LineTo(bob);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    {
        TPen pen(TColour::frg, 1, PS_SOLID);
        TBrush brush(TColor(0, 0, 255));
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Ellipse(bob.x - 7, bob.y - 7, bob.x + 8, bob.y + 8);
        dc.RestoreBrush();
        dc.RestorePen();
    }

    const double phi = state.deflection;
    gravityArrow->refPoint = bob;
    gravityArrow->SetVector(weightPixels, float(-pi / 2));
    ShowArrow(dc, gravityArrow);
    tensionArrow->refPoint = bob;
    tensionArrow->SetVector(float(weightPixels * std::cos(phi) +
                                  4000 * state.velocity * state.velocity / (9.81 * state.length)),
                            float(phi + 1.570796327679));
    ShowArrow(dc, tensionArrow);
    DrawMetaText(dc, bob + tensionArrow->GetVector(), tensionLabel.c_str(), TA_RIGHT | TA_BOTTOM);
}

void TPendWindow::DrawSuspension(TDC& dc) {
    TPen pen(TColour::frg, 3, PS_SOLID);
    dc.SelectObject(pen);
    dc.MoveTo(101, 14);
    dc.LineTo(pivot);
    dc.RestorePen();
}

void TPendWindow::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    {
        TPen pen(TColour::frg, 1, PS_SOLID);
        TBrush brush(TColour::bkGray);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Rectangle(82, 6, 120, 14);
        dc.RestoreBrush();
        dc.RestorePen();
    }
    DrawSuspension(dc);
    DrawMoving(dc);
    SetWholeUpdatedRect(dc);
}

void TPendWindow::RfState(const TEvInfoBase* info) {
    const auto* payload = EvInfoCast<TPendulumsState>(info, kSource, __LINE__);
    if (!payload) {
        return;
    }
    const TPoint old = BobPoint(state);
    TObjDCPtr dcPtr(this);
    TDC& dc = *dcPtr;
    const bool choosing = GetHost()->GetCurrentMode().Meets(modeInit);
    {
        TPen erase(TColour::bkg, 3, PS_SOLID);
        dc.SelectObject(erase);
        dc.MoveTo(pivot);
        dc.LineTo(StartPoint(phi0, startLine));
        dc.Arc(arcBox, arcStart, StartPoint(phi0, arcRadius));
        dc.RestorePen();
    }
    if (choosing) {
        AddUpdatedRect(dc, startLineArea);
    }
    const TBrush background(TColour::bkg);
    // The old labels: the weight's wherever its text reaches, the tension's box. The tension's
    // box may reach up into the suspension, which is drawn again below.
    const TPoint g = old + gravityArrow->GetVector();
    const TRect weightLabel =
        TRect(g.x - 20, g.y, g.x, g.y + 40) | gravityLabel->GetRoughRect().OffsetBy(old.x, old.y);
    dc.FillRect(weightLabel, background);
    const TPoint t = old + tensionArrow->GetVector();
    dc.FillRect(t.x - 15, t.y - 30, t.x + 25, t.y + 10, background);

    state = *payload->GetData();
    if (choosing) {
        phi0 = state.deflection;
    }
    const TPoint bob = BobPoint(state);
    {
        TPen erase(TColour::bkg, 5, PS_SOLID);
        dc.SelectObject(erase);
        dc.MoveTo(pivot);
        dc.LineTo(old);
        dc.FillRect(old.x - 8, old.y - 8, old.x + 8, old.y + 8, background);
        dc.MoveTo(old);
        dc.LineTo(g);
        dc.RestorePen();
    }
    DrawSuspension(dc);
    DrawMoving(dc);
    AddUpdatedRect(dc, weightLabel);
    AddUpdatedRect(dc, TRect(std::min({94, old.x - 25, bob.x - 25}), 19,
                             std::max({108, old.x + 15, bob.x + 15}), std::max(old.y, bob.y) + 60));
}
