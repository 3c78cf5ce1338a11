#include "scenekit/mouse_rgn_in_rect_mover.h"

TPoint TInRectMover::GetNearestPoint(const TPoint& point) const {
    if (rect.Contains(point)) {
        return point;
    }
    TPoint p = point;
    if (p.x < rect.left) {
        p.x = rect.left;
    } else if (p.x >= rect.right) {
        p.x = rect.right - 1;
    }
    if (p.y < rect.top) {
        p.y = rect.top;
    } else if (p.y >= rect.bottom) {
        p.y = rect.bottom - 1;
    }
    return p;
}
