#include "lightclock_host.h"

#include "hostlink/resource_readers.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "lightclock_values.h"
#include "lightclock_window.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator lightclockSimulation(&CreateLightclockHost, IDSIM_LIGHTCLOCK, 0);

constexpr int boxWidth = 100;
constexpr int pixelsPerStep = 3;

}  // namespace

TLightclockHost::TLightclockHost()
    : THostWindow(IDSIM_LIGHTCLOCK, LoadSize(IDSIM_LIGHTCLOCK, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    SetMode(modeInit);
    scene = new TLightclockWindow(this);
    auto* gamma = new TFloatingBand(
        this, ID_GAMMA, LoadRect(ID_GAMMA, module), IDS_GAMMAFORMAT, boxWidth,
        LoadFloat(IDF_GAMMAVALUE, module), LoadFloat(IDF_GAMMAMIN, module),
        LoadFloat(IDF_GAMMAMAX, module), LoadFloat(IDF_GAMMASTEP, module), pixelsPerStep);
    gamma->grayModes |= modeRun | modeStop;
    const TRect runRect = LoadRect(ID_RUN, module);
    auto* run = new TStdCommandButton(this, ID_RUN, runRect, &TRunButton::bBmps, 0);
    *run >> (modeStop | modeInit);
    auto* stop = new TStdCommandButton(this, ID_STOP, runRect, &TStopButton::bBmps, 0);
    *stop >> modeRun;
    auto* init =
        new TStdCommandButton(this, ID_INIT, LoadRect(ID_INIT, module), &TInitButton::bBmps, 0);
    init->grayModes |= modeInit;
    new TLightclockValues(this);
    new TEvHandler<TLightclockHost>(this, ID_RUN, TEvent::evSet, this, &TLightclockHost::RfRun);
    new TEvHandler<TLightclockHost>(this, ID_STOP, TEvent::evSet, this, &TLightclockHost::RfStop);
    new TEvHandler<TLightclockHost>(this, ID_INIT, TEvent::evSet, this, &TLightclockHost::RfInit);
}

void TLightclockHost::RfRun(const TEvInfoBase*) {
    SetMode(modeRun);
}

void TLightclockHost::RfStop(const TEvInfoBase*) {
    SetMode(modeStop);
}

void TLightclockHost::RfInit(const TEvInfoBase*) {
    SetMode(modeInit);
    scene->ShowAll();
}

TSimulationWindow* CreateLightclockHost() {
    return new TLightclockHost();
}
