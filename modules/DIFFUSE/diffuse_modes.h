// Modes and events of the diffusion module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"

// The gas moves and is counted; the start button and the band are greyed.
inline constexpr TMode modeRun = TMode::FromBits(0x02);
// The gas is hidden; the tube's width may be changed; the stop button is greyed.
inline constexpr TMode modeStop = TMode::FromBits(0x04);

// Raised by the vessel. On a stop the chart and the time read-out reset; a count of kind 1 in
// the left half or of kind 2 in the right half that changed, and the step count after every
// step, carry an int; a width picked with the mouse on the partition carries a double.
inline constexpr TEvent evResetChart = TEvent::FromBits(0x01);
inline constexpr TEvent evN1 = TEvent::FromBits(0x02);
inline constexpr TEvent evN2 = TEvent::FromBits(0x04);
inline constexpr TEvent evTubeWidth = TEvent::FromBits(0x08);
inline constexpr TEvent evTime = TEvent::FromBits(0x10);
inline constexpr TEvent evResetTime = TEvent::FromBits(0x20);
