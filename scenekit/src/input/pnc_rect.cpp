#include "scenekit/pnc_rect.h"

TRectPNC::TRectPNC(TObj* parent, int id, const TPoint& hotPoint, const TRect& rect)
    : TPointAndClick(parent, id, hotPoint, mover), mover(rect) {}

bool TRectPNC::Contains(const TPoint& point) const {
    return mover.GetRect().Contains(point);
}
