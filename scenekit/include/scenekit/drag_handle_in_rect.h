// TInRectDH: a draggable handle that moves only inside a rectangle (parent coordinates).
#pragma once

#include "scenekit/drag_handle.h"
#include "scenekit/mouse_rgn_in_rect_mover.h"

class TInRectDH : public TDraggableHandle {
  public:
    TInRectDH(TObj* parent, int id, const TPoint& position, const TRect& rect, int size);

    // Change the rectangle, then put the handle on the nearest point inside it (no report).
    void SetRect(const TRect& r);

    const TInRectMover& GetMover() const { return mover; }

  private:
    TInRectMover mover;
};
