// TRRuler: the round ruler of a dial.
#pragma once

#include <cstdint>

#include "scenekit/ruler.h"

// A dial: coordinates are angles in degrees, clockwise from upward, on a circle of the radius
// around the origin point; dashes point outward (inward with the side rule false).
class TRRuler : public TRuler {
  public:
    TRRuler(double _min, double _max, double _step, const TFraction& pixelsPerPos, unsigned flags,
            int _radius = 0)
        : TRuler(_min, _max, _step, pixelsPerPos, flags),
          radius(static_cast<std::int16_t>(_radius)) {}

    void SetRadius(int r) { radius = static_cast<std::int16_t>(r); }
    int GetRadius() const { return radius; }

    TPoint ValuePlace(int coord, TDashStyle style) const override;
    TPoint PointFromCoord(int coord) const override;
    void DrawDash(TDC& dc, const TPoint& base, int coord, TDashStyle style) const override;

  private:
    std::int16_t radius;
};
