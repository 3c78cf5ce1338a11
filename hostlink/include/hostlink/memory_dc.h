// TMemoryDCx: a memory DC set up for the library's off-screen drawing: MM_TEXT, R2_COPYPEN,
// transparent background, window origin (0, 0).
#pragma once

#include "owl/dc.h"

class TMemoryDCx : public TMemoryDC {
  public:
    // Compatible with the screen, viewport origin at origin: drawing at P lands at P + origin
    // in the bitmap, which is selected when given.
    TMemoryDCx(TBitmap* bitmap, const TPoint& origin);
    // Compatible with dc, viewport origin (0, 0).
    explicit TMemoryDCx(const TDC& dc);
    // Resets the viewport origin; the base puts the initial bitmap back.
    ~TMemoryDCx() override;

  private:
    void Setup(const TPoint& origin);
};
