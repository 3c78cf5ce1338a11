#include "pendulums_host.h"

#include "hostlink/resource_readers.h"
#include "osc_bar_chart.h"
#include "osc_values.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "registry/simulation_module.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_obj.h"
#include "scenekit/obj_check_box.h"

namespace {
constexpr const char* kSource = "pendulums";

}  // namespace

TPendulumsHost::TPendulumsHost(int resId)
    : THostWindow(resId, LoadSize(resId, GetSimulationModule()), GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    auto* velocity =
        new TObjCheckBox(this, ID_VSWITCH, LoadRect(ID_VSWITCH, module), IDS_VSWITCH, 0, module);
    velocity->grayModes |= modeRun | modeStop;

    barChart = new TOscBarChart(this, ID_BARCHART, LoadPoint(ID_BARCHART, module));
    new TEvHandler<TOscBarChart>(this, ID_GRAPH, evEnergies, barChart, &TOscBarChart::RfEnergies);

    auto* panel = new TFloatingObj(this, ID_VALUESPANEL, LoadRect(ID_VALUESPANEL, module));
    valuesBox = new TOscValues(panel);

    using THandler = TEvHandler<TPendulumsHost>;
    new THandler(this, ID_RUN, TEvent::evSet, this, &TPendulumsHost::RfRun);
    new THandler(this, ID_STOP, TEvent::evSet, this, &TPendulumsHost::RfStop);
    new THandler(this, ID_INIT, TEvent::evSet, this, &TPendulumsHost::RfInit);
    new THandler(this, ID_GRAPH, evHostValues, this, &TPendulumsHost::RfValues);
}

TPendulumsHost::~TPendulumsHost() = default;

void TPendulumsHost::DoStep(TDC& dc) {
    TObj::DoStep(dc);
}

void TPendulumsHost::SetProcess(const TMode& process) {
    processMode = process;
    SetMode(kindMode | processMode);
}

void TPendulumsHost::RfRun(const TEvInfoBase*) {
    SetProcess(modeRun);
}

void TPendulumsHost::RfStop(const TEvInfoBase*) {
    SetProcess(modeStop);
}

void TPendulumsHost::RfInit(const TEvInfoBase*) {
    SetProcess(modeInit);
}

void TPendulumsHost::RfValues(const TEvInfoBase* info) {
    if (const auto* values = EvInfoCast<TOscValuesState>(info, kSource, __LINE__)) {
        initialValues = *values->GetData();
    }
}
