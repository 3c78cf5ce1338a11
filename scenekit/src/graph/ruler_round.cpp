#include "scenekit/ruler_round.h"

#include <cmath>
#include <numbers>

#include "owl/dc.h"
#include "scenekit/draw_helpers.h"

namespace {
double Radians(int degrees) {
    return degrees * std::numbers::pi / 180;
}
}  // namespace

TPoint TRRuler::ValuePlace(int coord, TDashStyle style) const {
    const int len = GetDashLen(style);
    const double d = IsDefaultSide() ? len + 8 : -(len + 8);
    const double t = Radians(coord);
    return TPoint(Round(d * std::sin(t)), 3 - Round(d * std::cos(t)));
}

TPoint TRRuler::PointFromCoord(int coord) const {
    const double t = Radians(coord);
    return TPoint(Round(radius * std::sin(t)), -Round(radius * std::cos(t)));
}

void TRRuler::DrawDash(TDC& dc, const TPoint& base, int coord, TDashStyle style) const {
    const int len = GetDashLen(style);
    const double d = IsDefaultSide() ? len : -len;
    const double t = Radians(coord);
    dc.MoveTo(base);
    dc.LineTo(base + TPoint(Round(d * std::sin(t)), -Round(d * std::cos(t))));
}
