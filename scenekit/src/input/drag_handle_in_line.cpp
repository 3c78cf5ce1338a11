#include "scenekit/drag_handle_in_line.h"

TInLineDH::TInLineDH(TObj* parent, int id, const TPoint& position, const TPoint& first,
                     const TPoint& second, int size)
    : TDraggableHandle(parent, id, position, mover, size), mover(first, second) {}

void TInLineDH::SetFirstPoint(const TPoint& p) {
    mover.SetFirstPoint(p);
    MoveSelfTo(refPoint);
}

void TInLineDH::SetSecondPoint(const TPoint& p) {
    mover.SetSecondPoint(p);
    MoveSelfTo(refPoint);
}
