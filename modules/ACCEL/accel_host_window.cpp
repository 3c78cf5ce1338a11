#include "accel_host_window.h"

#include "accel_constants.h"
#include "accel_graph1_window.h"
#include "accel_graph2_window.h"
#include "accel_ids.h"
#include "accel_modes.h"
#include "accel_output_values.h"
#include "accel_picture_window.h"
#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/ruler_horizontal.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator accelSimulation(&CreateAccelHost, IDSIM_ACCEL);

}  // namespace

TAccelHostWindow::TAccelHostWindow()
    : THostWindow(IDSIM_ACCEL, LoadSize(IDSIM_ACCEL, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    new TAccelPictureWindow(this);
    new TAccelGraph1Window(this);
    new TAccelGraph2Window(this);
    auto* output = new TAccelOutputValues(this, ID_OUTPUT, LoadRect(ID_OUTPUT, module));

    auto* ruler = new THRuler(accel::velocityMin, accel::velocityMax, accel::velocityStep,
                              TFraction(accel::bandPixelsPerStep, 1), 16);
    ruler->SetFactorOrder(0);
    auto* velocityBand =
        new TFloatingBand(this, ID_VELOCITYBAND, LoadRect(ID_VELOCITYBAND, module),
                          IDS_VELOCITYBANDFORMAT, accel::bandBoxWidth, accel::startVelocity, ruler);
    velocityBand->grayModes |= modeStop | modeRun;
    auto* accelerationBand =
        new TFloatingBand(this, ID_ACCELERATIONBAND, LoadRect(ID_ACCELERATIONBAND, module),
                          IDS_ACCELERATIONBANDFORMAT, accel::bandBoxWidth, accel::startAcceleration,
                          accel::accelerationMin, accel::accelerationMax, accel::accelerationStep,
                          accel::bandPixelsPerStep);
    accelerationBand->grayModes |= modeStop | modeRun;

    *new TRunButton(this, ID_RUN, LoadRect(ID_RUN, module)) >> (modeStop | modeInit);
    *new TStopButton(this, ID_STOP, LoadRect(ID_STOP, module)) >> modeRun;
    auto* init = new TInitButton(this, ID_INIT, LoadRect(ID_INIT, module));
    init->grayModes |= modeInit;

    using TOutput = TEvHandler<TAccelOutputValues>;
    new TOutput(this, ID_VELOCITYBAND, TEvent::evDefault, output,
                &TAccelOutputValues::RfSetVelocity);
    new TOutput(this, ID_PICTURE, evVelocity, output, &TAccelOutputValues::RfSetVelocity);
    new TOutput(this, ID_PICTURE, evPath, output, &TAccelOutputValues::RfSetPath);
    new TOutput(this, ID_PICTURE, evCoordinate, output, &TAccelOutputValues::RfSetCoordinate);
    new TOutput(this, ID_PICTURE, evTime, output, &TAccelOutputValues::RfSetTime);

    using TBand = TEvHandler<TFloatingBand>;
    new TBand(this, ID_PICTURE, evInitialVelocityDragged, velocityBand,
              &TFloatingBand::RfSetPosition);
    new TBand(this, ID_PICTURE, evAccelerationDragged, accelerationBand,
              &TFloatingBand::RfSetPosition);

    SetMode(modeRun);
}

TAccelHostWindow::~TAccelHostWindow() = default;

void TAccelHostWindow::DoStep(TDC& dc) {
    TObj::DoStep(dc);
}

TSimulationWindow* CreateAccelHost() {
    return new TAccelHostWindow();
}
