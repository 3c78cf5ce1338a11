// TRectPNC: point and click inside a rectangle of the parent's coordinates (left and top
// inclusive, right and bottom exclusive).
#pragma once

#include "scenekit/mouse_rgn_in_rect_mover.h"
#include "scenekit/pnc.h"

class TRectPNC : public TPointAndClick {
  public:
    TRectPNC(TObj* parent, int id, const TPoint& hotPoint, const TRect& rect);

    // The rectangle's.
    bool Contains(const TPoint& point) const override;

    const TRect& GetRect() const { return mover.GetRect(); }

  private:
    TInRectMover mover;
};
