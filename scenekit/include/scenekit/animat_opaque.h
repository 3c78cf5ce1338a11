// TOpaqueObj: a picture object that shows a bitmap of a module over its rectangle.
#pragma once

#include "scenekit/animat_base.h"
#include "scenekit/bmp.h"

class TModule;

class TOpaqueObj : public TOAnimatBase {
  public:
    // The bitmap bitmapId (0: the object's id) of the module (null: the host's module). With
    // fit 0 the picture is stretched to the rectangle once; with any other value it must have
    // the rectangle's size, else the program ends after a message.
    TOpaqueObj(TObj* parent, int id, const TRect& rect, TMode updateModes, int fit,
               TModule* module = nullptr, int bitmapId = 0);

    // The part of the picture at the same place; reported as updated.
    void RestorePart(TDC& dc, const TRect part) const override;

    const TBmp& GetBmp() const { return picture; }

  protected:
    // The picture as it is, neither stretched nor checked (a frame strip).
    struct TAsIs {};
    TOpaqueObj(TObj* parent, int id, const TRect& rect, TMode updateModes, TModule* module,
               int bitmapId, TAsIs);

    TBmp picture;
};
