// Modes and events of the carts module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

// Parameters are chosen, the carts stand at their start positions.
inline constexpr TMode modeInit = TMode::FromBits(1u << 1);
// The carts move.
inline constexpr TMode modeRun = TMode::FromBits(1u << 2);
// The motion is paused.
inline constexpr TMode modeStop = TMode::FromBits(1u << 3);

// Raised by the scene with TCartValues::TState of a cart after a velocity change in a step and
// after a reset.
inline constexpr TEvent evCart1Values = TEvent::FromBits(1u << 4);
inline constexpr TEvent evCart2Values = TEvent::FromBits(1u << 5);
// Raised by a cart with its state after a change of its parameters.
inline constexpr TEvent evCartChanged = TEvent::FromBits(1u << 6);
