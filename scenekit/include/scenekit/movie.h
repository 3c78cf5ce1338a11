// TMovie: an opaque frame animation that shows the next frame of its strip on every step of
// its update modes. The strip is the bitmap resId (0: the object's id), the frames as wide and
// as high as the rectangle; the descriptor (custom resource 2100 of the same id) must give the
// type AN_BACKGROUND and the number of frames.
#pragma once

#include "scenekit/animat_opaque.h"
#include "scenekit/motion_base.h"

class TMovie : public TOpaqueObj, public TMotionBase {
  public:
    // module null: the host's module. A missing or short descriptor throws TXInvalidStruct; a
    // wrong type or a strip of another size ends the program after a message.
    TMovie(TObj* parent, int id, const TRect& rect, TMode updateModes, TModule* module = nullptr,
           int resId = 0);

    // Next frame and Show, when the object updates in the current mode.
    void DoStep(TDC& dc) override;
    // The part of the current frame at the same place; reported as updated.
    void RestorePart(TDC& dc, const TRect part) const override;
};
