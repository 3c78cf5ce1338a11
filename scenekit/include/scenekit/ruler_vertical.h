// TVRuler: the vertical ruler.
#pragma once

#include "scenekit/ruler.h"

// Dashes to the left with labels ending left of them (or to the right with the side rule false).
class TVRuler : public TRuler {
  public:
    TVRuler(double _min, double _max, double _step, const TFraction& pixelsPerPos, unsigned flags)
        : TRuler(_min, _max, _step, pixelsPerPos, flags) {}
    TVRuler(double _origin, double _step, const TRange<int>& _positions,
            const TFraction& pixelsPerPos, unsigned flags)
        : TRuler(_origin, _step, _positions, pixelsPerPos, flags) {}

    TPoint ValuePlace(int coord, TDashStyle style) const override;
    TSize GetSize() const override;
    TPoint PointFromCoord(int coord) const override;
    unsigned GetTextAlign() const override;
    void DrawDash(TDC& dc, const TPoint& base, int coord, TDashStyle style) const override;
};
