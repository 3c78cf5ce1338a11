// The first simulation of the test module (index 0).
#include "registry/simulation_registrator.h"
#include "testsims_host.h"
#include "testsims_ids.h"

namespace {

TSimulationRegistrator fieldSimulation(&TTestSimsHost::CreateField, IDSIM_FIELD, 0);

}  // namespace
