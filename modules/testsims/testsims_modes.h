// Modes and events of the test module.
#pragma once

#include "scenekit/event.h"
#include "scenekit/mode.h"
#include "testsims_record.h"

inline constexpr TMode modeChoose = TMode::FromBits(1u << 0);
inline constexpr TMode modeRun = TMode::FromBits(1u << 1);
inline constexpr TEvent evFieldStepped = TEvent::FromBits(1u << evFieldSteppedBit);
