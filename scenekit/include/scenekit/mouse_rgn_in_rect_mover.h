// TInRectMover: allows the points of a rectangle (left and top inclusive, right and bottom
// exclusive); a point outside goes to the nearest point inside.
#pragma once

#include "scenekit/mouse_rgn.h"

class TInRectMover : public TMouseOperatingRgn::TPointConvertor {
  public:
    explicit TInRectMover(const TRect& _rect) : rect(_rect) {}

    // x left of the rectangle becomes left, x at or beyond right becomes right - 1; y alike.
    TPoint GetNearestPoint(const TPoint& point) const override;

    const TRect& GetRect() const { return rect; }
    void SetRect(const TRect& r) { rect = r; }

  private:
    TRect rect;
};
