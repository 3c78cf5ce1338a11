// TReAmmeter: a meter of 10^-6 ohm that reads the current of its edge; a positive current
// enters at its plus mark (left, or top).
#pragma once

#include <string>

#include "re_element.h"

class TReAmmeter : public TReElement {
  public:
    TReAmmeter(int column, int row, TReArea* owner);

    void Draw(TDC& dc, const TPoint& centre, int horizontal) const override;
    TMode Mode() const override;
    TEvent Event() const override { return TEvent::evNothing; }
    // The current of the edge in the last solution.
    double Value() const override;

  private:
    std::string unit;
};
