// The system's random number generator; also stands in for the C library's rand and srand.
#include "platform/rand.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

std::atomic<std::uint32_t> g_state{1};

constexpr std::uint32_t Next(std::uint32_t s) {
    return s * 1103515245u + 12345u;
}

}  // namespace

int Rand() {
    std::uint32_t old = g_state.load(std::memory_order_relaxed);
    std::uint32_t next;
    do {
        next = Next(old);
    } while (!g_state.compare_exchange_weak(old, next, std::memory_order_relaxed));
    return static_cast<int>((next >> 16) & 0x7FFF);
}

void SRand(unsigned seed) {
    g_state.store(seed, std::memory_order_relaxed);
}

}  // namespace platform

// Defined in the shared library, these take precedence over the C library's symbols for every
// program and module linked with it.
extern "C" int rand(void) noexcept {
    return platform::Rand();
}
extern "C" void srand(unsigned seed) noexcept {
    platform::SRand(seed);
}
