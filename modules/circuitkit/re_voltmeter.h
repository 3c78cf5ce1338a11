// TReVoltmeter: a meter of 10^6 ohm that reads the voltage across its edge, the potential at
// its plus mark (right, or bottom) minus that at its minus mark.
#pragma once

#include <string>

#include "re_element.h"

class TReVoltmeter : public TReElement {
  public:
    TReVoltmeter(int column, int row, TReArea* owner);

    void Draw(TDC& dc, const TPoint& centre, int horizontal) const override;
    TMode Mode() const override;
    TEvent Event() const override { return TEvent::evNothing; }
    // The voltage across the edge in the last solution.
    double Value() const override;

  private:
    std::string unit;
};
