#include "scenekit_optics/opt_object.h"

TOptObject::TOptObject(TObj* parent, int id, const TPoint& origin, const TPoint& v, TColor frame,
                       TColor fill, unsigned shaftWidth, unsigned headOverhang,
                       unsigned pointerAngle)
    : TThickArrow(parent, origin, v, frame, fill, shaftWidth, headOverhang, pointerAngle),
      TAutoObjBase(this, id) {}

void TOptObject::Show(TDC& dc) const {
    if (GetState() != 0) {
        TThickArrow::Show(dc);
    }
}
