/*
 * Makes a mask from one bit number and finds the lowest bit set in a mask.
 */
#include "scenekit/bit_mask.h"

#include <bit>

#include "classlib/checks.h"

TBitMask::TBitMask(int _n) {
    PRECONDITION(0 <= _n && _n < bitsPerMask, "0 <= _n && _n < bitsPerMask");
    bits = std::uint32_t(1) << _n;
}

// With no bit set the result is the width of the type, not a bit number.
int TBitMask::GetLeastNo() const {
    return std::countr_zero(bits);
}
