#include "scenekit/graph_context_polar.h"

#include <algorithm>
#include <cmath>

#include "classlib/checks.h"
#include "scenekit/geometry.h"

TPolarGraphContext::TPolarGraphContext(TObj* parent, const TPoint& origin, double _pxPerRUnit,
                                       double _refAngle)
    : TGraphContextBase(parent, origin), pxPerRUnit(_pxPerRUnit), refAngle(_refAngle) {
    PRECONDITION(_pxPerRUnit != 0, "_pxPerRUnit != 0");
}

TPoint TPolarGraphContext::GetPoint(const TGraphPosition& pos) const {
    return PointFrom(float(pos.val * pxPerRUnit), float(pos.arg));
}

// The coordinates of GetPoint, so that the three never disagree on a half pixel.
int TPolarGraphContext::GetX(const TGraphPosition& pos) const {
    return GetPoint(pos).x;
}

int TPolarGraphContext::GetY(const TGraphPosition& pos) const {
    return GetPoint(pos).y;
}

TGraphPosition TPolarGraphContext::GetPosition(const TPoint& p) const {
    return TGraphPosition{GetArg(p), GetVal(p)};
}

double TPolarGraphContext::GetArg(const TPoint& p) const {
    return Angle(p, refAngle);
}

double TPolarGraphContext::GetVal(const TPoint& p) const {
    return std::hypot(double(p.x), double(p.y)) / pxPerRUnit;
}

double TPolarGraphContext::GetBestArgStep(const TGraphPosition& pos) const {
    return 1 / std::max(pos.val * pxPerRUnit, 10.0);
}

double TPolarGraphContext::GetBestValStep(const TGraphPosition&) const {
    return 1 / pxPerRUnit;
}
