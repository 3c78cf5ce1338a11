// TGasArea: a gas column in a closed channel behind a piston; the density wave is a shade of
// green, lighter where the gas is displaced forward.
#pragma once

#include "owl/color.h"
#include "piston_area.h"

class TGasArea : public TPistonArea {
  public:
    TGasArea(TObj* parent, int id, const TRect& rect, int pulse);
    ~TGasArea() override;

    void ShowAtRest(TDC& dc) const override;
    void PaintStripColumn(TDC& dc, int i, double y) const override;
    // Both walls.
    void ShowFixedParts(TDC& dc) const override;

    // The shade of a column displaced by y [m]: (d, 255, d) for d = Round(300 y) > 0, else
    // (0, 255 + d, 0), d bounded to the colour range.
    static TColor Shade(double y);
};
