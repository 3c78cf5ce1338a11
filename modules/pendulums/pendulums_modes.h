// Modes and events of the oscillation module. A host's mode is always its kind bit OR one
// process bit; the objects both simulations share tell them apart by the kind bit.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

// Process bits.
inline constexpr TMode modeRun = TMode::FromBits(1u << 1);
inline constexpr TMode modeStop = TMode::FromBits(1u << 2);
inline constexpr TMode modeInit = TMode::FromBits(1u << 3);
// Kind bits.
inline constexpr TMode modePendulum = TMode::FromBits(1u << 4);
inline constexpr TMode modeSpring = TMode::FromBits(1u << 5);

// Raised by the graph: the energies (TOscBarChart::TState), the read-out's values
// (TOscValues::TState), the pictures' state (TPendulumsState); the values for the host's own
// copy are stored, never raised.
inline constexpr TEvent evEnergies = TEvent::FromBits(1u << 4);
inline constexpr TEvent evValues = TEvent::FromBits(1u << 5);
inline constexpr TEvent evState = TEvent::FromBits(1u << 6);
inline constexpr TEvent evHostValues = TEvent::FromBits(1u << 7);
