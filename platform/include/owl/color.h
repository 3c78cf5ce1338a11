// A colour value over COLORREF (red in the low byte).
#pragma once

#include "win/windef.h"

class TColor {
  public:
    constexpr TColor() : value_(0) {}
    constexpr TColor(COLORREF value) : value_(value) {}
    constexpr TColor(int r, int g, int b)
        : value_(RGB(static_cast<BYTE>(r), static_cast<BYTE>(g), static_cast<BYTE>(b))) {}

    constexpr BYTE Red() const { return GetRValue(value_); }
    constexpr BYTE Green() const { return GetGValue(value_); }
    constexpr BYTE Blue() const { return GetBValue(value_); }
    constexpr COLORREF GetValue() const { return value_; }
    constexpr operator COLORREF() const { return value_; }

    constexpr bool operator==(const TColor& c) const { return value_ == c.value_; }
    constexpr bool operator!=(const TColor& c) const { return value_ != c.value_; }

    // Stock colours; the bright ones carry the Lt prefix, as Red() and friends are accessors.
    static const TColor Black;
    static const TColor LtGray;
    static const TColor Gray;
    static const TColor LtRed;
    static const TColor LtGreen;
    static const TColor LtYellow;
    static const TColor LtBlue;
    static const TColor LtMagenta;
    static const TColor LtCyan;
    static const TColor White;

  private:
    COLORREF value_;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::LtRed{255, 0, 0};
inline constexpr TColor TColor::LtGreen{0, 255, 0};
inline constexpr TColor TColor::LtYellow{255, 255, 0};
inline constexpr TColor TColor::LtBlue{0, 0, 255};
inline constexpr TColor TColor::LtMagenta{255, 0, 255};
inline constexpr TColor TColor::LtCyan{0, 255, 255};
inline constexpr TColor TColor::White{255, 255, 255};
