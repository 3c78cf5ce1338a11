// TEvent: the set of events an object reports. The library defines evSet and evChoice; modules
// add bits of their own.
#pragma once

#include "scenekit/bit_mask.h"

class TEvent : public TBitMask {
  public:
    constexpr TEvent() = default;
    // The event with bit n; requires 0 <= n < bitsPerMask.
    explicit TEvent(int n) : TBitMask(n) {}
    constexpr explicit TEvent(const TBitMask& mask) : TBitMask(mask) {}

    static constexpr TEvent FromValue(std::int16_t value) {
        return TEvent(TBitMask::FromValue(value));
    }
    static constexpr TEvent FromBits(std::uint32_t bits) {
        return TEvent(TBitMask::FromBits(bits));
    }

    constexpr TEvent operator|(const TEvent& e) const { return FromBits(bits | e.bits); }
    constexpr TEvent operator&(const TEvent& e) const { return FromBits(bits & e.bits); }
    constexpr TEvent& operator|=(const TEvent& e) {
        bits |= e.bits;
        return *this;
    }
    constexpr TEvent& operator&=(const TEvent& e) {
        bits &= e.bits;
        return *this;
    }

    static const TEvent evSet;      // bit 0: a value was set (final)
    static const TEvent evChoice;   // bit 1: a value is being chosen (interim, while dragging)
    static const TEvent evDefault;  // all bits
    static const TEvent evNothing;  // no bit
};

inline constexpr TEvent TEvent::evSet = TEvent::FromBits(1);
inline constexpr TEvent TEvent::evChoice = TEvent::FromBits(2);
inline constexpr TEvent TEvent::evDefault = TEvent::FromValue(-1);
inline constexpr TEvent TEvent::evNothing = TEvent::FromBits(0);
