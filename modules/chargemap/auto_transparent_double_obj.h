// TAutoTransparentDoubleObj: a pair of 10 x 10 transparent pictures (minus, plus) on one
// corner, each working in a mode of its own. As a show/hide control of the host it switches
// both pictures on or off and shows the window again; it draws nothing itself.
#pragma once

#include "scenekit/auto_obj.h"
#include "scenekit/rect_rgn.h"

class TTransparentObj;

class TAutoTransparentDoubleObj : public TRectRgn, public TAutoObjBase {
  public:
    // The pictures minusId and plusId (masks at the next ids) of the host's module.
    TAutoTransparentDoubleObj(TObj* parent, int id, const TPoint& corner, int minusId,
                              const TMode& minusMode, int plusId, const TMode& plusMode);

    using TRectRgn::GetId;

    void Show(TDC&) const override {}
    void ChangeState() override;

    TTransparentObj* GetMinus() const { return minus; }
    TTransparentObj* GetPlus() const { return plus; }

  private:
    TTransparentObj* minus;
    TTransparentObj* plus;
};
