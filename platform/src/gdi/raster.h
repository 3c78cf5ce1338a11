// Pixel-level drawing shared by the primitives: raster operations, brush realisation, clipped
// pixel and span writes. All coordinates here are surface coordinates.
#pragma once

#include "gdi/dc.h"

namespace platform::gdi {

// The 16 binary raster operations: code 1..16, bit ((P << 1) | D) of (code - 1) gives the result.
inline Pixel ApplyRop2(int rop2, Pixel p, Pixel d) {
    unsigned t = unsigned(rop2 - 1) & 15u;
    Pixel r = 0;
    if (t & 1u) r |= ~p & ~d;
    if (t & 2u) r |= ~p & d;
    if (t & 4u) r |= p & ~d;
    if (t & 8u) r |= p & d;
    return r & 0xFFFFFFu;
}

// The 256 ternary raster operations: bit ((P << 2) | (S << 1) | D) of the code's index byte.
inline Pixel ApplyRop3(unsigned index, Pixel p, Pixel s, Pixel d) {
    Pixel r = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (!(index & (1u << bit))) continue;
        Pixel pp = (bit & 4u) ? p : ~p;
        Pixel ss = (bit & 2u) ? s : ~s;
        Pixel dd = (bit & 1u) ? d : ~d;
        r |= pp & ss & dd;
    }
    return r & 0xFFFFFFu;
}
constexpr unsigned Rop3Index(DWORD rop) { return (rop >> 16) & 0xFFu; }
constexpr bool Rop3UsesSource(unsigned i) { return ((i >> 2) & 0x33u) != (i & 0x33u); }
constexpr bool Rop3UsesPattern(unsigned i) { return ((i >> 4) & 0x0Fu) != (i & 0x0Fu); }

// The pixel a colour takes on a surface (monochrome surfaces map to black or white).
inline Pixel SurfacePixel(const Bitmap& surface, COLORREF c) {
    return surface.Mono() ? MonoOf(c) : ToPixel(c);
}

// A brush made ready for one surface and DC: solid, or an 8 x 8 pattern aligned to the device
// origin plus the brush origin; hatch gaps are transparent in TRANSPARENT mode.
struct BrushPaint {
    bool null = true;
    bool solid = false;
    Pixel solidPixel = 0;
    Pixel pattern[8][8]{};
    bool opaque[8][8]{};
    int originX = 0;  // surface coordinates of pattern cell (0, 0)
    int originY = 0;

    Pixel At(int x, int y) const { return solid ? solidPixel : pattern[(y - originY) & 7][(x - originX) & 7]; }
    bool OpaqueAt(int x, int y) const { return solid || opaque[(y - originY) & 7][(x - originX) & 7]; }
};
BrushPaint RealizeBrush(const DeviceContext& dc, const Brush* brush);
// The brush selected in the DC.
BrushPaint RealizeSelectedBrush(const DeviceContext& dc);

// Writes one pixel with a ROP2 mode, if the clip allows it.
void PlotRop2(DeviceContext& dc, int x, int y, Pixel pen, int rop2);
// Fills the span [x0, x1) of row y with the brush through a ROP2 mode, clipped.
void SpanRop2(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, int rop2);
// Fills the span [x0, x1) of row y with the brush through a ternary raster operation on the
// pattern and destination only (PatBlt style), clipped.
void SpanRop3(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, unsigned rop3Index);

}  // namespace platform::gdi
