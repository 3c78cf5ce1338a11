#include "scenekit/animat_base.h"

TOAnimatBase::TOAnimatBase(TObj* parent, int id, const TRect& rect, TMode updateModes)
    : TRectRgn(parent, id, rect) {
    SetUpdateMode(updateModes);
}

void TOAnimatBase::Show(TDC& dc) const {
    RestorePart(dc, rect);
}
