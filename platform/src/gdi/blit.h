// The block transfer engine behind BitBlt, StretchBlt, PatBlt, the DIB transfers and the fills.
#pragma once

#include "gdi/raster.h"

namespace platform::gdi {

// Where the pixels of a transfer come from and how they turn into the destination's format.
struct BlitSource {
    const Bitmap* bmp = nullptr;
    // Colour onto monochrome: a pixel equal to this colour (the source DC's background colour)
    // becomes white, every other black. Without it (pictures from DIBs) bright pixels become white.
    bool monoByBkColor = true;
    COLORREF bkColor = RGB(255, 255, 255);
};

// Transfers the source rectangle (sx, sy, sw, sh) onto the destination rectangle (x, y, w, h)
// through the ternary raster operation, both in surface coordinates. Negative extents mirror;
// different extents stretch with the DC's stretch mode. The destination is clipped to the DC's
// effective clip and to the part whose source lies inside the source bitmap. src may be null for
// operations that do not use a source.
void Blit(DeviceContext& dst, int x, int y, int w, int h, const BlitSource* src, int sx, int sy,
          int sw, int sh, unsigned rop3Index);

// Fills a region (surface coordinates) with a brush through a ternary raster operation that
// uses no source, clipped to the DC's effective clip.
void FillRegion(DeviceContext& dc, const Region& rgn, const BrushPaint& brush, unsigned rop3Index);

// Fills a rectangle (surface coordinates, right and bottom excluded) likewise.
void FillRectRop3(DeviceContext& dc, const RECT& rc, const BrushPaint& brush, unsigned rop3Index);

}  // namespace platform::gdi
