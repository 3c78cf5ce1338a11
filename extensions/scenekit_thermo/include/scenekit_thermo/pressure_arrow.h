// The pressure arrow: a filled green and yellow arrow labelled P that points down onto a surface,
// as a drawing function and as a region of the object tree whose length its owner sets.
#pragma once

#include <cstdint>

#include "owl/geometry.h"
#include "scenekit/rgn.h"

class TDC;

// The arrow whose tip is at tip and which extends length pixels upwards; nothing for length 0.
void DrawPressureArrow(TDC& dc, TPoint tip, int length);

// The rectangle that DrawPressureArrow (dc, tip, length) paints, its label included; empty for
// length 0.
TRect PressureArrowBox(TDC& dc, TPoint tip, int length);

class TPressureArrow : public TRgn {
  public:
    // The reference point is the arrow's tip.
    TPressureArrow(TObj* parent, int id, const TPoint& tip);

    // The arrow at (0, 0), reported with its rough rectangle.
    void Show(TDC& dc) const override;
    // Inside the rough rectangle.
    bool Contains(const TPoint& point) const override;
    // Covers every pixel the arrow paints, its label included.
    TRect GetRoughRect() const override;

    // Length in pixels; the owner writes it. Nothing is drawn while it is 0.
    std::int16_t length = 0;
};
