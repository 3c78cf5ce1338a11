#include "diffuse_gas_window.h"

#include "diffuse_container.h"
#include "diffuse_ids.h"
#include "hostlink/colour.h"
#include "hostlink/resource_readers.h"
#include "registry/simulation_module.h"

TDiffuseGasWindow::TDiffuseGasWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_GASWINDOW, LoadRect(ID_GASWINDOW, GetSimulationModule()), TPoint(0, 0)),
      vessel(new TDiffuseContainer(this, ID_VESSEL, GetRect())) {
    SetBkColor(TColour::host);
}
