// TRopeArea: a rope shaken at its left end by a hand; the wave is transverse and the rope one
// magenta polyline through the strip's columns.
#pragma once

#include "owl/gdiobjec.h"
#include "wave_area.h"

class TRopeArea : public TWaveArea {
  public:
    TRopeArea(TObj* parent, int id, const TRect& rect, int pulse);
    ~TRopeArea() override;

    // The hand moves up and down: a positive displacement moves it down.
    TPoint SourceOffset(int a) const override { return TPoint(0, -a); }
    void ShowAtRest(TDC& dc) const override;
    // White, and the rope pen left selected for the columns.
    void PaintStripBackground(TDC& dc) const override;
    void PaintStripColumn(TDC& dc, int i, double y) const override;

  private:
    TPen ropePen;
};
