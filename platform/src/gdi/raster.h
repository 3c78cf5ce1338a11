// Pixel-level drawing shared by the primitives: raster operations, brush realisation, clipped
// pixel and span writes. All coordinates here are surface coordinates.
#pragma once

#include <algorithm>
#include <cstddef>

#include "gdi/dc.h"

namespace platform::gdi {

// The 16 binary raster operations: code 1..16, bit ((P << 1) | D) of (code - 1) gives the result.
inline Pixel ApplyRop2(int rop2, Pixel p, Pixel d) {
    unsigned t = unsigned(rop2 - 1) & 15u;
    Pixel r = 0;
    if (t & 1u)
        r |= ~p & ~d;
    if (t & 2u)
        r |= ~p & d;
    if (t & 4u)
        r |= p & ~d;
    if (t & 8u)
        r |= p & d;
    return r & 0xFFFFFFu;
}

// The 256 ternary raster operations: bit ((P << 2) | (S << 1) | D) of the code's index byte.
inline Pixel ApplyRop3(unsigned index, Pixel p, Pixel s, Pixel d) {
    Pixel r = 0;
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (!(index & (1u << bit)))
            continue;
        Pixel pp = (bit & 4u) ? p : ~p;
        Pixel ss = (bit & 2u) ? s : ~s;
        Pixel dd = (bit & 1u) ? d : ~d;
        r |= pp & ss & dd;
    }
    return r & 0xFFFFFFu;
}
constexpr unsigned Rop3Index(DWORD rop) {
    return (rop >> 16) & 0xFFu;
}

// What a raster operation does to a destination pixel once its other operands are fixed: every
// bit is kept, inverted, cleared or set, i.e. d -> (d & keep) ^ flip. Bits above the 24 colour
// bits are cleared unless the map is the identity.
struct DstMap {
    Pixel keep = 0xFFFFFFFFu;
    Pixel flip = 0;

    Pixel operator()(Pixel d) const { return (d & keep) ^ flip; }
    // Applying the map twice gives the same as once (no bit is inverted).
    bool Idempotent() const { return (keep & flip) == 0; }
    bool Identity() const { return keep == 0xFFFFFFFFu && flip == 0; }
};
inline DstMap Rop2Map(int rop2, Pixel pen) {
    Pixel f0 = ApplyRop2(rop2, pen, 0), f1 = ApplyRop2(rop2, pen, 0xFFFFFFu);
    return DstMap{f0 ^ f1, f0};
}

// A ternary raster operation as a boolean function on whole pixels, equal to ApplyRop3: the
// exclusive-or of the products of its inputs that its algebraic normal form holds. c[m] is all
// colour bits when the product of the inputs in m (bit 2 P, bit 1 S, bit 0 D) is a term.
struct Rop3Fn {
    Pixel c[8]{};

    explicit constexpr Rop3Fn(unsigned index) {
        for (unsigned m = 0; m < 8; ++m) {
            unsigned v = 0;
            for (unsigned k = 0; k < 8; ++k) {
                if ((k & m) == k)
                    v ^= (index >> k) & 1u;
            }
            c[m] = v ? 0xFFFFFFu : 0u;
        }
    }
    Pixel operator()(Pixel p, Pixel s, Pixel d) const {
        Pixel sd = s & d, ps = p & s;
        return c[0] ^ (c[1] & d) ^ (c[2] & s) ^ (c[3] & sd) ^ (c[4] & p) ^ (c[5] & p & d) ^
               (c[6] & ps) ^ (c[7] & ps & d);
    }
    // The map of the destination for fixed pattern and source pixels.
    DstMap Map(Pixel p, Pixel s) const {
        Pixel f0 = (*this)(p, s, 0), f1 = (*this)(p, s, 0xFFFFFFu);
        return DstMap{f0 ^ f1, f0};
    }
};
// The function of each of the 256 index bytes, computed once.
const Rop3Fn& Rop3FnOf(unsigned index);
inline DstMap Rop3Map(unsigned index, Pixel p, Pixel s) {
    return Rop3FnOf(index).Map(p, s);
}

// Destination maps for the eight pattern columns starting at one pixel, so that pixel x + i of a
// row takes entry i & 7.
struct RowMaps {
    Pixel keep[8];
    Pixel flip[8];

    void Fill(const DstMap& m) {
        for (int k = 0; k < 8; ++k) {
            keep[k] = m.keep;
            flip[k] = m.flip;
        }
    }
    void Set(int k, const DstMap& m) {
        keep[k] = m.keep;
        flip[k] = m.flip;
    }
};
// Fills n pixels with one value.
void FillPixels(Pixel* d, std::size_t n, Pixel v);
// d[i] = maps[i & 7](d[i]) for i in [0, n).
void MapPixels(Pixel* d, int n, const RowMaps& maps);
constexpr bool Rop3UsesSource(unsigned i) {
    return ((i >> 2) & 0x33u) != (i & 0x33u);
}
constexpr bool Rop3UsesPattern(unsigned i) {
    return ((i >> 4) & 0x0Fu) != (i & 0x0Fu);
}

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

    Pixel At(int x, int y) const {
        return solid ? solidPixel : pattern[(y - originY) & 7][(x - originX) & 7];
    }
    bool OpaqueAt(int x, int y) const {
        return solid || opaque[(y - originY) & 7][(x - originX) & 7];
    }
};
BrushPaint RealizeBrush(const DeviceContext& dc, const Brush* brush);
// A solid brush of one surface pixel, as pens paint.
inline BrushPaint SolidBrushPaint(Pixel p) {
    BrushPaint bp;
    bp.null = false;
    bp.solid = true;
    bp.solidPixel = p;
    return bp;
}

// The maps of the brush's pixels x .. x + 7 of row y, mapOf(pixel) giving the map of a brush
// pixel; transparent hatch gaps keep the destination.
template <class F>
RowMaps BrushRowMaps(const BrushPaint& b, int x, int y, F&& mapOf) {
    RowMaps m;
    if (b.solid) {
        m.Fill(mapOf(b.solidPixel));
        return m;
    }
    const int row = (y - b.originY) & 7;
    for (int k = 0; k < 8; ++k) {
        const int col = (x + k - b.originX) & 7;
        m.Set(k, b.opaque[row][col] ? mapOf(b.pattern[row][col]) : DstMap{});
    }
    return m;
}
// The brush selected in the DC.
BrushPaint RealizeSelectedBrush(const DeviceContext& dc);

// Writes one pixel with a ROP2 mode, if the clip allows it.
void PlotRop2(DeviceContext& dc, int x, int y, Pixel pen, int rop2);
// Fills the span [x0, x1) of row y with the brush through a ROP2 mode, clipped.
void SpanRop2(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, int rop2);
// SpanRop2 for many spans of one brush and mode: the surface and clip are looked up once. The
// writer lives while the DC's surface and clip stay as they are.
class SpanRop2Writer {
  public:
    SpanRop2Writer(DeviceContext& dc, const BrushPaint& brush, int rop2);
    void operator()(int y, int x0, int x1) const {
        if (!surface_)
            return;
        if (!simpleClip_) {
            WriteClipped(y, x0, x1);
            return;
        }
        // One rectangle: no search for the row's bands.
        if (y < clipBox_.top || y >= clipBox_.bottom)
            return;
        x0 = std::max(x0, int(clipBox_.left));
        x1 = std::min(x1, int(clipBox_.right));
        if (x0 < x1)
            Write(surface_->Row(y), y, x0, x1);
    }

  private:
    // Writes the span [a, e) of the row, inside the clip.
    void Write(Pixel* row, int y, int a, int e) const;
    // Writes the parts of the span inside a clip of several rectangles.
    void WriteClipped(int y, int x0, int x1) const;

    Bitmap* surface_;  // null when nothing is drawn
    const Region* clip_ = nullptr;
    bool simpleClip_ = false;  // the clip is the rectangle clipBox_
    RECT clipBox_{};
    BrushPaint brush_;
    int rop2_;
    bool mono_ = false;
    bool fill_ = false;  // a solid brush copied
    RowMaps solidMaps_;
};
// Fills the span [x0, x1) of row y with the brush through a ternary raster operation on the
// pattern and destination only (PatBlt style), clipped.
void SpanRop3(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush,
              unsigned rop3Index);

}  // namespace platform::gdi
