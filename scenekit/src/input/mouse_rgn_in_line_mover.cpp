#include "scenekit/mouse_rgn_in_line_mover.h"

#include "scenekit/geometry.h"

TPoint TInLineMover::GetNearestPoint(const TPoint& point) const {
    return ::GetNearestPoint(point, first, second);
}
