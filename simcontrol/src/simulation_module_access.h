// Loading a simulation module and reading what it says about its simulations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TIcon;
class TModule;

namespace simcontrol {

// The module of that path, or null when it cannot be loaded.
std::unique_ptr<TModule> LoadModule(const std::string& path);
// Whether the module has the three simulation exports.
bool IsSimulationModule(const TModule& module);
// GETSIMULATIONSNUM, 0 for a module without the exports (never negative).
int SimulationsNum(const TModule& module);
// GETSIMULATIONRESID of index, -1 when there is no such simulation.
std::int16_t SimulationResId(const TModule& module, std::int16_t index);
// A copy of the module's icon resId, independent of the module, or of the library's default
// simulation icon when the module has none.
std::unique_ptr<TIcon> SimulationIcon(const TModule& module, std::int16_t resId);

}  // namespace simcontrol
