// TInLineDND: drag and drop along a segment (in the coordinates of the dragged region's parent).
#pragma once

#include "scenekit/dnd.h"
#include "scenekit/mouse_rgn_in_line_mover.h"

class TInLineDND : public TDragAndDrop {
  public:
    // The trailing integer is not used.
    TInLineDND(TRgn* object, int id, const TPoint& first, const TPoint& second, int = 0);

    // Change one end, then put the object on the nearest point of the new segment (no report).
    void SetFirstPoint(const TPoint& p);
    void SetSecondPoint(const TPoint& p);

    const TInLineMover& GetMover() const { return mover; }

  private:
    TInLineMover mover;
};
