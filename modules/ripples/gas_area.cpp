#include "gas_area.h"

#include <algorithm>

#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"

namespace {
// Shade steps per metre of displacement.
constexpr double shadeScale = 300.0;
}  // namespace

TGasArea::TGasArea(TObj* parent, int id, const TRect& rect, int pulse)
    : TPistonArea(parent, id, rect, pulse) {
    arrowHeight = std::int16_t(stripHeight / 2);
}

TGasArea::~TGasArea() = default;

TColor TGasArea::Shade(double y) {
    const int d = std::clamp(Round(shadeScale * y), -255, 255);
    if (d > 0) {
        return TColor(d, 255, d);
    }
    return TColor(0, 255 + d, 0);
}

void TGasArea::ShowAtRest(TDC& dc) const {
    dc.FillRect(TRect(sourceOrigin.x, sourceOrigin.y - stripHeight / 2,
                      sourceOrigin.x + visibleWidth, sourceOrigin.y + stripHeight / 2 + 1),
                TBrush(TColor::LtGreen));
}

void TGasArea::PaintStripColumn(TDC& dc, int i, double y) const {
    dc.FillRect(TRect(i, 0, i + 1, stripHeight), TBrush(Shade(y)));
}

void TGasArea::ShowFixedParts(TDC& dc) const {
    TPistonArea::ShowFixedParts(dc);
    ShowWall(dc, -stripHeight / 2 - 1);
}
