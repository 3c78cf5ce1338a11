// TSimulationRegistrator: one static object per simulation of a module. The module-wide registry
// of these objects answers the module's three exports (simulation_exports.h).
//
// The registry is compiled into every module with its symbols private to that module, so each
// module answers for its own simulations only. A simulation's index is its stated position when
// the registrator is given one, so that a module whose simulations are registered from several
// source units answers them in the order it states, whatever order the linker runs the units'
// initialisers in; registrators without a stated position follow, in construction order.
#pragma once

#include <cstdint>

class TSimulationWindow;

class TSimulationRegistrator {
  public:
    // Allocates and constructs a new host window of the simulation, not yet created as a system
    // window; the caller owns it.
    using TCreator = TSimulationWindow* (*)();

    // Registers the simulation at the end of the registry.
    TSimulationRegistrator(TCreator creator, std::int16_t resId);
    // Registers the simulation at its stated position (0 first) among those with one.
    TSimulationRegistrator(TCreator creator, std::int16_t resId, int position);
    // Leaves the registry; the last one deletes the registry and its lock.
    ~TSimulationRegistrator();
    TSimulationRegistrator(const TSimulationRegistrator&) = delete;
    TSimulationRegistrator& operator=(const TSimulationRegistrator&) = delete;

    TCreator GetCreator() const { return creator; }
    std::int16_t GetResId() const { return resId; }
    int GetPosition() const { return position; }

    // No stated position.
    static constexpr int unstated = 0x7FFFFFFF;

  private:
    void Register();

    TCreator creator;
    std::int16_t resId;
    int position;
};
