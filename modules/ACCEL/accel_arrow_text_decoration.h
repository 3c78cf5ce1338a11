// TAccelArrowTextDecoration: the label of a person's arrow, 5 pixels above the arrow's tip,
// aligned away from the arrow's origin.
#pragma once

#include <string>

#include "scenekit/arrow_text.h"

class TAccelArrowTextDecoration : public TArrowTextDecoration {
  public:
    TAccelArrowTextDecoration(TArrowDecorationBase* arrow, std::string text);

    // The markup at the tip moved 5 pixels up, right-aligned for a vector x <= 0, bottom-aligned
    // for a vector y < 0; its box is reported as updated.
    void Show(TDC& dc) const override;

  private:
    TArrowDecorationBase* arrow;
};
