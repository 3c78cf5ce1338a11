#include "body_window.h"
#include "hostlink/resource_readers.h"
#include "pendulums_graph.h"
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "registry/simulation_module.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/obj_check_box.h"
#include "scenekit/std_command_button.h"

TPendulumsHostBody::TPendulumsHostBody() : TPendulumsHost(IDSIM_SPRING) {
    TModule* module = GetSimulationModule();
    auto* picture = new TBodyWindow(this);
    *picture >> modeSpring;
    new TReliefDecoration(picture, TReliefStyle(3), 0);
    auto* run = new TRunButton(this, ID_RUN, LoadRect(IDR_RUNSPRING, module));
    *run >> (modeStop | modeInit);
    auto* stop = new TStopButton(this, ID_STOP, LoadRect(IDR_RUNSPRING, module));
    *stop >> modeRun;
    auto* init = new TInitButton(this, ID_INIT, LoadRect(IDR_INITSPRING, module));
    init->grayModes |= modeInit;
    auto* deflection =
        new TObjCheckBox(this, ID_XSWITCH, LoadRect(ID_XSWITCH, module), IDS_XSWITCH, 1, module);
    deflection->grayModes |= modeRun | modeStop;

    isPendulum = 0;
    processMode = modeInit;
    kindMode = modeSpring;
    SetMode(kindMode | processMode);
    new TPendulumsGraph(this);
}

TPendulumsHostBody::~TPendulumsHostBody() = default;

TSimulationWindow* CreatePendulumsHostBody() {
    return new TPendulumsHostBody();
}
