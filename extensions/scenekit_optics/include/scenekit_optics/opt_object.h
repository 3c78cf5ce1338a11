// TOptObject: the object arrow of an optical scheme, a filled arrow with a show/hide control of
// the host under its id.
#pragma once

#include "owl/color.h"
#include "scenekit/arrow_thick.h"
#include "scenekit/auto_obj.h"

class TOptObject : public TThickArrow, public TAutoObjBase {
  public:
    TOptObject(TObj* parent, int id, const TPoint& origin, const TPoint& vector, TColor frame,
               TColor fill, unsigned shaftWidth, unsigned headOverhang, unsigned pointerAngle);

    using TThickArrow::GetId;
    using TThickArrow::GetModule;

    // The arrow while the control is on, nothing otherwise.
    void Show(TDC& dc) const override;
};
