// TThinArrow: a line arrow with an open head at its tip, drawn with a 1-pixel pen it owns.
#pragma once

#include <memory>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "scenekit/arrow_decoration.h"

class TThinArrow : public TArrowDecorationBase {
  public:
    TThinArrow(TObj* parent, const TPoint& origin, const TPoint& vector, TColor color,
               int headSize);
    ~TThinArrow() override;

    // DrawArrow from the origin to the tip with the pen; the rough rectangle is reported.
    void Show(TDC& dc) const override;
    // The box of the origin and the tip inflated by headSize / 4 + 1.
    TRect GetRoughRect() const override;

    // Replaces the pen by a solid 1-pixel pen of the colour.
    void SetColor(TColor color);
    // TColor payload: SetColor.
    void RfSetColor(const TEvInfoBase* info);

    int GetHeadSize() const { return headSize; }
    void SetHeadSize(int size) { headSize = size; }
    const TPen& GetPen() const { return *pen; }

  private:
    std::unique_ptr<TPen> pen;
    int headSize;
};
