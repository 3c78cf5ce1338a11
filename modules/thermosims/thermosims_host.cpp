#include "thermosims_host.h"

#include <cmath>

#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/buf_window.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit_thermo/ideal_gas.h"
#include "scenekit_thermo/pressure_arrow.h"
#include "scenekit_thermo/qua_bar_chart.h"
#include "scenekit_thermo/rect_gas_container.h"
#include "scenekit_thermo/thermometer.h"
#include "thermosims_ids.h"

namespace {
constexpr const char* kSource = "THERMOSIMS";

TSimulationRegistrator thermoSimulation(&TThermoSimsHost::CreateThermo, IDSIM_THERMO, 0);

// The chart's state event of the host.
const TEvent evChartState = TEvent::FromBits(0x10);

}  // namespace

TThermoSimsHost::TThermoSimsHost()
    : THostWindow(IDSIM_THERMO, LoadSize(IDSIM_THERMO, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    auto* gasWindow =
        new TBufWindow(this, ID_GASWINDOW, LoadRect(ID_GASWINDOW, module), TPoint(0, 0));
    const TRect gasRect = LoadRect(ID_GASWINDOW, module);
    auto* vessel =
        new TRectGasContainer(gasWindow, ID_VESSEL, TRect(0, 0, gasRect.Width(), gasRect.Height()));
    vessel->SetUpdateMode(TMode::modeAll);
    gas = new TIdealGas(vessel, 60, 32, 4);

    auto* arrowWindow =
        new TBufWindow(this, ID_ARROWWINDOW, LoadRect(ID_ARROWWINDOW, module), TPoint(0, 0));
    arrow = new TPressureArrow(arrowWindow, ID_ARROW, LoadPoint(ID_ARROW, module));
    arrow->length = 20;

    new TFloatingBand(this, ID_BAND, LoadRect(ID_BAND, module), IDS_BANDFORMAT, 60, 20, 0, 100, 5,
                      2);
    new TEvHandler<TThermoSimsHost>(this, ID_BAND, TEvent::evDefault, this,
                                    &TThermoSimsHost::RfBand);
    auto* chart = new TQUABarChart(this, ID_CHART, LoadPoint(ID_CHART, module));
    new TEvHandler<TQUABarChart>(this, ID_ARROWWINDOW, evChartState, chart,
                                 &TQUABarChart::RfChangeState);

    new TThermometer(this, ID_THERMOMETER, LoadRect(ID_THERMOMETER, module), IDS_THERMOFORMAT, 250,
                     50, 300, 10, 3);
    new TEvHandler<TThermoSimsHost>(this, ID_THERMOMETER, TEvent::evDefault, this,
                                    &TThermoSimsHost::RfTemperature);
}

TThermoSimsHost::~TThermoSimsHost() = default;

void TThermoSimsHost::RfBand(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<double>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    const int value = Round(*v->GetData());
    arrow->length = static_cast<std::int16_t>(value);
    arrow->GetParent()->ShowAll();
    const TQUABarChart::TState state{static_cast<std::int16_t>(value),
                                     static_cast<std::int16_t>(value - value / 2),
                                     static_cast<std::int16_t>(value / 2)};
    arrow->GetParent()->RaiseEvent(evChartState, TEvInfo<TQUABarChart::TState>(&state));
}

void TThermoSimsHost::RfTemperature(const TEvInfoBase* info) {
    if (const auto* t = EvInfoCast<double>(info, kSource, __LINE__)) {
        gas->speed = static_cast<std::uint16_t>(Round(std::sqrt(*t->GetData() / 250) * 32));
        gas->Reset();
    }
}

TSimulationWindow* TThermoSimsHost::CreateThermo() {
    return new TThermoSimsHost();
}
