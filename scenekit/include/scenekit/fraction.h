// TFraction: an exact ratio of two 16-bit integers, the pixels per position of a ruler.
#pragma once

#include <cstdint>

class TFraction {
  public:
    // Both fields are stored (as 16-bit values) before the precondition "lower" is checked.
    TFraction(int upper, int lower);

    std::int16_t upper;  // numerator
    std::int16_t lower;  // denominator, not 0
};

// Pixels from positions: (n * upper) / lower in 32 bits, truncated toward zero, of which the low
// 16 bits are returned. n is taken as a 16-bit value. A zero denominator gives 0.
int operator*(int n, const TFraction& f);
// Positions from pixels: n * lower / upper rounded to the nearest integer, halves upward
// (floor(x + 0.5)). n is taken as a 16-bit value. A zero numerator gives 0.
int operator/(int n, const TFraction& f);
