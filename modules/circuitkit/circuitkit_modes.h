// Modes and events of the circuit constructor.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

// What the selected element lets the user adjust: nothing, the resistance or the EMF.
inline constexpr TMode modeNoValue = TMode::FromBits(0x02);
inline constexpr TMode modeResistance = TMode::FromBits(0x04);
inline constexpr TMode modeEmf = TMode::FromBits(0x08);

// Raised by the grid with the selected resistor's resistance or battery's EMF (a double).
inline constexpr TEvent evShowResistance = TEvent::FromBits(0x10);
inline constexpr TEvent evShowEmf = TEvent::FromBits(0x20);
