// Modes and events of the point-charge module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

inline constexpr TMode modeOneCharge = TMode::FromBits(0x001);
inline constexpr TMode modeTwoCharges = TMode::FromBits(0x002);
inline constexpr TMode modeForceLines = TMode::FromBits(0x004);
inline constexpr TMode modeEquipotentials = TMode::FromBits(0x008);
inline constexpr TMode modeFirstNegative = TMode::FromBits(0x010);
inline constexpr TMode modeSecondNegative = TMode::FromBits(0x020);
inline constexpr TMode modeFirstPositive = TMode::FromBits(0x040);
inline constexpr TMode modeSecondPositive = TMode::FromBits(0x080);
inline constexpr TMode modeSinglePositive = TMode::FromBits(0x100);
inline constexpr TMode modeSingleNegative = TMode::FromBits(0x200);

// The two line switches together.
inline constexpr TMode modeLines = modeForceLines | modeEquipotentials;

// Raised by the field view with a double while the probe is dragged.
inline constexpr TEvent evFieldStrength = TEvent::FromBits(1u << 1);
inline constexpr TEvent evPotential = TEvent::FromBits(1u << 2);
