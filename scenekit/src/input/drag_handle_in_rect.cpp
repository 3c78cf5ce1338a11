#include "scenekit/drag_handle_in_rect.h"

TInRectDH::TInRectDH(TObj* parent, int id, const TPoint& position, const TRect& rect, int size)
    : TDraggableHandle(parent, id, position, mover, size), mover(rect) {}

void TInRectDH::SetRect(const TRect& r) {
    mover.SetRect(r);
    MoveSelfTo(refPoint);
}
