// TBitMask: a set of 32 bits, the common ground of modes and events.
#pragma once

#include <cstdint>

class TBitMask {
  public:
    static constexpr int bitsPerMask = 32;

    // The empty set.
    constexpr TBitMask() = default;
    // The set with the single bit n; requires 0 <= n < bitsPerMask.
    explicit TBitMask(int n);

    // From a raw 16-bit value widened with its sign: -1 gives all 32 bits.
    static constexpr TBitMask FromValue(std::int16_t value) {
        return FromBits(std::uint32_t(std::int32_t(value)));
    }
    static constexpr TBitMask FromBits(std::uint32_t bits) {
        TBitMask m;
        m.bits = bits;
        return m;
    }

    constexpr std::uint32_t Bits() const { return bits; }
    constexpr bool IsEmpty() const { return bits == 0; }
    // True when the two sets share a bit.
    constexpr bool Meets(const TBitMask& other) const { return (bits & other.bits) != 0; }
    // Number of the lowest set bit; bitsPerMask for the empty set.
    int GetLeastNo() const;

    constexpr bool operator==(const TBitMask& other) const { return bits == other.bits; }
    constexpr bool operator!=(const TBitMask& other) const { return bits != other.bits; }

  protected:
    std::uint32_t bits = 0;
};
