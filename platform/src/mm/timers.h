// Internal access to the multimedia timer events.
#pragma once

#include <cstddef>

namespace platform::mm {

// Kills every multimedia timer event (test sessions end with none left).
void KillAllTimerEvents();
std::size_t TimerEventCount();

}  // namespace platform::mm
