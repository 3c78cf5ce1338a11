// TRectRgn: a region that is a rectangle (left and top inclusive, right and bottom exclusive).
#pragma once

#include "scenekit/rgn.h"

class TRectRgn : public TRgn {
  public:
    // Keeps the rectangle as given, relative to the reference point.
    TRectRgn(TObj* parent, int id, const TPoint& refPoint, const TRect& rect);
    // The reference point is the rectangle's top-left corner; the rectangle starts at (0, 0).
    TRectRgn(TObj* parent, int id, const TRect& rect);

    bool Contains(const TPoint& point) const override { return rect.Contains(point); }
    TRect GetRoughRect() const override { return rect; }

    const TRect& GetRect() const { return rect; }
    void SetRect(const TRect& r) { rect = r; }

  protected:
    TRect rect;
};
