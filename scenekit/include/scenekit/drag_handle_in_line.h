// TInLineDH: a draggable handle that moves only along a segment (parent coordinates).
#pragma once

#include "scenekit/drag_handle.h"
#include "scenekit/mouse_rgn_in_line_mover.h"

class TInLineDH : public TDraggableHandle {
  public:
    TInLineDH(TObj* parent, int id, const TPoint& position, const TPoint& first,
              const TPoint& second, int size);

    // Change one end, then put the handle on the nearest point of the new segment (no report).
    void SetFirstPoint(const TPoint& p);
    void SetSecondPoint(const TPoint& p);

    const TInLineMover& GetMover() const { return mover; }

  private:
    TInLineMover mover;
};
