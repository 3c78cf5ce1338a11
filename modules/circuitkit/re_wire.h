// TReWire: a connecting wire, 10^-12 ohm.
#pragma once

#include "re_element.h"

class TReWire : public TReElement {
  public:
    TReWire(int column, int row, TReArea* owner);

    void Draw(TDC& dc, const TPoint& centre, int horizontal) const override;
    TMode Mode() const override;
    TEvent Event() const override { return TEvent::evNothing; }
    double Value() const override { return 0.0; }
};
