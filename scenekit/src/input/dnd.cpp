#include "scenekit/dnd.h"

#include "hostlink/cursors.h"

TPoint TDragAndDrop::dDrag;

TDragAndDrop::TDragAndDrop(TRgn* _object, int id, const TPointConvertor& convertor)
    : TMouseOperatingRgn(_object, id, convertor), object(_object) {}

bool TDragAndDrop::Contains(const TPoint& point) const {
    return object->Contains(point);
}

TRect TDragAndDrop::GetRoughRect() const {
    return object->GetRoughRect();
}

void TDragAndDrop::SetupObj() {
    MoveObjectTo(GetPosition());
    TMouseOperatingRgn::SetupObj();
}

int TDragAndDrop::GetReadyCursor() {
    return IDC_DRAGREADY;
}

int TDragAndDrop::GetBusyCursor() {
    return IDC_DRAGBUSY;
}

void TDragAndDrop::DownActions(const TPoint& point) {
    dDrag = point;
}

void TDragAndDrop::MoveActions(const TPoint& point) {
    // The region moves with the object, so point - dDrag is the mouse's travel since the last
    // move, and the object stays at its start plus the travel since the button went down.
    const TPoint q = GetPosition() + (point - dDrag);
    if (CanDragInto(q)) {
        SetPosition(q, TEvent::evChoice);
    }
}

void TDragAndDrop::UpActions(const TPoint&) {
    RaiseEventPassPoint(TEvent::evSet);
}

TPoint TDragAndDrop::GetPosition() const {
    return object->refPoint;
}

void TDragAndDrop::SetPosition(const TPoint& point, TEvent event) {
    MoveObjectTo(point);
    RaiseEventPassPoint(event);
}

int TDragAndDrop::IsCorrect(const TPoint& point) const {
    return CanDragInto(point) ? 1 : 0;
}

bool TDragAndDrop::CanDragInto(const TPoint&) const {
    return true;
}

void TDragAndDrop::MoveObjectTo(const TPoint& point) {
    object->refPoint = convertor.GetNearestPoint(point);
}
