// The process clock.
#include "platform/clock.h"

#include "win/winbase.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

// The local static is set once, on the first call, even when threads race or another file's
// initialiser reads the clock before kLoadTime is built.
Steady::time_point ProcessStart() {
    static const Steady::time_point start = Steady::now();
    return start;
}
// Fixes the start at load time rather than at the first read.
const Steady::time_point kLoadTime = ProcessStart();

std::atomic<bool> g_testClock{false};
std::atomic<std::uint32_t> g_testNow{0};
std::atomic<std::uint32_t> g_autoStep{0};

}  // namespace

std::uint32_t NowMs() {
    if (g_testClock.load(std::memory_order_acquire)) {
        const std::uint32_t step = g_autoStep.load(std::memory_order_relaxed);
        if (step == 0) {
            return g_testNow.load(std::memory_order_relaxed);
        }
        // fetch_add returns the value before the step: a start of 100 and a step of 10 read as
        // 100, 110, 120, with no value shared between threads.
        return g_testNow.fetch_add(step, std::memory_order_relaxed);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - ProcessStart());
    // The cut to 32 bits wraps to 0 after 4294967296 ms, about 49.7 days, so compare times by
    // unsigned subtraction.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed.count()));
}

void UseTestClock(std::uint32_t startMs, std::uint32_t autoStepMs) {
    g_testNow.store(startMs, std::memory_order_relaxed);
    g_autoStep.store(autoStepMs, std::memory_order_relaxed);
    // Stored last with release, so a NowMs that sees the flag also sees the start and step.
    g_testClock.store(true, std::memory_order_release);
}

void AdvanceTestClock(std::uint32_t ms) {
    g_testNow.fetch_add(ms, std::memory_order_relaxed);
}

void UseRealClock() {
    g_testClock.store(false, std::memory_order_release);
}

bool IsTestClock() {
    return g_testClock.load(std::memory_order_acquire);
}

}  // namespace platform

DWORD GetTickCount() {
    return platform::NowMs();
}
DWORD GetCurrentTime() {
    return platform::NowMs();
}
