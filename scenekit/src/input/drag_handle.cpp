#include "scenekit/drag_handle.h"

namespace {

// The square of size s around the reference point (divisions truncating toward zero).
TRect HandleRect(int s) {
    const int d = (s - 1) / 2;
    return TRect(-d, -d, d, d);
}

}  // namespace

TDraggableHandle::THandle::THandle(TDraggableHandle* _owner, int id,
                                   const TPointConvertor& convertor)
    : TDragAndDrop(_owner, id, convertor), owner(_owner) {}

bool TDraggableHandle::THandle::CanDragInto(const TPoint& point) const {
    return owner->CanDragInto(point);
}

void TDraggableHandle::THandle::MoveObjectTo(const TPoint& point) {
    owner->MoveSelfTo(point);
}

TDraggableHandle::TDraggableHandle(TObj* parent, int id, const TPoint& position, int size)
    : TDraggableHandle(parent, id, position, TMouseOperatingRgn::defPointConvertor, size) {}

TDraggableHandle::TDraggableHandle(TObj* parent, int id, const TPoint& position,
                                   const TMouseOperatingRgn::TPointConvertor& convertor, int size)
    : TRectRgn(parent, id, position, HandleRect(size)), handle(new THandle(this, id, convertor)) {}

void TDraggableHandle::Show(TDC&) const {}

void TDraggableHandle::MoveSelfTo(const TPoint& point) {
    handle->TDragAndDrop::MoveObjectTo(point);
}

void TDraggableHandle::SetPosition(const TPoint& point, TEvent event) {
    handle->SetPosition(point, event);
}

bool TDraggableHandle::CanDragInto(const TPoint&) const {
    return true;
}

void TDraggableHandle::RfSetPosition(const TEvInfoBase* info) {
    handle->RfSetPosition(info);
}
