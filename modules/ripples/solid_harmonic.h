// TSolidHarmonic: a solid bar struck at its left end by a hammer; grey bands half a wavelength
// apart scroll along the light grey bar with the sound.
#pragma once

#include "wave_area.h"

class TSolidHarmonic : public TWaveArea {
  public:
    TSolidHarmonic(TObj* parent, int id, const TRect& rect);
    ~TSolidHarmonic() override;

    // The hammer only moves away from the bar and back.
    double Profile(double tau) const override;
    TPoint SourceOffset(int a) const override { return TPoint(a, 0); }
    // The bar does not move with the hammer.
    TRect StripRect(int) const override { return TWaveArea::StripRect(0); }
    void ShowAtRest(TDC& dc) const override;
    void PaintStripBackground(TDC& dc) const override;
    void PaintStripColumn(TDC&, int, double) const override {}
    // The bar's edges.
    void ShowFixedParts(TDC& dc) const override;
    // The struck end.
    void ShowFrameParts(TDC& dc) const override;
};
