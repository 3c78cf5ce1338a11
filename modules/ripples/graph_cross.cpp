#include "graph_cross.h"

#include "scenekit/savers.h"

namespace {
constexpr int lineWidth = 3;
constexpr int arm = 4;
}  // namespace

TGraphCross::TGraphCross(TObj* parent, const TPoint& at)
    : TRgnDecoration(parent, at), pen(TColor(255, 0, 0), lineWidth, PS_SOLID) {}

TGraphCross::~TGraphCross() = default;

void TGraphCross::Show(TDC& dc) const {
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(-arm, 0);
    dc.LineTo(arm, 0);
    dc.MoveTo(0, -arm);
    dc.LineTo(0, arm);
}
