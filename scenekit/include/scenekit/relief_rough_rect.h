// TRoughRect: a decoration that paints the rough rectangle of another region (with all its
// children) in one colour, for instance to erase it before the region is drawn elsewhere.
#pragma once

#include "owl/color.h"
#include "scenekit/rgn_decoration.h"

class TRoughRect : public TRgnDecoration {
  public:
    // A decoration of parent at (0, 0) without a target.
    TRoughRect(TObj* parent, TColor color);

    // The region to paint, not owned; it shares the decoration's parent. Null for none.
    void SetTarget(TRgn* target) { this->target = target; }
    TRgn* GetTarget() const { return target; }
    TColor GetColor() const { return color; }

    // Takes the target's reference point, fills the target's GetRoughRectAll and reports its
    // GetRoughRect as updated. Nothing without a target.
    void Show(TDC& dc) const override;

  private:
    TRgn* target = nullptr;
    TColor color;
};
