#include "young_host.h"

#include <new>

#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/floating_band.h"
#include "scenekit_optics/wavelength_band.h"
#include "young_graph_window.h"
#include "young_ids.h"
#include "young_pict_window.h"
#include "young_values.h"

namespace {

TSimulationRegistrator youngSimulation(&CreateYoungHostWindow, IDSIM_YOUNG, 0);

}  // namespace

TYoungHostWindow::TYoungHostWindow()
    : THostWindow(IDSIM_YOUNG, LoadSize(IDSIM_YOUNG, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    new TFloatingBand(this, ID_SLITDISTANCE, LoadRect(ID_SLITDISTANCE, module), IDS_SLITFORMAT,
                      LoadInt(IDI_SLITBOXWIDTH, module), LoadFloat(IDF_SLITVALUE, module),
                      LoadFloat(IDF_SLITMIN, module), LoadFloat(IDF_SLITMAX, module),
                      LoadFloat(IDF_SLITSTEP, module), LoadInt(IDI_SLITPIXELS, module));
    new TWavelengthBand(this, ID_WAVELENGTH, LoadRect(ID_WAVELENGTH, module),
                        LoadInt(IDI_WAVEBOXWIDTH, module), LoadInt(IDI_WAVEVALUE, module));
    new TYoungPictWindow(this);
    new TYoungGraphWindow(this);
    new TYoungValues(this, ID_VALUES, LoadRect(ID_VALUES, module));
}

TSimulationWindow* CreateYoungHostWindow() {
    return new (std::nothrow) TYoungHostWindow();
}
