#include "scenekit/dnd_in_line.h"

TInLineDND::TInLineDND(TRgn* object, int id, const TPoint& first, const TPoint& second, int)
    : TDragAndDrop(object, id, mover), mover(first, second) {}

void TInLineDND::SetFirstPoint(const TPoint& p) {
    mover.SetFirstPoint(p);
    MoveObjectTo(GetPosition());
}

void TInLineDND::SetSecondPoint(const TPoint& p) {
    mover.SetSecondPoint(p);
    MoveObjectTo(GetPosition());
}
