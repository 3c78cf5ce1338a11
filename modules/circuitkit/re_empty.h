// TReEmpty: an edge without an element, a branch of 10^12 ohm, so that the network always
// joins every node. It draws nothing.
#pragma once

#include "re_element.h"

class TReEmpty : public TReElement {
  public:
    TReEmpty(int column, int row, TReArea* owner);

    void Draw(TDC&, const TPoint&, int) const override {}
    TMode Mode() const override;
    TEvent Event() const override { return TEvent::evNothing; }
    double Value() const override { return 0.0; }
    int Occupied() const override { return 0; }
};
