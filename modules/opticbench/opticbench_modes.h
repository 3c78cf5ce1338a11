// Events of the two-lens bench.
#pragma once

#include "scenekit/event.h"

// Raised by the bench area with its new TOpticbenchValues::TValues.
inline constexpr TEvent evValues = TEvent::FromBits(0x10);
