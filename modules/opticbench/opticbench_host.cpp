#include "opticbench_host.h"

#include <new>

#include "hostlink/resource_readers.h"
#include "opticbench_area.h"
#include "opticbench_ids.h"
#include "opticbench_values.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/floating_band.h"

namespace {

TSimulationRegistrator opticbenchSimulation(&CreateOpticbenchHost, IDSIM_OPTICBENCH, 0);

// A band whose value, range and step are the four integers from valueId on.
TFloatingBand* MakeBand(TObjWindow* host, int id, int formatId, int valueId) {
    TModule* module = GetSimulationModule();
    return new TFloatingBand(host, id, LoadRect(id, module), formatId,
                             LoadInt(IDI_BOXWIDTH, module), LoadInt(valueId, module),
                             LoadInt(valueId + 1, module), LoadInt(valueId + 2, module),
                             LoadInt(valueId + 3, module), LoadInt(IDI_PIXELSPERSTEP, module));
}

}  // namespace

TOpticbenchHost::TOpticbenchHost()
    : THostWindow(IDSIM_OPTICBENCH, LoadSize(IDSIM_OPTICBENCH, GetSimulationModule()),
                  GetSimulationModule()) {
    MakeBand(this, ID_POWER1, IDS_POWER1FORMAT, IDI_POWER1);
    MakeBand(this, ID_POWER2, IDS_POWER2FORMAT, IDI_POWER2);
    TFloatingBand* x1Band = MakeBand(this, ID_POSITION1, IDS_POSITION1FORMAT, IDI_POSITION1);
    TFloatingBand* x2Band = MakeBand(this, ID_POSITION2, IDS_POSITION2FORMAT, IDI_POSITION2);
    area = new TOpticbenchArea(this, x1Band, x2Band);
    new TOpticbenchValues(this);
}

TOpticbenchHost::~TOpticbenchHost() = default;

TSimulationWindow* CreateOpticbenchHost() {
    return new (std::nothrow) TOpticbenchHost();
}
