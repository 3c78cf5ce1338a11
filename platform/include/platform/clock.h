// The process clock behind GetTickCount, GetCurrentTime and timeGetTime: real milliseconds since
// the process started, or a test clock. All functions are thread safe.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds; wraps around after 2^32.
std::uint32_t NowMs();

// Switches to the test clock, starting at startMs. With autoStepMs > 0 every read advances the
// clock by that amount after returning its value, so that busy-waits on the clock end.
void UseTestClock(std::uint32_t startMs, std::uint32_t autoStepMs = 0);
// Advances the test clock (no effect on the real clock).
void AdvanceTestClock(std::uint32_t ms);
void UseRealClock();
bool IsTestClock();

}  // namespace platform
