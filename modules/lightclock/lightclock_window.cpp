#include "lightclock_window.h"

#include <numbers>

#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "lightclock_rgn.h"
#include "registry/simulation_module.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/host_window.h"

namespace {

using namespace light_clock;

// The clock at rest ticks once while its x goes from restX over this way, far too short to be
// seen moving: its flash is back after about 196 steps.
constexpr double restWay = D * std::numbers::sqrt2 / 1000;
constexpr double restSpeed = 0.001 / std::numbers::sqrt2;
// The border between the frames, window pixels.
constexpr int borderX = 100;

}  // namespace

TLightclockWindow::TLightclockWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_SCENE, LoadRect(ID_SCENE, GetSimulationModule()), TOWLx::ptZero) {
    new TExternalRelief(this);
    SetBkColor(TColor(0, 0, 0));
    restClock = new TLightclockRgn(this, ID_RESTCLOCK, restX, restX + restWay, restSpeed);
    // The moving clock opens with the way of the band's first value, so that the first run
    // agrees with the band.
    const double gamma = LoadFloat(IDF_GAMMAVALUE, GetSimulationModule());
    const int s = HalfBase(gamma);
    movingClock =
        new TLightclockRgn(this, ID_MOVINGCLOCK, movingX - s, movingX + s, SpeedFor(s, gamma));
    movingClock->SetGamma(gamma);
    new TEvHandler<TLightclockRgn>(GetHost(), ID_GAMMA, TEvent::evSet, movingClock,
                                   &TLightclockRgn::RfGamma);
}

void TLightclockWindow::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    TPen dotted(TColor(128, 128, 128), 1, PS_DOT);
    dc.SelectObject(dotted);
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(borderX, 2);
    dc.LineTo(borderX, 258);
    dc.RestorePen();
}

void TLightclockWindow::ChangeAppearance() {
    const THostWindow* host = GetHost();
    const TMode now = host->GetCurrentMode();
    const TMode before = host->GetPreviousMode();
    if (now == modeStop || (now == modeRun && before == modeStop) ||
        (now == modeInit && before == modeRun)) {
        return;
    }
    TBufWindow::ChangeAppearance();
}
