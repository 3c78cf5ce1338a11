/*
 * Represents a child window as a region among its parent's objects, under the child's own id.
 * Set-up copies the child's place from its creation attributes, and the later queries shift
 * between that and object coordinates by the parent's refPoint. It draws nothing itself.
 */
#include "scenekit/window_shadow_rgn.h"

#include "classlib/checks.h"
#include "scenekit/obj_window.h"

namespace {

TObj* ParentWindowOf(TObjWindowBase* childWindow) {
    // The check sits in a function because base arguments are evaluated before the constructor
    // body runs.
    PRECONDITION(childWindow, "childWindow");
    return childWindow->GetParentWindow();
}

}  // namespace

TWindowShadowRgn::TWindowShadowRgn(TObjWindowBase* childWindow)
    : TRgn(ParentWindowOf(childWindow), childWindow->GetId(), TPoint(0, 0)),
      childWindow(childWindow) {}

void TWindowShadowRgn::Show(TDC&) const {}

void TWindowShadowRgn::SetupObj() {
    TRgn::SetupObj();
    const TWindowAttr& a = childWindow->GetWindowPart()->Attr;
    // A child at X 30 with W 100 covers 30 to 130. If the parent's refPoint has x 10, GetRoughRect
    // reports 20 to 120, and Contains turns object x 20 back into 30.
    rect = TRect(a.X, a.Y, a.X + a.W, a.Y + a.H);
}

bool TWindowShadowRgn::Contains(const TPoint& point) const {
    const TObjWindow* parentWindow = childWindow->GetParentWindow();
    return rect.Contains(point + parentWindow->refPoint);
}

TRect TWindowShadowRgn::GetRoughRect() const {
    const TObjWindow* parentWindow = childWindow->GetParentWindow();
    return rect - parentWindow->refPoint;
}
