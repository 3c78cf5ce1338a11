// TTranBmp: a picture drawn with transparency through a monochrome mask of its size. In the
// mask a set (white) bit marks a transparent pixel and a clear (black) bit an opaque one; the
// transparent pixels of the picture itself are black, so that the picture ORs onto the hole
// that the mask leaves.
#pragma once

#include <memory>

#include "owl/color.h"
#include "scenekit/bmp.h"

class TTranBmp : public TBmp {
  public:
    // The bitmap resource id, transparent where it has the colour.
    TTranBmp(int resId, TColor transparent, HINSTANCE instance);
    // The bitmap resource pictureId with the monochrome bitmap resource maskId as its mask;
    // the mask must have the picture's size.
    TTranBmp(int pictureId, int maskId, HINSTANCE instance);
    // A copy of the bitmap, transparent where it has the colour.
    TTranBmp(const TBitmap& bitmap, TColor transparent);
    TTranBmp(const TTranBmp& other);
    ~TTranBmp() override;

    // Makes the mask from the colour and blackens the picture's pixels of that colour.
    void SetTranCol(TColor transparent);
    // The two-pass copy: the mask punches the opaque pixels black, the picture fills them.
    void Draw(TDC& dc, const TPoint at, const TRect part) const override;
    // True when the picture is opaque at q (picture coordinates); false outside it.
    bool IsOpaque(const TPoint q) const;

    const TBitmap& GetMask() const { return *mask; }

  private:
    std::unique_ptr<TBitmap> mask;
};
