// TWLEqualizer: the spectrum slider of the wavelength band: a black field with the spectrum
// strip from minWL to maxWL and a small upward triangle as its thumb, whose tip stands on the
// chosen wavelength. The hand cursor grips while the thumb is dragged.
#pragma once

#include "scenekit/eq_base.h"

class TWLEqualizer : public TEqBase {
  public:
    TWLEqualizer(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect,
                 int initialPosition);
    ~TWLEqualizer() override;

    void MouseButtonDown(const TPoint& point) override;
    void MouseButtonUp(const TPoint& point) override;
    // The thumb's anchor: the coordinate on the bottom edge.
    TPoint PointFromCoord(int c) const override;
    int CoordFromPoint(const TPoint& point) const override { return point.x; }
    // Black, a relief frame and the strip inside it, 18 pixels in from either end.
    void DrawBackground(TDC& dc) const override;

    // The strip within the client rectangle of a slider of that size.
    static TRect StripRect(const TRect& client);
};
