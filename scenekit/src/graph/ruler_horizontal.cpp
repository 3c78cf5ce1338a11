#include "scenekit/ruler_horizontal.h"

#include "owl/dc.h"

TPoint THRuler::ValuePlace(int, TDashStyle style) const {
    const int len = GetDashLen(style);
    return IsDefaultSide() ? TPoint(0, len + 8) : TPoint(0, -len);
}

TSize THRuler::GetSize() const {
    return TSize(GetGraysLen(), 14);
}

TPoint THRuler::PointFromCoord(int coord) const {
    return TPoint(coord, 0);
}

void THRuler::DrawDash(TDC& dc, const TPoint& base, int, TDashStyle style) const {
    const int len = GetDashLen(style);
    dc.MoveTo(base);
    dc.LineTo(base + (IsDefaultSide() ? TPoint(0, len) : TPoint(0, -len)));
}

int THRuler::LabelSpan(TDC& dc, const std::string& text) const {
    constexpr int kLabelGap = 4;
    return dc.GetTextExtent(text.c_str(), int(text.size())).cx + kLabelGap;
}
