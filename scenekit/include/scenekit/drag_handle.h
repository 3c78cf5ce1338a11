// TDraggableHandle: a small square region that the user drags itself. The dragging is done by
// its THandle, a drag-and-drop child created with the same id and convertor: reports and events
// come from the THandle under the handle's id, with the handle's position in its parent's
// coordinates. The handle draws nothing; modules derive from it to draw.
#pragma once

#include "scenekit/dnd.h"
#include "scenekit/rect_rgn.h"

class TDraggableHandle : public TRectRgn {
  public:
    // Drags its owner, the handle; the owner decides where it may go and how it moves.
    class THandle : public TDragAndDrop {
      public:
        THandle(TDraggableHandle* owner, int id, const TPointConvertor& convertor);

        // The owner's CanDragInto.
        bool CanDragInto(const TPoint& point) const override;
        // The owner's MoveSelfTo.
        void MoveObjectTo(const TPoint& point) override;

        TDraggableHandle* GetOwner() const { return owner; }

      private:
        TDraggableHandle* owner;
    };

    // At position with the rectangle (-(s - 1) / 2, -(s - 1) / 2, (s - 1) / 2, (s - 1) / 2)
    // around it (s the size); the first form allows every point.
    TDraggableHandle(TObj* parent, int id, const TPoint& position, int size);
    TDraggableHandle(TObj* parent, int id, const TPoint& position,
                     const TMouseOperatingRgn::TPointConvertor& convertor, int size);

    void Show(TDC& dc) const override;

    // ---- Virtual operations added, in slot order -----------------------------------------
    // Moves the handle to the convertor's nearest point of point.
    virtual void MoveSelfTo(const TPoint& point);
    // The THandle's: moves (through the convertor) and raises the event (none for evNothing).
    virtual void SetPosition(const TPoint& point, TEvent event);
    // Whether a drag may take the handle to the point; always here.
    virtual bool CanDragInto(const TPoint& point) const;

    // The THandle's.
    void RfSetPosition(const TEvInfoBase* info);

    THandle* GetHandle() const { return handle; }

  protected:
    THandle* handle;  // a child of the handle, owned by the tree
};
