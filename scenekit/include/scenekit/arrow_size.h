// TSizeArrows: a dimension line with an arrow head at both ends.
#pragma once

#include "scenekit/arrow_thin.h"

class TSizeArrows : public TThinArrow {
  public:
    // From begin to end, in the parent's coordinates.
    TSizeArrows(TObj* parent, const TPoint& begin, const TPoint& end, TColor color, int headSize);

    // The thin arrow and a second head at the origin; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // As the thin arrow's.
    TRect GetRoughRect() const override;
};
