#include "ripples1_host.h"

#include "buf_wave_area.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "leaf_areas.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "ripples_ids.h"
#include "ripples_modes.h"
#include "scenekit/decoration_text.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/radio_btn_set.h"
#include "scenekit/std_command_button.h"

using namespace ripples1;

namespace {
constexpr const char* kSource = "ripples1";

TSimulationRegistrator ripples1Simulation(&CreateRipples1Host, IDSIM_RIPPLES1, 0);

constexpr int itemCount = 3;

TFloatingBand* Band(TRipples1Host* host, int id, int formatId, int valueId, int pixelsId) {
    TModule* module = host->GetModule();
    auto* band = new TFloatingBand(host, id, LoadRect(id, module), formatId,
                                   LoadInt(IDI_BOXWIDTH1, module), LoadFloat(valueId, module),
                                   LoadFloat(valueId + 1, module), LoadFloat(valueId + 2, module),
                                   LoadFloat(valueId + 3, module), LoadInt(pixelsId, module));
    band->grayModes |= modeRunning;
    return band;
}

// The pulse area in the upper window and the harmonic one in the lower, working with the
// medium, answering the host's start and stop and both bands.
void Areas(TRipples1Host* host, TWaveArea* pulse, TWaveArea* harmonic, const TMode& medium) {
    using THandler = TEvHandler<TWaveArea>;
    for (TWaveArea* area : {pulse, harmonic}) {
        *area >> medium;
        new THandler(host, IDSIM_RIPPLES1, TEvent::evDefault, area, &TWaveArea::RfSetStopped);
        new THandler(host, ID_FREQUENCY, TEvent::evDefault, area, &TWaveArea::RfSetFrequency);
        new THandler(host, ID_AMPLITUDE, TEvent::evDefault, area, &TWaveArea::RfSetAmplitude);
    }
}

}  // namespace

TRipples1Host::TRipples1Host()
    : THostWindow(IDSIM_RIPPLES1, LoadSize(IDSIM_RIPPLES1, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    const TRect upper = LoadRect(ID_PULSEWINDOW, module);
    const TRect lower = LoadRect(ID_HARMONICWINDOW, module);
    new TTextDecoration(this, upper.TopLeft(), TmpString(IDS_PULSECAPTION, module), 1,
                        TA_BOTTOM | TA_LEFT);
    new TTextDecoration(this, lower.TopLeft(), TmpString(IDS_HARMONICCAPTION, module), 1,
                        TA_BOTTOM | TA_LEFT);
    auto* run = new TRunButton(this, ID_RUN1, LoadRect(ID_RUN1, module), 1);
    run->grayModes |= modeRunning;
    auto* init = new TInitButton(this, ID_INIT1, LoadRect(ID_INIT1, module), 0);
    init->grayModes |= modeChoosing;
    Band(this, ID_AMPLITUDE, IDS_AMPLITUDEFORMAT, IDF_AMPLITUDEVALUE, IDI_AMPLITUDEPIXELS);
    Band(this, ID_FREQUENCY, IDS_FREQUENCYFORMAT, IDF_FREQUENCYVALUE, IDI_FREQUENCYPIXELS);
    auto* medium = new TRadioBtnSet(this, ID_MEDIUM1, LoadRect(ID_MEDIUM1, module), itemCount,
                                    LoadInt(IDI_MEDIUM1, module), 1);
    medium->grayModes |= modeRunning;

    auto* pulses = new TBufWaveArea(this, ID_PULSEWINDOW, upper);
    auto* harmonics = new TBufWaveArea(this, ID_HARMONICWINDOW, lower);
    Areas(this, new TRopePulse(pulses, ID_ROPEPULSE, upper),
          new TRopeHarmonic(harmonics, ID_ROPEHARMONIC, lower), modeRope);
    Areas(this, new TGasPulse(pulses, ID_GASPULSE, upper),
          new TGasHarmonic(harmonics, ID_GASHARMONIC, lower), modeGas);
    Areas(this, new TWaterPulse(pulses, ID_WATERPULSE, upper),
          new TWaterHarmonic(harmonics, ID_WATERHARMONIC, lower), modeWater);

    using THandler = TEvHandler<TRipples1Host>;
    new THandler(this, ID_INIT1, TEvent::evDefault, this, &TRipples1Host::RfInit);
    new THandler(this, ID_RUN1, TEvent::evDefault, this, &TRipples1Host::RfRun);
    new THandler(this, ID_MEDIUM1, TEvent::evDefault, this, &TRipples1Host::RfSetMedium);

    SetMedium(LoadInt(IDI_MEDIUM1, module));
}

TRipples1Host::~TRipples1Host() = default;

void TRipples1Host::SetMedium(int index) {
    const TMode medium = index == 0 ? modeRope : index == 1 ? modeGas : modeWater;
    SetMode(modeChoosing | medium);
}

TMode TRipples1Host::GetMediumMode() const {
    const TMode& mode = GetCurrentMode();
    if (mode.Meets(modeRope)) {
        return modeRope;
    }
    if (mode.Meets(modeGas)) {
        return modeGas;
    }
    return modeWater;
}

void TRipples1Host::RfRun(const TEvInfoBase*) {
    SetMode(modeRunning | GetMediumMode());
    const int start = 0;
    TObj::RaiseEvent(TEvent::evDefault, TEvInfo<int>(&start));
}

void TRipples1Host::RfInit(const TEvInfoBase*) {
    const int stop = 1;
    TObj::RaiseEvent(TEvent::evDefault, TEvInfo<int>(&stop));
    SetMode(modeChoosing | GetMediumMode());
}

void TRipples1Host::RfSetMedium(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<int>(info, kSource, 49)) {
        SetMedium(*v->GetData());
    }
}

TSimulationWindow* CreateRipples1Host() {
    return new TRipples1Host();
}
