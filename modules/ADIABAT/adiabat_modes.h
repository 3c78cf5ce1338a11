// Modes and events of the adiabatic process module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

// Choosing parameters: the gas hidden, the piston at rest at its start, the thermometer usable.
inline constexpr TMode modeSetup = TMode::FromBits(1);
// The piston moving down, then up.
inline constexpr TMode modeCompress = TMode::FromBits(2);
inline constexpr TMode modeExpand = TMode::FromBits(4);
// The piston at rest, the gas moving (at opening and after stop).
inline constexpr TMode modePause = TMode::FromBits(8);

// Raised by the diagram with the energy chart's state.
inline constexpr TEvent evChartState = TEvent::FromBits(16);
// Raised by the container after each piston step.
inline constexpr TEvent evGasStep = TEvent::FromBits(32);
// Raised by the container after the initial temperature changed.
inline constexpr TEvent evTemperature = TEvent::FromBits(128);
