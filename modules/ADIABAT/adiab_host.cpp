#include "adiab_host.h"

#include "adiab_container.h"
#include "adiab_gas_window.h"
#include "adiab_graph.h"
#include "adiab_values.h"
#include "adiabat_ids.h"
#include "adiabat_model.h"
#include "adiabat_modes.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/animat_opaque.h"
#include "scenekit/decoration_text.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_obj.h"
#include "scenekit/std_command_button.h"
#include "scenekit_thermo/qua_bar_chart.h"
#include "scenekit_thermo/thermometer.h"

namespace {

TSimulationRegistrator adiabaticSimulation(&CreateAdiabHost, IDSIM_ADIABAT, 0);

// The thermometer: 50 to 300 K in steps of 10, 3 pixels a step.
constexpr double kMinT = 50, kMaxT = 300, kStepT = 10;
constexpr int kPixelsPerStep = 3;
// The label "dQ = 0" centred on its point.
constexpr unsigned kCentred = 30;

}  // namespace

TAdiabHost::TAdiabHost()
    : THostWindow(IDSIM_ADIABAT, LoadSize(IDSIM_ADIABAT, GetSimulationModule()),
                  GetSimulationModule()),
      pressure(adiabat::InitialPressure(adiabat::T0)),
      volume(adiabat::V0),
      temperature(adiabat::T0),
      initialTemperature(adiabat::T0) {
    TModule* module = GetSimulationModule();
    container = (new TAdiabGasWindow(this))->GetContainer();
    graph = new TAdiabGraph(this);

    auto* chart = new TQUABarChart(this, ID_CHART, LoadPoint(ID_CHART, module));
    new TEvHandler<TQUABarChart>(this, ID_DIAGRAM, evChartState, chart,
                                 &TQUABarChart::RfChangeState);

    new TOpaqueObj(this, ID_CYLINDER, LoadRect(ID_CYLINDER, module), TMode::modeNothing, 1);
    new TTextDecoration(this, LoadPoint(ID_DQLABEL, module), TmpString(ID_DQLABEL, module), 1,
                        kCentred);

    auto* run = new TRunButton(this, ID_RUN, LoadRect(ID_RUN, module));
    *run >> (modeSetup | modePause);
    auto* stop = new TStopButton(this, ID_STOP, LoadRect(ID_RUN, module));
    *stop >> (modeCompress | modeExpand);
    auto* init = new TInitButton(this, ID_INIT, LoadRect(ID_INIT, module));
    init->grayModes |= modeSetup;

    auto* panel = new TFloatingObj(this, ID_THERMOPANEL, LoadRect(ID_THERMOPANEL, module));
    thermometer =
        new TThermometer(panel, ID_THERMOMETER, LoadRect(ID_THERMOMETER, module), IDS_THERMOFORMAT,
                         adiabat::T0, kMinT, kMaxT, kStepT, kPixelsPerStep);
    thermometer->grayModes |= modeCompress | modeExpand | modePause;

    new TAdiabValues(this);
    SetMode(modePause);
}

TAdiabHost::~TAdiabHost() = default;

TSimulationWindow* CreateAdiabHost() {
    return new TAdiabHost();
}
