// TReResistor: a resistor, 1 ohm at first; the resistance band sets it while it is selected.
#pragma once

#include "re_element.h"

class TReResistor : public TReElement {
  public:
    TReResistor(int column, int row, TReArea* owner);

    // The line, the box (outlined in the highlight pen when selected) and the resistance.
    void Draw(TDC& dc, const TPoint& centre, int horizontal) const override;
    TMode Mode() const override;
    TEvent Event() const override;
    double Value() const override { return GetResistance(); }
};
