// TOptRay: a light ray of an optical scheme: a thin line from its reference point along its
// vector, with an open arrow head at a fraction of the vector, and a show/hide control of the
// host under its id. Directions are set by a point the ray passes through or by two points.
#pragma once

#include "owl/color.h"
#include "scenekit/arrow_thin.h"
#include "scenekit/auto_obj.h"

class TOptRay : public TThinArrow, public TAutoObjBase {
  public:
    // headPos: the fraction of the vector at which the head stands (0.5 the middle); no head
    // when head is 0.
    TOptRay(TObj* parent, int id, const TPoint& origin, const TPoint& vector, TColor color,
            int head, double headPos, int headSize);

    using TThinArrow::GetId;
    using TThinArrow::GetModule;

    // Nothing while the control is off; else the line and the head, the rough rectangle
    // reported.
    void Show(TDC& dc) const override;

    // Points the ray at (x, y) of the parent's coordinates; the length stays.
    void GoThruThePoint(double x, double y);
    // The direction from point 1 to point 2; origin and length stay.
    void GoThruThePoints(double x1, double y1, double x2, double y2);

    // The point of the vector at which the head is drawn (products truncated toward zero).
    TPoint GetHeadPoint() const;
    double GetHeadPosition() const { return headPosition; }
    void SetHeadPosition(double pos) { headPosition = pos; }
    int HasHead() const { return headFlag; }
    void SetHead(int on) { headFlag = static_cast<short>(on ? 1 : 0); }

  private:
    double headPosition;
    short headFlag;
};
