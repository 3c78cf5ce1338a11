#include "scenekit/pnc.h"

#include "classlib/checks.h"
#include "hostlink/cursors.h"

TPointAndClick::TPointAndClick(TObj* parent, int id, const TPoint& _hotPoint,
                               const TPointConvertor& convertor)
    : TMouseOperatingRgn(parent, id, convertor), hotPoint(_hotPoint) {}

bool TPointAndClick::Contains(const TPoint& point) const {
    return convertor.GetNearestPoint(point) == point;
}

TRect TPointAndClick::GetRoughRect() const {
    return TRect(0, 0, 0, 0);
}

void TPointAndClick::SetupObj() {
    hotPoint = convertor.GetNearestPoint(hotPoint);
    PRECONDITION(Contains(hotPoint), "Contains (hotPoint)");
    TMouseOperatingRgn::SetupObj();
}

int TPointAndClick::GetReadyCursor() {
    return IDC_POINTREADY;
}

int TPointAndClick::GetBusyCursor() {
    return IDC_POINTBUSY;
}

void TPointAndClick::DownActions(const TPoint& point) {
    SetPosition(point, TEvent::evChoice);
}

void TPointAndClick::MoveActions(const TPoint& point) {
    SetPosition(point, TEvent::evChoice);
}

void TPointAndClick::UpActions(const TPoint&) {
    RaiseEventPassPoint(TEvent::evSet);
}

TPoint TPointAndClick::GetPosition() const {
    return hotPoint;
}

void TPointAndClick::SetPosition(const TPoint& point, TEvent event) {
    // A convertor that answers a point outside the region is refused; the hot point stays.
    const TPoint old = hotPoint;
    hotPoint = convertor.GetNearestPoint(point);
    const bool inside = Contains(GetPosition());
    if (!inside) {
        hotPoint = old;
    }
    PRECONDITION(inside, "Contains (GetPosition ())");
    RaiseEventPassPoint(event);
}

int TPointAndClick::IsCorrect(const TPoint&) const {
    return 1;
}
