// THintRgn: a window shadow that contains points only while the child window works.
#pragma once

#include "scenekit/window_shadow_rgn.h"

class THintRgn : public TWindowShadowRgn {
  public:
    explicit THintRgn(TObjWindowBase* childWindow);

    bool Contains(const TPoint& point) const override;
};
