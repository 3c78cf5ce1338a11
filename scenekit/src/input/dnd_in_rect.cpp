#include "scenekit/dnd_in_rect.h"

TInRectDND::TInRectDND(TRgn* object, int id, const TRect& rect)
    : TDragAndDrop(object, id, mover), mover(rect) {}

void TInRectDND::SetRect(const TRect& r) {
    mover.SetRect(r);
    MoveObjectTo(GetPosition());
}
