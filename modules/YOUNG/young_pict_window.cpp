#include "young_pict_window.h"

#include <cmath>

#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext.h"
#include "scenekit/savers.h"
#include "scenekit_optics/spectrum.h"
#include "young_ids.h"

namespace {
constexpr const char* kSource = "YOUNG";

const TColor black(0, 0, 0);
const TColor grey(128, 128, 128);
const TColor white(255, 255, 255);

// Picture pixels per millimetre of slit distance.
constexpr double slitPixelsPerMm = 20;
// The entrance slit's screen from x = 22 and the double slit's from x = 70, each 4 wide; the
// wavefronts spread from the middle of the first and the left edge of the second.
constexpr int entranceLeft = 22;
constexpr int entranceSource = 24;
constexpr int doubleLeft = 70;
constexpr int screenWidth = 4;
// Half a slit's opening, the screens' margin at the top and the bottom.
constexpr int slitHalf = 2;
constexpr int margin = 10;
constexpr int headSize = 9;

int Trunc(double x) {
    return int(std::trunc(x));
}

}  // namespace

TYoungPictWindow::TYoungPictWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_SCHEME, LoadRect(ID_SCHEME, parent->GetModule()), TOWLx::ptZero) {
    TModule* module = parent->GetModule();
    wavelength = LoadInt(IDI_WAVEVALUE, module);
    colour = TSpectrum::ColorFromWave(wavelength);
    slitDistance = LoadFloat(IDF_SLITVALUE, module);
    lengthLabel = TmpString(IDS_LENGTHLABEL, module);
    slitLabel = TmpString(IDS_SLITLABEL, module);
    angleLabel = TmpString(IDS_ANGLELABEL, module);
    SetBkColor(black);
    new TExternalRelief(this);
    THostWindow* host = GetHost();
    using THandler = TEvHandler<TYoungPictWindow>;
    new THandler(host, ID_SLITDISTANCE, TEvent::evDefault, this, &TYoungPictWindow::RfSlitDistance);
    new THandler(host, ID_WAVELENGTH, TEvent::evDefault, this, &TYoungPictWindow::RfWavelength);
}

void TYoungPictWindow::RfSlitDistance(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        slitDistance = *i->GetData();
        ShowAll();
    }
}

void TYoungPictWindow::RfWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        wavelength = std::int16_t(*i->GetData());
        colour = TSpectrum::ColorFromWave(wavelength);
        ShowAll();
    }
}

void TYoungPictWindow::Show(TDC& dc) const {
    TBufWindow::Show(dc);
    const double lambda = wavelength;
    const double d = slitDistance;
    const double w = Width();
    const double h = Height();
    const double hc = h / 2;
    const double y1 = hc - slitPixelsPerMm / 2 * d;
    const double y2 = hc + slitPixelsPerMm / 2 * d;
    const int xS = Trunc(w - 10);

    TPenSaver penSaver(dc);
    TBrushSaver brushSaver(dc);
    const TPen light(colour, 1, PS_SOLID);
    dc.SelectObject(light);
    // The incident light.
    for (int i = 1; i <= 8; ++i) {
        const int y = Trunc(i * h / 9);
        DrawArrow(dc, TPoint(3, y), TPoint(entranceLeft - 3, y), headSize);
    }
    // A wavefront of radius r about (x, yc): the short arc on the right within
    // +-atan(lambda / 1050) of the horizontal; the wavefronts lie lambda / 30 pixels apart.
    const auto front = [&](int i, int x, double yc) {
        const int r = (wavelength * i) / 30;
        const double s = r * (lambda / 350) / 3;
        dc.Arc(TRect(x - r, Trunc(yc - r), x + r, Trunc(yc + r)), TPoint(x + r, Trunc(yc + s)),
               TPoint(x + r, Trunc(yc - s)));
    };
    for (int i = 1; i <= (doubleLeft - entranceLeft) * 30 / lambda; ++i) {
        front(i, entranceSource, hc);
    }
    for (const double yc : {y1, y2}) {
        for (int i = 1; i <= (xS - doubleLeft) * 30 / lambda; ++i) {
            front(i, doubleLeft, yc);
        }
    }

    // The three screens over the wavefronts.
    const TBrush screen(grey);
    const auto bar = [&](int left, double top, double bottom) {
        dc.FillRect(TRect(left, Trunc(top), left + screenWidth, Trunc(bottom)), screen);
    };
    bar(entranceLeft, margin, hc - slitHalf);
    bar(entranceLeft, hc + slitHalf, h - margin);
    bar(doubleLeft, margin, y1 - slitHalf);
    bar(doubleLeft, y1 + slitHalf, y2 - slitHalf);
    bar(doubleLeft, y2 + slitHalf, h - margin);
    dc.FillRect(TRect(xS, margin, Trunc(xS + screenWidth), Trunc(h - margin)), screen);

    const TPen marks(white, 1, PS_SOLID);
    dc.SelectObject(marks);
    // The slit distance: a dash at each slit and an arrow onto it from outside.
    dc.MoveTo(62, Trunc(y1));
    dc.LineTo(68, Trunc(y1));
    DrawArrow(dc, TPoint(65, Trunc(y1 - 22)), TPoint(65, Trunc(y1 - 2)), headSize);
    dc.MoveTo(62, Trunc(y2));
    dc.LineTo(68, Trunc(y2));
    DrawArrow(dc, TPoint(65, Trunc(y2 + 22)), TPoint(65, Trunc(y2 + 2)), headSize);
    // The screen distance under the screens, double-headed.
    const int yL = Trunc(h - margin);
    DrawArrow(dc, TPoint(doubleLeft + 6, yL), TPoint(xS - 2, yL), headSize);
    DrawArrow(dc, TPoint(xS - 2, yL), TPoint(doubleLeft + 6, yL), headSize);
    // The two paths to the screen's centre and the angle between them.
    const TPoint centre(xS, Trunc(hc));
    dc.MoveTo(doubleLeft + 2, Round(y2));
    dc.LineTo(centre);
    dc.MoveTo(doubleLeft + 2, Round(y1));
    dc.LineTo(centre);
    dc.Arc(TRect(xS - 40, Trunc(hc - 20), xS + 41, Trunc(hc + 21)), TPoint(doubleLeft, Round(y1)),
           TPoint(doubleLeft, Round(y2)));

    TMetaTextEngine(lengthLabel).Draw(dc, TPoint((xS + doubleLeft) / 2 - 15, Trunc(h - 12)));
    TMetaTextEngine(slitLabel).Draw(dc, TPoint(45, Trunc(y1 - 5)));
    TMetaTextEngine(angleLabel)
        .Draw(dc, TPoint(Trunc(w - 45), Round(hc - slitPixelsPerMm * d * 30 / (xS - doubleLeft))));
}
