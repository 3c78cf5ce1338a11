#include "diffuse_host.h"

#include "diffuse_diagram_window.h"
#include "diffuse_gas_window.h"
#include "diffuse_ids.h"
#include "diffuse_modes.h"
#include "diffuse_values.h"
#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator diffusionSimulation(&CreateDiffuseHostWindow, IDSIM_DIFFUSE, 0);

}  // namespace

TDiffuseHostWindow::TDiffuseHostWindow()
    : THostWindow(IDSIM_DIFFUSE, LoadSize(IDSIM_DIFFUSE, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    gasWindow = new TDiffuseGasWindow(this);
    chart = new TDiffuseDiagramWindow(this);
    auto* start = new TStdCommandButton(this, ID_STARTBUTTON, LoadRect(ID_STARTBUTTON, module),
                                        &TRunButton::bBmps, 0);
    start->grayModes |= modeRun;
    // The stop button wears the choice button's face; its hint says what it does.
    auto* stop = new TStdCommandButton(this, ID_STOPBUTTON, LoadRect(ID_STOPBUTTON, module),
                                       &TInitButton::bBmps, 0);
    stop->grayModes |= modeStop;
    band = new TFloatingBand(this, ID_TUBEBAND, LoadRect(ID_TUBEBAND, module), IDS_TUBEFORMAT,
                             LoadInt(IDI_TUBEBOXWIDTH, module), LoadInt(IDI_TUBEVALUE, module),
                             LoadInt(IDI_TUBEMIN, module), LoadInt(IDI_TUBEMAX, module),
                             LoadInt(IDI_TUBESTEP, module), LoadInt(IDI_TUBEPIXELS, module));
    band->grayModes |= modeRun;
    values = new TDiffuseValues(this, ID_TIMEBOX, LoadRect(ID_TIMEBOX, module));
    // A width picked on the partition moves the band, which raises it back to the vessel.
    new TEvHandler<TFloatingBand>(this, ID_VESSEL, evTubeWidth, band,
                                  &TFloatingBand::RfSetPosition);
    SetMode(modeRun);
}

TDiffuseHostWindow::~TDiffuseHostWindow() = default;

TSimulationWindow* CreateDiffuseHostWindow() {
    return new TDiffuseHostWindow();
}
