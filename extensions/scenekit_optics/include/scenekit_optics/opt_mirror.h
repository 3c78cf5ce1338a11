// TOptMirror: a spherical mirror through its reference point, drawn as a 3-pixel cyan arc
// between the heights -h and h. Its curvature is 1/R per pixel: R > 0 bends the rim to the
// left (the centre of curvature lies at (-R, 0)), 0 makes it flat.
#pragma once

#include <cstdint>

#include "scenekit/rgn.h"

class TOptMirror : public TRgn {
  public:
    TOptMirror(TObj* parent, int id, const TPoint& ref, double curvature, int halfHeight);

    void Show(TDC& dc) const override;
    // Inside the rough rectangle, left and top inclusive.
    bool Contains(const TPoint& point) const override;
    // From the rim to the vertex, widened by 3 (by 2 and 3 for a flat mirror).
    TRect GetRoughRect() const override;

    // The x of the surface at height y; a height beyond |R| counts as |R|.
    double GetCoordX(double y) const;
    void SetCurv(double c) { curvature = c; }
    // The curvature 1/r of a radius r; 0 for r = 0.
    void SetRadius(double r);

    double GetCurv() const { return curvature; }
    int GetHalfHeight() const { return h; }
    // The surface's x at the rim, rounded.
    int GetRimX() const;

  private:
    double curvature;
    std::int16_t h;
};
