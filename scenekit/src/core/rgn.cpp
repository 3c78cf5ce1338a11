/*
 * Ties regions into the object tree: each takes its window from the parent, joins the parent's
 * list when made and leaves it when deleted.
 */
#include "scenekit/rgn.h"

#include "classlib/checks.h"
#include "scenekit/host_window.h"

namespace {

// The parent's window, after checking that there is a parent and that it has a window.
TObjWindow* WindowOfParent(TObj* _parentObj) {
    PRECONDITION(_parentObj, "_parentObj");
    const auto GetTheWindow = [_parentObj] { return _parentObj->GetTheWindow(); };
    PRECONDITION(GetTheWindow(), "GetTheWindow ()");
    return GetTheWindow();
}

}  // namespace

TRgn::TRgn(TObj* parent, int id, const TPoint& refPoint)
    : TObj(parent, id, WindowOfParent(parent), refPoint) {
    // From here on the parent owns the region. The derived part is not built yet, so the pointer
    // may only be stored.
    parent->RegisterChild(this);
}

TRgn::~TRgn() {
    if (TObj* p = GetParent()) {
        p->RemoveChild(this);
    }
}

TRect TRgn::GetRoughRectAll() const {
    TRect r = GetRoughRect();
    for (const TRgn* child : GetChildren()) {
        // A child's rectangle is in its own coordinates: (0, 0, 5, 5) at (10, 10) counts as (10,
        // 10, 15, 15).
        r |= child->GetRoughRectAll() + child->refPoint;
    }
    return r;
}

void TRgn::Help(const TPoint& point) const {
    // Children go first, so the innermost region prints its hint and clears the flag for this one.
    TObj::Help(point);
    const THostWindow* host = GetHost();
    if (host && host->GetHintPending() && Contains(point)) {
        PrintOwnHint();
    }
}

int TRgn::MessageBox(const char* text, const char* caption, unsigned flags) const {
    const THostWindow* host = GetHost();
    return ::MessageBox(host ? host->GetHandle() : nullptr, text, caption, flags);
}
