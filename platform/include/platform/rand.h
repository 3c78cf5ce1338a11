// The system's random numbers: the classic 15-bit linear congruential generator, seeded with 1.
// The C library's rand and srand are replaced by the same generator. Thread safe.
#pragma once

#define LAB_RAND_MAX 32767

namespace platform {

// 0..LAB_RAND_MAX.
int Rand();
void SRand(unsigned seed);

}  // namespace platform
