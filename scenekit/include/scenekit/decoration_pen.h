// TPenDecorationBase: a decoration drawn with a pen it owns, kept together with the logical pen
// it was made from.
#pragma once

#include <memory>

#include "owl/color.h"
#include "owl/gdiobjec.h"
#include "scenekit/rgn_decoration.h"

class TPenDecorationBase : public TRgnDecoration {
  public:
    TPenDecorationBase(TObj* parent, const TPoint& ref, TColor color, int width, int style);
    ~TPenDecorationBase() override;

    // Replaces the pen by one of the colour, width and style.
    void SetPen(TColor color, int width, int style);
    // LOGPEN payload: the whole logical pen is taken and the pen made again.
    void RfSetLogPen(const TEvInfoBase* info);
    // TColor payload: a solid 1-pixel pen of the colour.
    void RfSetColor(const TEvInfoBase* info);

    const TPen& GetPen() const { return *pen; }
    const LOGPEN& GetLogPen() const { return logPen; }
    // The pen width in pixels, at least 1.
    int GetPenWidth() const;

  private:
    std::unique_ptr<TPen> pen;
    LOGPEN logPen{};
};
