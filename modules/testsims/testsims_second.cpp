// The second simulation of the test module (index 1). This unit is linked before the first one,
// so its initialiser may well run first.
#include "registry/simulation_registrator.h"
#include "testsims_host.h"
#include "testsims_ids.h"

namespace {

TSimulationRegistrator smallSimulation(&TTestSimsHost::CreateSmall, IDSIM_SMALL, 1);

}  // namespace
