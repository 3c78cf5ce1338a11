#include "pe_state_marker.h"

#include "hostlink/colour.h"

namespace {
constexpr int markerSize = 5;
}  // namespace

TPEStateMarker::TPEStateMarker(TObj* parent, int id, const TPoint& ref)
    : TStateMarker(parent, id, ref, TColour::red, markerSize), TAutoObjBase(this, 0) {}

void TPEStateMarker::Show(TDC& dc) const {
    Save(dc);
    if (GetState()) {
        Draw(dc);
    }
}
