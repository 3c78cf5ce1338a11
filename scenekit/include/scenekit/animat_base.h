// TOAnimatBase: a picture that belongs to the experiment, a rectangle region starting at (0, 0)
// whose reference point is the top-left corner of the rectangle it was given. It draws any part
// of its current picture on request, so that an object drawn over it can repair it.
#pragma once

#include "scenekit/rect_rgn.h"

class TOAnimatBase : public TRectRgn {
  public:
    // The picture is redrawn on every step in the update modes.
    TOAnimatBase(TObj* parent, int id, const TRect& rect, TMode updateModes);

    // RestorePart of the whole rectangle.
    void Show(TDC& dc) const override;

    // Continues the virtual operations of TRgn: draws that part (own coordinates) of the
    // current picture and reports it as updated.
    virtual void RestorePart(TDC& dc, const TRect part) const = 0;
};
