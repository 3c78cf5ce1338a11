// TInRectDND: drag and drop inside a rectangle (in the coordinates of the dragged region's
// parent).
#pragma once

#include "scenekit/dnd.h"
#include "scenekit/mouse_rgn_in_rect_mover.h"

class TInRectDND : public TDragAndDrop {
  public:
    TInRectDND(TRgn* object, int id, const TRect& rect);

    // Change the rectangle, then put the object on the nearest point inside it (no report).
    void SetRect(const TRect& r);

    const TInRectMover& GetMover() const { return mover; }

  private:
    TInRectMover mover;
};
