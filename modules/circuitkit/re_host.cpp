#include "re_host.h"

#include "circuitkit_ids.h"
#include "circuitkit_modes.h"
#include "hostlink/resource_readers.h"
#include "re_area.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/ev_handler.h"
#include "scenekit/floating_band.h"
#include "scenekit/radio_btn_set.h"
#include "scenekit/std_command_button.h"

namespace {

TSimulationRegistrator circuitSimulation(&CreateReHost, IDSIM_CIRCUIT, 0);

constexpr int columns = 13;
constexpr int rows = 7;
constexpr int paletteItems = 6;
constexpr int paletteColumns = 2;
constexpr int boxWidth = 80;
constexpr int pixelsPerStep = 3;

}  // namespace

TReHost::TReHost()
    : THostWindow(IDSIM_CIRCUIT, LoadSize(IDSIM_CIRCUIT, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    area = new TReArea(this, columns, rows);
    new TRadioBtnSet(this, ID_PALETTE, LoadRect(ID_PALETTE, module), paletteItems, 0,
                     paletteColumns);

    const TRect bandRect = LoadRect(ID_RESISTANCE, module);
    auto* resistance = new TFloatingBand(
        this, ID_RESISTANCE, bandRect, IDS_RESISTANCEFORMAT, boxWidth,
        LoadFloat(IDF_RESISTANCEVALUE, module), LoadFloat(IDF_RESISTANCEMIN, module),
        LoadFloat(IDF_RESISTANCEMAX, module), LoadFloat(IDF_RESISTANCESTEP, module), pixelsPerStep);
    *resistance >> modeResistance;
    auto* emf = new TFloatingBand(this, ID_EMF, bandRect, IDS_EMFFORMAT, boxWidth,
                                  LoadFloat(IDF_EMFVALUE, module), LoadFloat(IDF_EMFMIN, module),
                                  LoadFloat(IDF_EMFMAX, module), LoadFloat(IDF_EMFSTEP, module),
                                  pixelsPerStep);
    *emf >> modeEmf;
    new TEvHandler<TFloatingBand>(this, ID_GRID, evShowResistance, resistance,
                                  &TFloatingBand::RfSetPosition);
    new TEvHandler<TFloatingBand>(this, ID_GRID, evShowEmf, emf, &TFloatingBand::RfSetPosition);

    new TCalculateButton(this, ID_CALCULATE, LoadRect(ID_CALCULATE, module));
    new TClearButton(this, ID_CLEAR, LoadRect(ID_CLEAR, module));

    SetMode(modeNoValue);
}

TReHost::~TReHost() = default;

TSimulationWindow* CreateReHost() {
    return new TReHost();
}
