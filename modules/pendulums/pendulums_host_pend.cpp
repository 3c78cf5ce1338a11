#include "hostlink/resource_readers.h"
#include "pend_window.h"
#include "pendulums_graph.h"
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "registry/simulation_module.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/obj_check_box.h"
#include "scenekit/std_command_button.h"

TPendulumsHostPend::TPendulumsHostPend() : TPendulumsHost(IDSIM_PENDULUM) {
    TModule* module = GetSimulationModule();
    auto* picture = new TPendWindow(this);
    *picture >> modePendulum;
    new TExternalRelief(picture);
    auto* run = new TRunButton(this, ID_RUN, LoadRect(ID_RUN, module));
    *run >> (modeStop | modeInit);
    auto* stop = new TStopButton(this, ID_STOP, LoadRect(ID_RUN, module));
    *stop >> modeRun;
    auto* init = new TInitButton(this, ID_INIT, LoadRect(ID_INIT, module));
    init->grayModes |= modeInit;
    auto* angle = new TObjCheckBox(this, ID_PHISWITCH, LoadRect(ID_XSWITCH, module), IDS_PHISWITCH,
                                   1, module);
    angle->grayModes |= modeRun | modeStop;

    isPendulum = 1;
    processMode = modeInit;
    kindMode = modePendulum;
    SetMode(kindMode | processMode);
    new TPendulumsGraph(this);
}

TPendulumsHostPend::~TPendulumsHostPend() = default;

TSimulationWindow* CreatePendulumsHostPend() {
    return new TPendulumsHostPend();
}
