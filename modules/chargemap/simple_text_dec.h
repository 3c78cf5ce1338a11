// TSimpleTextDec: a markup label drawn 12 pixels right of its reference point, top-left
// aligned; it covers no area.
#pragma once

#include <string>

#include "scenekit/rect_rgn.h"

class TSimpleTextDec : public TRectRgn {
  public:
    TSimpleTextDec(TObj* parent, int id, const TPoint& refPoint, std::string text);

    void Show(TDC& dc) const override;
    const std::string& GetText() const { return text; }

  private:
    std::string text;
};
