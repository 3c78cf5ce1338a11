// The module-wide state of the simulation registry, for the registry's own tests.
#pragma once

#include <vector>

class TSharedRefCounter;
class TSimulationRegistrator;

namespace simulation_registry {

// Null while no simulation is registered.
const std::vector<TSimulationRegistrator*>* Registry();
const TSharedRefCounter* RegistryCounter();

}  // namespace simulation_registry
