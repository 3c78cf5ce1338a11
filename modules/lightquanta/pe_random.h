// TPERandom: the pseudo-random numbers of one photocell, 0 .. 32767 (a linear congruential
// generator), so that each window's electrons follow from its own seed alone.
#pragma once

#include <cstdint>

class TPERandom {
  public:
    explicit TPERandom(std::uint32_t seed = 1) : state(seed) {}

    int Next() {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) & 0x7FFF);
    }

  private:
    std::uint32_t state;
};
