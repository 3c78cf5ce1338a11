// TArrowTextDecoration: a markup label at the tip of an arrow, a child of the arrow, so that it
// moves with the arrow's origin; its box extends away from the origin.
#pragma once

#include <string>

#include "scenekit/decoration_text.h"

class TArrowDecorationBase;

class TArrowTextDecoration : public TTextDecoration {
  public:
    explicit TArrowTextDecoration(TArrowDecorationBase* arrow, std::string text);

    // DrawMetaText at the arrow's tip with GetLabelAlignment; its box is reported as updated.
    void Show(TDC& dc) const override;
    // The same box, measured in a DC of the object's window.
    TRect GetRoughRect() const override;

    // TA_RIGHT when the vector's x <= 0, else TA_LEFT; with TA_BOTTOM when its y < 0, else
    // TA_TOP.
    unsigned GetLabelAlignment() const;
    TArrowDecorationBase* GetArrow() const { return arrow; }

  private:
    TArrowDecorationBase* arrow;
};
