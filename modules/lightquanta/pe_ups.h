// TPEUPS: the symbol of the voltage source in the scheme, its long plate on the side of the
// positive pole; a click on it reverses the polarity (click region ID_UPSCLICK).
#pragma once

#include "scenekit/rect_rgn.h"

class TPEArea;

class TPEUPS : public TRectRgn {
  public:
    explicit TPEUPS(TPEArea* area);

    void Show(TDC& dc) const override;

  private:
    TPEArea* area;
};
