// TFilledWindowShadow: a window shadow that fills the child window's rectangle with a colour.
#pragma once

#include "owl/color.h"
#include "scenekit/window_shadow_rgn.h"

class TFilledWindowShadow : public TWindowShadowRgn {
  public:
    TFilledWindowShadow(TObjWindowBase* childWindow, TColor color);

    void Show(TDC& dc) const override;

    TColor GetColor() const { return color; }

  private:
    TColor color;
};
