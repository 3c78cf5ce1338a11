// The module's two simulations, in this order: the pendulum, the weight on a spring.
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "registry/simulation_registrator.h"

namespace {

TSimulationRegistrator pendulumSimulation(&CreatePendulumsHostPend, IDSIM_PENDULUM, 0);
TSimulationRegistrator springSimulation(&CreatePendulumsHostBody, IDSIM_SPRING, 1);

}  // namespace
