// TTranMovie: a transparent frame animation, hit only on the opaque pixels of the frame shown.
// The strip is the bitmap resId (0: the object's id) with its mask strip in bitmap resId + 1;
// the descriptor (custom resource 2100 of the same id) must give the type AN_TRANSPARENT.
#pragma once

#include "scenekit/animat_transparent.h"
#include "scenekit/motion_base.h"

class TTranMovie : public TTransparentObj, public TMotionBase {
  public:
    // module null: the host's module. A missing or short descriptor throws TXInvalidStruct; a
    // wrong type or a strip of another size ends the program after a message.
    TTranMovie(TObj* parent, int id, const TRect& rect, TMode updateModes,
               TModule* module = nullptr, int resId = 0);

    // In the rectangle and on an opaque pixel of the current frame.
    bool Contains(const TPoint& point) const override;
    // Next frame and Show, when the object updates in the current mode.
    void DoStep(TDC& dc) override;
    // The part of the current frame at the same place, through the mask; reported as updated.
    void RestorePart(TDC& dc, const TRect part) const override;
};
