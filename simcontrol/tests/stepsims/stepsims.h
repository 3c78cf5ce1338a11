// The extra exports of the step-counting test module, read by the tests through the loader.
#pragma once

#include "hostlink/simulation_exports.h"

// DoStep calls of the window, and the sum of the step values they passed (-1: not one of ours).
LAB_SIMULATION_EXPORT int STEPSIMS_STEPCOUNT(const TSimulationWindow* window);
LAB_SIMULATION_EXPORT int STEPSIMS_STEPSUM(const TSimulationWindow* window);
// OnRun calls of the window.
LAB_SIMULATION_EXPORT int STEPSIMS_RUNCHANGES(const TSimulationWindow* window);
// Windows of the module alive now.
LAB_SIMULATION_EXPORT int STEPSIMS_ALIVE();

namespace stepsims {
using TWindowQuery = int (*)(const TSimulationWindow*);
using TCount = int (*)();
}  // namespace stepsims
