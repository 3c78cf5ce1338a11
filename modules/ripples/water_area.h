// TWaterArea: a water basin behind a paddle; the surface wave is drawn as the water below the
// surface, the surface moving with half the scale of the rope.
#pragma once

#include "owl/gdiobjec.h"
#include "piston_area.h"

class TWaterArea : public TPistonArea {
  public:
    TWaterArea(TObj* parent, int id, const TRect& rect, int pulse);
    ~TWaterArea() override;

    void ShowAtRest(TDC& dc) const override;
    // White, and the water pen left selected for the columns.
    void PaintStripBackground(TDC& dc) const override;
    void PaintStripColumn(TDC& dc, int i, double y) const override;

  private:
    TPen waterPen;
};
