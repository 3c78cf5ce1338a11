// TReEmf: a battery, 1 V at first, the long plate at its positive terminal; the EMF band sets
// it while it is selected.
#pragma once

#include "re_element.h"

class TReEmf : public TReElement {
  public:
    TReEmf(int column, int row, TReArea* owner);

    // The two leads, the plates (in the highlight pen when selected) and the EMF.
    void Draw(TDC& dc, const TPoint& centre, int horizontal) const override;
    TMode Mode() const override;
    TEvent Event() const override;
    double Value() const override { return GetEmf(); }
};
