// Relief frames as decorations: a frame of a DrawRelief style around a rectangle or a whole
// object window, and the etched frame that a window gets in its parent, just outside it.
#pragma once

#include <cstdint>

#include "owl/geometry.h"
#include "scenekit/relief.h"
#include "scenekit/rgn_decoration.h"

class TObjWindow;

class TReliefDecoration : public TRgnDecoration {
  public:
    // A decoration of the window at (0, 0) around its client area (TObjWindow::GetRect).
    TReliefDecoration(TObjWindow* window, TReliefStyle style, int fill);
    // A decoration of the parent at (0, 0) around the rectangle.
    TReliefDecoration(TObj* parent, const TRect& rect, TReliefStyle style, int fill);

    // DrawRelief of the rectangle; the rectangle is reported as updated.
    void Show(TDC& dc) const override;
    TRect GetRoughRect() const override { return rect; }

    const TRect& GetRect() const { return rect; }
    TReliefStyle GetStyle() const { return style; }
    int GetFill() const { return fill; }

  private:
    std::int16_t fill;
    TReliefStyle style;
    TRect rect;
};

// A sunken field frame (style 3, no fill) in the window's parent window around the window's
// rectangle inflated by 2 on every side. The window must have a parent window.
class TExternalRelief : public TReliefDecoration {
  public:
    explicit TExternalRelief(TObjWindow* window);
};
