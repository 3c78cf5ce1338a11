// The exports of every simulation module (*.SIM), bound by name by the programs that load
// modules. Indices are 0-based; an index outside 0 .. GETSIMULATIONSNUM () - 1 gives a null
// window and resource id 0.
#pragma once

#include <cstdint>

class TSimulationWindow;

#define LAB_SIMULATION_EXPORT extern "C" __attribute__((visibility("default")))

// A new window of simulation index, not yet created as a system window; the caller owns it.
// What the simulation's creator throws passes through.
LAB_SIMULATION_EXPORT TSimulationWindow* CREATESIMULATIONWINDOW(std::int16_t index);
// The resource id that keys the simulation's title, identifier, copyright, size and icon.
LAB_SIMULATION_EXPORT std::int16_t GETSIMULATIONRESID(std::int16_t index);
// The number of simulations of the module.
LAB_SIMULATION_EXPORT std::int16_t GETSIMULATIONSNUM();

namespace lab::simulation_exports {

inline constexpr const char* createWindow = "CREATESIMULATIONWINDOW";
inline constexpr const char* getResId = "GETSIMULATIONRESID";
inline constexpr const char* getNum = "GETSIMULATIONSNUM";

using TCreateWindow = TSimulationWindow* (*)(std::int16_t index);
using TGetResId = std::int16_t (*)(std::int16_t index);
using TGetNum = std::int16_t (*)();

}  // namespace lab::simulation_exports
