#include "lightquanta_host.h"

#include "hostlink/resource_readers.h"
#include "lightquanta_ids.h"
#include "lightquanta_settings.h"
#include "pe_area.h"
#include "pe_igraph.h"
#include "pe_table.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit_optics/wavelength_band.h"

namespace {
TSimulationRegistrator lightquantaSimulation(&CreateLightquanta, IDSIM_LIGHTQUANTA, 0);
}  // namespace

TLightquanta::TLightquanta()
    : THostWindow(IDSIM_LIGHTQUANTA, LoadSize(IDSIM_LIGHTQUANTA, GetSimulationModule()),
                  GetSimulationModule()) {
    using namespace lightquanta;
    TModule* module = GetSimulationModule();
    new TPEArea(this);
    new TPETable(this);
    new TPEIGraph(this);
    new TWavelengthBand(this, ID_WAVEBAND, LoadRect(ID_WAVEBAND, module),
                        LoadInt(ID_WAVEBAND, module), initialWaveLength);
    auto* voltage =
        new TFloatingBand(this, ID_VOLTAGEBAND, LoadRect(ID_VOLTAGEBAND, module), IDS_VOLTAGEFORMAT,
                          LoadInt(ID_VOLTAGEBAND, module), initialVoltage, minVoltage, maxVoltage,
                          voltageStep, bandPixelsPerStep);
    // The rheostat slider and the polarity switch move the voltage band.
    new TEvHandler<TFloatingBand>(this, ID_RESARROW, TEvent::evDefault, voltage,
                                  &TFloatingBand::RfSetPosition);
    new TFloatingBand(this, ID_POWERBAND, LoadRect(ID_POWERBAND, module), IDS_POWERFORMAT,
                      LoadInt(ID_POWERBAND, module), initialPower, minPower, maxPower, powerStep,
                      bandPixelsPerStep);
}

TSimulationWindow* CreateLightquanta() {
    return new TLightquanta();
}
