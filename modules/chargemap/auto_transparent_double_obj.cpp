#include "auto_transparent_double_obj.h"

#include "scenekit/animat_transparent.h"

namespace {

constexpr int side = 10;

}  // namespace

TAutoTransparentDoubleObj::TAutoTransparentDoubleObj(TObj* parent, int id, const TPoint& corner,
                                                     int minusId, const TMode& minusMode,
                                                     int plusId, const TMode& plusMode)
    : TRectRgn(parent, id, corner, TRect()), TAutoObjBase(this, id) {
    const TRect rect(0, 0, side, side);
    minus = new TTransparentObj(this, minusId, rect, TMode::modeNothing, 1);
    *minus >> minusMode;
    plus = new TTransparentObj(this, plusId, rect, TMode::modeNothing, 1);
    *plus >> plusMode;
}

void TAutoTransparentDoubleObj::ChangeState() {
    const int on = GetState() ? 1 : 0;
    minus->EnableWork(on);
    plus->EnableWork(on);
    TAutoObjBase::ChangeState();
}
