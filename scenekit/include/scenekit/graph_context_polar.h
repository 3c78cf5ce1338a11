// TPolarGraphContext: the polar mapping: the argument is the angle in radians, counter-clockwise
// from the x axis with y upwards on the screen, the value the radius. Radius and angle are
// taken in single precision.
#pragma once

#include "scenekit/graph_context.h"

class TPolarGraphContext : public TGraphContextBase {
  public:
    // Precondition: the scale is not 0. Arguments read back from points lie in
    // [refAngle, refAngle + 2 pi).
    TPolarGraphContext(TObj* parent, const TPoint& origin, double pxPerRUnit, double refAngle);

    // PointFrom(val * pxPerRUnit, arg).
    TPoint GetPoint(const TGraphPosition& pos) const override;
    int GetX(const TGraphPosition& pos) const override;
    int GetY(const TGraphPosition& pos) const override;
    TGraphPosition GetPosition(const TPoint& p) const override;
    // Angle(p, refAngle).
    double GetArg(const TPoint& p) const override;
    // hypot(p.x, p.y) / pxPerRUnit.
    double GetVal(const TPoint& p) const override;
    // One pixel of arc at the position's radius, never more than 0.1 radian.
    double GetBestArgStep(const TGraphPosition& pos) const override;
    double GetBestValStep(const TGraphPosition& pos) const override;

    double GetPxPerRUnit() const { return pxPerRUnit; }
    double GetRefAngle() const { return refAngle; }

  private:
    double pxPerRUnit;
    double refAngle;
};
