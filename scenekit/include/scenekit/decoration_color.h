// Marks of one colour: the base that keeps the colour, a diagonal cross and an eight-ray
// asterisk, both centred on their reference point.
#pragma once

#include <cstdint>

#include "owl/color.h"
#include "scenekit/rgn_decoration.h"

class TColorDecorationBase : public TRgnDecoration {
  public:
    TColorDecorationBase(TObj* parent, const TPoint& ref, TColor color)
        : TRgnDecoration(parent, ref), color(color) {}

    TColor GetColor() const { return color; }
    void SetColor(TColor c) { color = c; }
    // TColor payload; stores the colour.
    void RfSetColor(const TEvInfoBase* info);

  protected:
    TColor color;
};

class TCrossDecoration : public TColorDecorationBase {
  public:
    TCrossDecoration(TObj* parent, const TPoint& ref, TColor color)
        : TColorDecorationBase(parent, ref, color) {}

    // DrawCross with a 1-pixel solid pen of the colour; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // (-d, -d, d + 1, d + 1) for half-size d.
    TRect GetRoughRect() const override;

    unsigned GetD() const { return d; }
    void SetD(unsigned halfSize) { d = std::uint16_t(halfSize); }
    // unsigned int payload; stores the half-size.
    void RfSetD(const TEvInfoBase* info);

  private:
    std::uint16_t d = 2;
};

class TAsteriskDecoration : public TColorDecorationBase {
  public:
    TAsteriskDecoration(TObj* parent, const TPoint& ref, TColor color)
        : TColorDecorationBase(parent, ref, color) {}

    // DrawAsterisk in the colour; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // (-4, -4, 5, 5).
    TRect GetRoughRect() const override { return TRect(-4, -4, 5, 5); }
};
