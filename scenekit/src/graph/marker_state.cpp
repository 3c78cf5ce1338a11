#include "scenekit/marker_state.h"

#include <algorithm>

#include "hostlink/colour.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/ev_info.h"
#include "scenekit/savers.h"

namespace {

constexpr const char* kSource = "GRAPHDEC";

TRect MarkerRect(int size) {
    size = std::max(size, 1);
    const int d = (1 - size) / 2;
    const int e = (size - 1) / 2 + 1;
    return TRect(d, d, e, e);
}

}  // namespace

TStateMarker::TStateMarker(TObj* parent, int id, const TPoint& ref, TColor _color, int size)
    : TSaveRestore(parent, id, ref, MarkerRect(size)), color(_color) {}

void TStateMarker::Show(TDC& dc) const {
    Save(dc);
    Draw(dc);
}

void TStateMarker::Draw(TDC& dc) const {
    {
        const TPen pen(TColour::frg);
        const TBrush brush(color);
        const TPenSaver penSaver(dc);
        const TBrushSaver brushSaver(dc);
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.Rectangle(GetRect());
    }
    AddUpdatedRect(dc, GetRect());
}

void TStateMarker::RfSetColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        color = *i->GetData();
    }
}
