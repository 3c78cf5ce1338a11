#include "ripples2_host.h"

#include "buf_wave_area.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "leaf_areas.h"
#include "medium_graphs.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/buf_window.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/radio_btn_set.h"
#include "scenekit/std_command_button.h"
#include "solid_harmonic.h"

using namespace ripples2;

namespace {
constexpr const char* kSource = "ripples2";

TSimulationRegistrator ripples2Simulation(&CreateRipples2Host, IDSIM_RIPPLES2, 1);

constexpr int itemCount = 3;

// One parameter band of a medium at the band's place; returns its starting value.
double Band(TRipples2Host* host, int id, int place, const TMode& medium) {
    TModule* module = host->GetModule();
    const int formatId = IDS_ROPETENSIONFORMAT + (id - ID_ROPETENSION);
    const double value = LoadFloat(IDF_BANDVALUE(id), module);
    auto* band = new TFloatingBand(
        host, id, LoadRect(place, module), formatId, LoadInt(IDI_BOXWIDTH2, module), value,
        LoadFloat(IDF_BANDMIN(id), module), LoadFloat(IDF_BANDMAX(id), module),
        LoadFloat(IDF_BANDSTEP(id), module), LoadInt(id, module));
    band->grayModes |= modeRunning;
    *band >> medium;
    return value;
}

// The medium's two bands, its wave area and its graph, with their links: bands to the graph,
// the graph's speed and the host's start and stop to the area. The area starts with the speed
// the graph shows.
template <class TGraph>
void Medium(TRipples2Host* host, TWaveArea* area, TObj* graphWindow, int firstBand, int secondBand,
            const TMode& medium) {
    const double a = Band(host, firstBand, ID_FIRSTBAND, medium);
    const double b = Band(host, secondBand, ID_SECONDBAND, medium);
    *area >> medium;
    using TAreaHandler = TEvHandler<TWaveArea>;
    new TAreaHandler(host, IDSIM_RIPPLES2, TEvent::evDefault, area, &TWaveArea::RfSetStopped);
    auto* graph = new TGraph(graphWindow, a, b);
    new TAreaHandler(host, graph->GetId(), TEvent::evDefault, area, &TWaveArea::RfSetVelocity);
    *graph >> medium;
    using TGraphHandler = TEvHandler<TVelocityGraph>;
    new TGraphHandler(host, secondBand, TEvent::evDefault, graph, &TVelocityGraph::RfSetB);
    new TGraphHandler(host, firstBand, TEvent::evDefault, graph, &TVelocityGraph::RfSetA);
    area->SetVelocity(graph->GetVelocity());
}

}  // namespace

TRipples2Host::TRipples2Host()
    : THostWindow(IDSIM_RIPPLES2, LoadSize(IDSIM_RIPPLES2, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    auto* run = new TRunButton(this, ID_RUN2, LoadRect(ID_RUN2, module), 1);
    run->grayModes |= modeRunning;
    auto* init = new TInitButton(this, ID_INIT2, LoadRect(ID_INIT2, module), 0);
    init->grayModes |= modeChoosing;
    auto* medium = new TRadioBtnSet(this, ID_MEDIUM2, LoadRect(ID_MEDIUM2, module), itemCount,
                                    LoadInt(IDI_MEDIUM2, module), 1);
    medium->grayModes |= modeRunning;

    const TRect waves = LoadRect(ID_WAVEWINDOW, module);
    auto* waveWindow = new TBufWaveArea(this, ID_WAVEWINDOW, waves);
    auto* graphWindow =
        new TBufWindow(this, ID_GRAPHWINDOW, LoadRect(ID_GRAPHWINDOW, module), TOWLx::ptZero);

    Medium<TRopeGraph>(this, new TRopeHarmonic(waveWindow, ID_ROPEWAVE, waves), graphWindow,
                       ID_ROPETENSION, ID_ROPEMASS, modeRopeSpeed);
    Medium<TSolidGraph>(this, new TSolidHarmonic(waveWindow, ID_SOLIDWAVE, waves), graphWindow,
                        ID_SOLIDMODULUS, ID_SOLIDDENSITY, modeSolidSpeed);
    Medium<TGasGraph>(this, new TGasHarmonic(waveWindow, ID_GASWAVE, waves), graphWindow,
                      ID_GASMODULUS, ID_GASDENSITY, modeGasSpeed);

    using THandler = TEvHandler<TRipples2Host>;
    new THandler(this, ID_INIT2, TEvent::evDefault, this, &TRipples2Host::RfInit);
    new THandler(this, ID_RUN2, TEvent::evDefault, this, &TRipples2Host::RfRun);
    new THandler(this, ID_MEDIUM2, TEvent::evDefault, this, &TRipples2Host::RfSetMedium);

    SetMedium(LoadInt(IDI_MEDIUM2, module));
}

TRipples2Host::~TRipples2Host() = default;

void TRipples2Host::SetMedium(int index) {
    const TMode medium = index == 0 ? modeRopeSpeed : index == 1 ? modeSolidSpeed : modeGasSpeed;
    SetMode(modeChoosing | medium);
}

TMode TRipples2Host::GetMediumMode() const {
    const TMode& mode = GetCurrentMode();
    if (mode.Meets(modeRopeSpeed)) {
        return modeRopeSpeed;
    }
    if (mode.Meets(modeSolidSpeed)) {
        return modeSolidSpeed;
    }
    return modeGasSpeed;
}

void TRipples2Host::RfRun(const TEvInfoBase*) {
    SetMode(modeRunning | GetMediumMode());
    const int start = 0;
    TObj::RaiseEvent(TEvent::evDefault, TEvInfo<int>(&start));
}

void TRipples2Host::RfInit(const TEvInfoBase*) {
    const int stop = 1;
    TObj::RaiseEvent(TEvent::evDefault, TEvInfo<int>(&stop));
    SetMode(modeChoosing | GetMediumMode());
}

void TRipples2Host::RfSetMedium(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, 269)) {
        SetMedium(*v->GetData());
    }
}

TSimulationWindow* CreateRipples2Host() {
    return new TRipples2Host();
}
