// TRTRectRgn: a rectangle region that draws nothing; it stands for a frame of reference with
// its hint.
#pragma once

#include "scenekit/rect_rgn.h"

class TRTRectRgn : public TRectRgn {
  public:
    TRTRectRgn(TObj* parent, int id, const TRect& rect) : TRectRgn(parent, id, rect) {}
    void Show(TDC&) const override {}
};
