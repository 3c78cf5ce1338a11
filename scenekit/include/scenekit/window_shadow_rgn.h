// TWindowShadowRgn: stands, inside a parent object window, for one of its child object windows,
// so that the parent's hint search and hit tests see the child window's area.
#pragma once

#include "scenekit/rgn.h"

class TObjWindowBase;

class TWindowShadowRgn : public TRgn {
  public:
    // Parent: the child window's parent window; id: the child window's id.
    explicit TWindowShadowRgn(TObjWindowBase* childWindow);

    void Show(TDC& dc) const override;
    // Takes the child window's creation rectangle in its parent's client coordinates.
    void SetupObj() override;
    // The point moved by the parent window's reference point, tested against the rectangle.
    bool Contains(const TPoint& point) const override;
    // The rectangle moved by minus the parent window's reference point.
    TRect GetRoughRect() const override;

    TObjWindowBase* GetChildWindow() const { return childWindow; }
    const TRect& GetRect() const { return rect; }

  protected:
    TObjWindowBase* childWindow;
    TRect rect;
};
