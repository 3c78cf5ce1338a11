// TEqualizer: the library's slider: a sunken groove with the 7 x 12 thumb of the library's
// bitmaps, centred on its coordinate. An empty position range makes positions pixels.
#pragma once

#include "scenekit/eq_base.h"

class TEqualizer : public TEqBase {
  public:
    TEqualizer(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect,
               int initialPosition, const TRange<int>& positionRange);
    ~TEqualizer() override;

    // A new position range; the position is clamped into it (with EventMove when it changes
    // and the window exists) and the thumb moves to the new mapping.
    void SetRange(const TRange<int>& range);

    TPoint PointFromCoord(int c) const override { return TPoint(c, 0); }
    int CoordFromPoint(const TPoint& point) const override { return point.x; }
    void DrawBackground(TDC& dc) const override;
};
