/*
 * Gives regions meant for show the parent's id, no hit area and an empty rectangle by default.
 */
#include "scenekit/rgn_decoration.h"

#include "classlib/checks.h"

namespace {

int IdOf(const TObj* _parentObj) {
    PRECONDITION(_parentObj, "_parentObj");
    return _parentObj->GetId();
}

}  // namespace

TRgnDecoration::TRgnDecoration(TObj* parent, const TPoint& refPoint)
    : TRgn(parent, IdOf(parent), refPoint) {}

// Stops the children's hints too; TThickArrow brings them back by calling TRgn::Help().
void TRgnDecoration::Help(const TPoint&) const {}

bool TRgnDecoration::Contains(const TPoint&) const {
    return false;
}

TRect TRgnDecoration::GetRoughRect() const {
    return TRect(0, 0, 0, 0);
}
