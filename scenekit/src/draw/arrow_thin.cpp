/*
 * Draws an arrow from the object's origin along a stored vector and lets a message change its
 * color. The object owns its pen, and a new color replaces that pen without redrawing.
 */
#include "scenekit/arrow_thin.h"

#include "owl/dc.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ARROWDEC";
}

TThinArrow::TThinArrow(TObj* parent, const TPoint& origin, const TPoint& v, TColor color,
                       int _headSize)
    : TArrowDecorationBase(parent, origin, v),
      pen(std::make_unique<TPen>(color)),
      headSize(_headSize) {}

TThinArrow::~TThinArrow() = default;

void TThinArrow::Show(TDC& dc) const {
    {
        const TPenSaver saver(dc);
        dc.SelectObject(*pen);
        DrawArrow(dc, TPoint(0, 0), vector, headSize);
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

TRect TThinArrow::GetRoughRect() const {
    // The head's barbs spread a quarter of its size to either side of the shaft, and the extra
    // pixel covers the excluded right and bottom edges: size 9 gives 9 / 4 + 1 = 3.
    const int d = headSize / 4 + 1;
    return TRect(TPoint(0, 0), vector).Normalized().InflatedBy(d, d);
}

void TThinArrow::SetColor(TColor color) {
    pen = std::make_unique<TPen>(color);
}

void TThinArrow::RfSetColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        SetColor(*i->GetData());
    }
}
