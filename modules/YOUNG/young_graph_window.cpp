#include "young_graph_window.h"

#include <algorithm>
#include <cmath>

#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext.h"
#include "scenekit/savers.h"
#include "scenekit_optics/spectrum.h"
#include "young_fringes.h"
#include "young_ids.h"

namespace {
constexpr const char* kSource = "YOUNG";

const TColor black(0, 0, 0);
const TColor white(255, 255, 255);

// The rulers' step in mm; ten steps make a labelled millimetre.
constexpr double rulerStep = 0.1;
constexpr int leftRulerX = 45;
constexpr int rightRulerX = 70;
// The strip's columns, the profile's foot and its longest line, the rows both cover (this far
// from the top and the bottom).
constexpr int stripLeft = 10, stripRight = 40;
constexpr int profileFoot = 75, profileLength = 30;
constexpr int rowMargin = 20;
// The spacing mark: its dashes from x = 109 to 119, its arrows at x = 114, 20 pixels long.
constexpr int markLeft = 109, markRight = 119, markX = 114, markArrow = 20;
constexpr int headSize = 9;

int Trunc(double x) {
    return int(std::trunc(x));
}

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

// pixelsPerMm pixels a millimetre: so many tenths of a pixel a step of 0.1 mm.
TFraction RulerScale(TObjWindow* parent) {
    return TFraction(LoadInt(IDI_SCREENPIXELS, ModuleOf(parent)), 10);
}

double RulerHalf(TObjWindow* parent) {
    return LoadFloat(IDF_RULERHALF, ModuleOf(parent));
}

}  // namespace

TYoungGraphWindow::TYoungGraphWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_GRAPH, LoadRect(ID_GRAPH, ModuleOf(parent)), TOWLx::ptZero),
      leftRuler(-RulerHalf(parent), RulerHalf(parent), rulerStep, RulerScale(parent), 0x42),
      rightRuler(-RulerHalf(parent), RulerHalf(parent), rulerStep, RulerScale(parent), 0x03) {
    TModule* module = ModuleOf(parent);
    wavelength = LoadInt(IDI_WAVEVALUE, module);
    slitDistance = LoadFloat(IDF_SLITVALUE, module);
    screenDistance = LoadFloat(IDF_SCREENDISTANCE, module);
    pixelsPerMm = LoadInt(IDI_SCREENPIXELS, module);
    unitLabel = TmpString(IDS_UNITLABEL, module);
    spacingLabel = TmpString(IDS_SPACINGLABEL, module);
    SetBkColor(black);
    colour = TSpectrum::ColorFromWave(wavelength);
    new TExternalRelief(this);

    const int w = Width();
    auto* axis = new THAxisDecoration(this, TPoint(78, Trunc(Height() / 2.0)),
                                      TmpString(IDS_INTENSITYLABEL, module), 0, w / 2.0 - 30, 10,
                                      TFraction(10, 1), TRuler::rfNoDashes);
    axis->SetSkipZero(1);
    axis->SetArrow(14, 14);
    axis->SetColors(white, white);
    leftRuler.SetColors(white, white);
    rightRuler.SetColors(white, white);
    leftRuler.SetDecimals(0);
    rightRuler.SetDecimals(0);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TYoungGraphWindow>;
    new THandler(host, ID_SLITDISTANCE, TEvent::evDefault, this,
                 &TYoungGraphWindow::RfSlitDistance);
    new THandler(host, ID_WAVELENGTH, TEvent::evDefault, this, &TYoungGraphWindow::RfWavelength);
}

void TYoungGraphWindow::RfSlitDistance(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        slitDistance = *i->GetData();
        ShowAll();
    }
}

void TYoungGraphWindow::RfWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        wavelength = std::int16_t(*i->GetData());
        colour = TSpectrum::ColorFromWave(wavelength);
        ShowAll();
    }
}

double TYoungGraphWindow::FringePeriod() const {
    return TYoungFringes{double(wavelength), slitDistance, screenDistance}.FringePeriod(
        pixelsPerMm);
}

void TYoungGraphWindow::Show(TDC& dc) const {
    TBufWindow::Show(dc);
    const double h = Height();
    const double centre = h / 2;
    const double fringePeriod = FringePeriod();

    TPenSaver penSaver(dc);
    TBrushSaver brushSaver(dc);
    const TPen light(colour, 1, PS_SOLID);
    dc.SelectObject(light);
    for (int y = rowMargin; y < h - rowMargin; ++y) {
        const double intensity = RelativeIntensity(y, centre, fringePeriod);
        dc.MoveTo(profileFoot, y);
        dc.LineTo(Trunc(profileLength * intensity + profileFoot + 1), y);
        const TColor row(std::uint8_t(Trunc(colour.Red() * intensity)),
                         std::uint8_t(Trunc(colour.Green() * intensity)),
                         std::uint8_t(Trunc(colour.Blue() * intensity)));
        dc.FillRect(TRect(stripLeft, y, stripRight, y + 1), TBrush(row));
    }

    // One fringe spacing, from the centre up to the next maximum; the upper arrow starts inside
    // the window when the spacing is large.
    const TPen marks(white, 1, PS_SOLID);
    dc.SelectObject(marks);
    const int t1 = Trunc(centre - fringePeriod);
    const int t2 = Trunc(centre);
    dc.MoveTo(markLeft, t1);
    dc.LineTo(markRight, t1);
    DrawArrow(dc, TPoint(markX, std::max(t1 - markArrow, 0)), TPoint(markX, t1), headSize);
    dc.MoveTo(markLeft, t2);
    dc.LineTo(markRight, t2);
    DrawArrow(dc, TPoint(markX, t2 + markArrow), TPoint(markX, t2), headSize);

    leftRuler.Draw(dc, TPoint(leftRulerX, t2));
    rightRuler.Draw(dc, TPoint(rightRulerX, t2));
    DrawArrow(dc, TPoint(rightRulerX, Trunc(h - 10)), TPoint(rightRulerX, 10), headSize);
    dc.MoveTo(leftRulerX, Trunc(h - 10));
    dc.LineTo(leftRulerX, 10);

    TMetaTextEngine(unitLabel).Draw(dc, TPoint(48, 10));
    // The spacing's label beside the upper dash, moved down as far as it would leave the window.
    const TMetaTextEngine spacing(spacingLabel);
    TPoint at(markRight, Trunc(centre - fringePeriod - 12));
    at.y += std::max(0, -spacing.GetBox(dc, at).top);
    TMetaTextEngine(spacingLabel).Draw(dc, at);
}
