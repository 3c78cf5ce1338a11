/*
 * Holds the probe to its allowed area, which the constructor cuts from the view's rectangle and
 * the convertor consults for every point.
 */
#include "electric_pnc.h"

namespace {

constexpr int edge = 2;

}  // namespace

TPoint TElePointCnvt::GetNearestPoint(const TPoint& point) const {
    // Without a probe last stays untouched.
    if (!probe) {
        return point;
    }
    last = probe->GetArea().Nearest(point, last);
    return last;
}

TElectricPNC::TElectricPNC(TObj* view, int id, const TRect& viewRect,
                           const TElePointCnvt& convertor)
    : TPointAndClick(view, id, TPoint(10, 10), convertor) {
    area.allowed = TRect(viewRect.left + edge, viewRect.top + edge, viewRect.right - edge,
                         viewRect.bottom - edge);
}
