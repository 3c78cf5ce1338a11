// TRange: a closed pair of bounds. Nothing keeps lower <= upper; an inverted range is a value
// like any other. The bounds of TRange<int> are 16-bit: wider values wrap to 16 bits.
#pragma once

#include <cstdint>

template <class T>
struct TRangeBound {
    using type = T;
};
template <>
struct TRangeBound<int> {
    using type = std::int16_t;
};

template <class T>
class TRange {
  public:
    using TBound = typename TRangeBound<T>::type;

    constexpr TRange() = default;
    // Stored as given, not reordered.
    constexpr TRange(T lower, T upper)
        : lowerBound(static_cast<TBound>(lower)), upperBound(static_cast<TBound>(upper)) {}

    constexpr T Lower() const { return lowerBound; }
    constexpr T Upper() const { return upperBound; }
    constexpr void SetLower(T v) { lowerBound = static_cast<TBound>(v); }
    constexpr void SetUpper(T v) { upperBound = static_cast<TBound>(v); }

    // Negative for an inverted range.
    constexpr T Width() const { return T(upperBound) - T(lowerBound); }
    constexpr bool IsEmpty() const { return !(lowerBound < upperBound); }
    // Both bounds moved by d.
    constexpr TRange Shift(T d) const { return TRange(T(lowerBound) + d, T(upperBound) + d); }
    // The upper bound is tested first, so an inverted range gives its upper bound for values
    // above it and its lower bound for the rest of the values below the lower bound.
    constexpr T Clamp(T v) const {
        if (v > T(upperBound)) {
            return upperBound;
        }
        if (v < T(lowerBound)) {
            return lowerBound;
        }
        return v;
    }

    friend constexpr bool operator==(const TRange&, const TRange&) = default;

  private:
    TBound lowerBound{};
    TBound upperBound{};
};
