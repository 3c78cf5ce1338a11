// Modes of the wave module: each simulation numbers its own, one medium bit joined with running
// or choosing.
#pragma once

#include "scenekit/mode.h"

namespace ripples1 {
inline constexpr TMode modeRunning = TMode::FromBits(0x01);
inline constexpr TMode modeChoosing = TMode::FromBits(0x02);
inline constexpr TMode modeRope = TMode::FromBits(0x04);
inline constexpr TMode modeGas = TMode::FromBits(0x08);
inline constexpr TMode modeWater = TMode::FromBits(0x10);
}  // namespace ripples1

namespace ripples2 {
inline constexpr TMode modeRunning = TMode::FromBits(0x01);
inline constexpr TMode modeChoosing = TMode::FromBits(0x02);
inline constexpr TMode modeRopeSpeed = TMode::FromBits(0x04);
inline constexpr TMode modeSolidSpeed = TMode::FromBits(0x08);
inline constexpr TMode modeGasSpeed = TMode::FromBits(0x10);
}  // namespace ripples2
