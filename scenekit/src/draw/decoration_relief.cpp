/*
 * Puts a relief frame on a window, either along a given rectangle or just outside a child window.
 * The rectangle is worked out at construction; Show passes it to DrawRelief and reports the same
 * area as updated. An external relief belongs to the child's parent, because the frame lies
 * outside the child.
 */
#include "scenekit/decoration_relief.h"

#include "classlib/checks.h"
#include "hostlink/owlx.h"
#include "scenekit/obj_window.h"

namespace {

TObjWindow* ParentWindowOf(TObjWindow* window) {
    // TExternalRelief calls this while initializing its base, so the parent is checked before the
    // decoration is built.
    PRECONDITION(window && window->GetParentWindow(), "window && window->GetParentWindow()");
    return window->GetParentWindow();
}

// The window's creation rectangle in its parent's object coordinates, inflated by 2.
TRect OutsideOf(TObjWindow* window) {
    const TObjWindow* parent = ParentWindowOf(window);
    const TRect r(window->Attr.X, window->Attr.Y, window->Attr.X + window->Attr.W,
                  window->Attr.Y + window->Attr.H);
    // Two pixels on each side hold the two nested frames of rsField: a child at (10, 10) sized 50
    // by 20 gives (8, 8, 62, 32) before the reference point is subtracted.
    return r.InflatedBy(2, 2) - parent->GetRefPoint();
}

}  // namespace

TReliefDecoration::TReliefDecoration(TObjWindow* window, TReliefStyle style, int fill)
    : TRgnDecoration(window, TOWLx::ptZero),
      fill(std::int16_t(fill)),
      style(style),
      rect(window->GetRect()) {}

TReliefDecoration::TReliefDecoration(TObj* parent, const TRect& rect, TReliefStyle style, int fill)
    : TRgnDecoration(parent, TOWLx::ptZero), fill(std::int16_t(fill)), style(style), rect(rect) {}

void TReliefDecoration::Show(TDC& dc) const {
    DrawRelief(dc, rect, style, fill);
    AddUpdatedRect(dc, rect);
}

TExternalRelief::TExternalRelief(TObjWindow* window)
    : TReliefDecoration(ParentWindowOf(window), OutsideOf(window), rsField, 0) {}
