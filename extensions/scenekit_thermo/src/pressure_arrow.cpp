#include "scenekit_thermo/pressure_arrow.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/metatext_draw.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {

const char kLabel[] = "{0Ac}P";

// The head's and the shaft's half-widths, in 16 bits.
std::int16_t Head(int length) {
    return static_cast<std::int16_t>(static_cast<std::int16_t>(length * 5) / 8);
}
std::int16_t Shaft(int length) {
    return static_cast<std::int16_t>(static_cast<std::int16_t>(length * 3) / 8);
}

TPoint LabelPoint(TPoint tip, int length) {
    return TPoint(tip.x, tip.y - length / 2 + 1);
}

// The arrow's polygon, normalised, one more pixel right and below: a filled polygon may set
// its right and bottom edges' pixels too.
TRect PolygonBox(TPoint tip, int length) {
    const int h5 = Head(length);
    const int x1 = tip.x - std::abs(h5), x2 = tip.x + std::abs(h5);
    const int y1 = std::min(tip.y, tip.y - length), y2 = std::max(tip.y, tip.y - length);
    return TRect(x1, y1, x2 + 1, y2 + 1);
}

}  // namespace

void DrawPressureArrow(TDC& dc, TPoint tip, int length) {
    if (length == 0) {
        return;
    }
    const int tx = tip.x, ty = tip.y;
    const int h5 = Head(length);
    const int h3 = Shaft(length);
    const TPen pen(TColor(0, 255, 0));
    const TBrush brush(TColor(255, 255, 0));
    const TPenSaver penSaver(dc);
    const TBrushSaver brushSaver(dc);
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const std::array<TPoint, 7> points{TPoint(tx, ty),
                                       TPoint(tx - h5, ty - h5),
                                       TPoint(tx - h3, ty - h5),
                                       TPoint(tx - h3, ty - length),
                                       TPoint(tx + h3, ty - length),
                                       TPoint(tx + h3, ty - h5),
                                       TPoint(tx + h5, ty - h5)};
    dc.Polygon(points.data(), int(points.size()));
    const TColor oldText = dc.SetTextColor(TColor(0, 0, 0));
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    DrawMetaText(dc, LabelPoint(tip, length), kLabel);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
}

TRect PressureArrowBox(TDC& dc, TPoint tip, int length) {
    if (length == 0) {
        return TRect(0, 0, 0, 0);
    }
    return PolygonBox(tip, length) | GetMetaTextBox(dc, LabelPoint(tip, length), kLabel);
}

TPressureArrow::TPressureArrow(TObj* parent, int id, const TPoint& tip) : TRgn(parent, id, tip) {}

void TPressureArrow::Show(TDC& dc) const {
    DrawPressureArrow(dc, TPoint(0, 0), length);
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

bool TPressureArrow::Contains(const TPoint& point) const {
    return GetRoughRect().Contains(point);
}

TRect TPressureArrow::GetRoughRect() const {
    if (length == 0) {
        return TRect(0, 0, 0, 0);
    }
    // The label is measured in a DC of the window; before the window exists the polygon
    // alone.
    const TObjWindow* window = GetTheWindow();
    if (!window || !window->GetHandle()) {
        return PolygonBox(TPoint(0, 0), length);
    }
    const TObjDCPtr dc(this);
    return PressureArrowBox(*dc, TPoint(0, 0), length);
}
