/*
 * Paints a child window's rough area, shifted into object coordinates, in one solid colour.
 */
#include "scenekit/filled_window_shadow.h"

#include "owl/gdiobjec.h"

TFilledWindowShadow::TFilledWindowShadow(TObjWindowBase* childWindow, TColor color)
    : TWindowShadowRgn(childWindow), color(color) {}

void TFilledWindowShadow::Show(TDC& dc) const {
    dc.FillRect(GetRoughRect(), TBrush(color));
}
