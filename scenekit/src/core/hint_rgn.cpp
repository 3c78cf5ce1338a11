/*
 * Lets a child window's area count for hints only while that window works.
 */
#include "scenekit/hint_rgn.h"

#include "scenekit/obj_window_base.h"

THintRgn::THintRgn(TObjWindowBase* childWindow) : TWindowShadowRgn(childWindow) {}

bool THintRgn::Contains(const TPoint& point) const {
    return childWindow->WorksNow() && TWindowShadowRgn::Contains(point);
}
