// Modes of the light clock module.
#pragma once

#include "scenekit/mode.h"

inline constexpr TMode modeRun = TMode::FromBits(16);   // the flashes travel, the clock moves
inline constexpr TMode modeStop = TMode::FromBits(32);  // paused
inline constexpr TMode modeInit = TMode::FromBits(64);  // gamma is chosen; explanatory picture
