#include "scenekit/ruler_vertical.h"

#include "owl/dc.h"

TPoint TVRuler::ValuePlace(int, TDashStyle style) const {
    const int len = GetDashLen(style);
    return IsDefaultSide() ? TPoint(-len - 1, 0) : TPoint(len + 1, 0);
}

TSize TVRuler::GetSize() const {
    return TSize(0, GetGraysLen());
}

TPoint TVRuler::PointFromCoord(int coord) const {
    return TPoint(0, coord);
}

unsigned TVRuler::GetTextAlign() const {
    return TA_BASELINE | (IsDefaultSide() ? TA_RIGHT : TA_LEFT);
}

void TVRuler::DrawDash(TDC& dc, const TPoint& base, int, TDashStyle style) const {
    const int len = GetDashLen(style);
    dc.MoveTo(base);
    dc.LineTo(base + (IsDefaultSide() ? TPoint(-len, 0) : TPoint(len, 0)));
}
