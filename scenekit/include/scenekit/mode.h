// TMode: the set of modes (states) of a simulation. Each module gives its modes bit numbers of
// its own; the library defines the empty and the full set.
#pragma once

#include "scenekit/bit_mask.h"

class TMode : public TBitMask {
  public:
    constexpr TMode() = default;
    // The mode with bit n; requires 0 <= n < bitsPerMask.
    explicit TMode(int n) : TBitMask(n) {}
    constexpr explicit TMode(const TBitMask& mask) : TBitMask(mask) {}

    static constexpr TMode FromValue(std::int16_t value) {
        return TMode(TBitMask::FromValue(value));
    }
    static constexpr TMode FromBits(std::uint32_t bits) { return TMode(TBitMask::FromBits(bits)); }

    constexpr TMode operator|(const TMode& m) const { return FromBits(bits | m.bits); }
    constexpr TMode operator&(const TMode& m) const { return FromBits(bits & m.bits); }
    constexpr TMode& operator|=(const TMode& m) {
        bits |= m.bits;
        return *this;
    }
    constexpr TMode& operator&=(const TMode& m) {
        bits &= m.bits;
        return *this;
    }

    static const TMode modeNothing;
    static const TMode modeAll;
};

inline constexpr TMode TMode::modeNothing = TMode::FromBits(0);
inline constexpr TMode TMode::modeAll = TMode::FromValue(-1);
