// TTransparentObj: a picture object drawn through a mask, hit only on its opaque pixels.
#pragma once

#include "scenekit/animat_base.h"
#include "scenekit/bmp_transparent.h"

class TModule;

class TTransparentObj : public TOAnimatBase {
  public:
    // The bitmap bitmapId (0: the object's id) of the module (null: the host's module), with the
    // monochrome bitmap bitmapId + 1 as its mask. The picture must have the rectangle's size,
    // else the program ends after a message; check is kept for the callers and not read.
    TTransparentObj(TObj* parent, int id, const TRect& rect, TMode updateModes, int check,
                    TModule* module = nullptr, int bitmapId = 0);

    // In the rectangle and on an opaque pixel.
    bool Contains(const TPoint& point) const override;
    // The part of the picture at the same place, through the mask; reported as updated.
    void RestorePart(TDC& dc, const TRect part) const override;

    const TTranBmp& GetBmp() const { return picture; }

  protected:
    // The picture as it is, not checked (a frame strip).
    struct TAsIs {};
    TTransparentObj(TObj* parent, int id, const TRect& rect, TMode updateModes, TModule* module,
                    int bitmapId, TAsIs);

    TTranBmp picture;
};
