// THRuler: the horizontal ruler.
#pragma once

#include "scenekit/ruler.h"

// Dashes downward and labels below them (or upward and above with the side rule false).
class THRuler : public TRuler {
  public:
    THRuler(double _min, double _max, double _step, const TFraction& pixelsPerPos, unsigned flags)
        : TRuler(_min, _max, _step, pixelsPerPos, flags) {}
    THRuler(double _origin, double _step, const TRange<int>& _positions,
            const TFraction& pixelsPerPos, unsigned flags)
        : TRuler(_origin, _step, _positions, pixelsPerPos, flags) {}

    TPoint ValuePlace(int coord, TDashStyle style) const override;
    TSize GetSize() const override;
    TPoint PointFromCoord(int coord) const override;
    void DrawDash(TDC& dc, const TPoint& base, int coord, TDashStyle style) const override;
    // The label's width and a gap of 4 pixels.
    int LabelSpan(TDC& dc, const std::string& text) const override;
};
