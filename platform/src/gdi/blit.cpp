// Block transfers: the ternary raster operations over clipped rows, with format conversion,
// stretching, mirroring and overlapping source and destination.
#include "gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::gdi {

namespace {

// The 24 colour bits of a pixel. NOTSRCCOPY masks with it so that the inverted top byte becomes
// zero, and DSTINVERT flips these bits alone.
constexpr Pixel kAllBits = 0xFFFFFFu;

using Wide = Pixel __attribute__((vector_size(16)));

// d[i] = op(d[i], s[i]), sixteen pixels a step so that the loop's own work stays small beside
// the memory traffic.
template <class Op>
void MergePixels(Pixel* d, const Pixel* s, int n, Op op) {
    // Three loops share the index i: for n = 23 the first does 16 pixels, the second 4 and the
    // last 3. The loads and stores go through memcpy because d and s need not be aligned to 16
    // bytes.
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        Wide a0, a1, a2, a3, b0, b1, b2, b3;
        std::memcpy(&a0, d + i, 16);
        std::memcpy(&a1, d + i + 4, 16);
        std::memcpy(&a2, d + i + 8, 16);
        std::memcpy(&a3, d + i + 12, 16);
        std::memcpy(&b0, s + i, 16);
        std::memcpy(&b1, s + i + 4, 16);
        std::memcpy(&b2, s + i + 8, 16);
        std::memcpy(&b3, s + i + 12, 16);
        a0 = op(a0, b0);
        a1 = op(a1, b1);
        a2 = op(a2, b2);
        a3 = op(a3, b3);
        std::memcpy(d + i, &a0, 16);
        std::memcpy(d + i + 4, &a1, 16);
        std::memcpy(d + i + 8, &a2, 16);
        std::memcpy(d + i + 12, &a3, 16);
    }
    for (; i + 4 <= n; i += 4) {
        Wide a, b;
        std::memcpy(&a, d + i, 16);
        std::memcpy(&b, s + i, 16);
        a = op(a, b);
        std::memcpy(d + i, &a, 16);
    }
    // Here op gets single pixels instead of vectors, which is why the callers pass lambdas with
    // auto parameters.
    for (; i < n; ++i) d[i] = op(d[i], s[i]);
}

// Combines n destination pixels with the source pixels s (null when the operation uses none)
// and the pattern, whose cell for d[0] is at surface (x0, y).
void CombineRow(Pixel* d, const Pixel* s, int n, int x0, int y, const BrushPaint& pat,
                unsigned rop) {
    // The operation index is a truth table: bit 4 * pattern + 2 * source + destination holds the
    // result. 0x88 has bits 3 and 7 set, the two cases where source and destination are both 1,
    // hence AND. The cases here do not depend on the pattern, so they run before the brush is
    // looked at.
    switch (rop) {
        case 0xCC:  // SRCCOPY
            std::memmove(d, s, std::size_t(n) * sizeof(Pixel));
            return;
        case 0x88:  // SRCAND
            MergePixels(d, s, n, [](auto a, auto b) { return a & b; });
            return;
        case 0xEE:  // SRCPAINT
            MergePixels(d, s, n, [](auto a, auto b) { return a | b; });
            return;
        case 0x66:  // SRCINVERT
            MergePixels(d, s, n, [](auto a, auto b) { return a ^ b; });
            return;
        case 0x33:  // NOTSRCCOPY
            MergePixels(d, s, n, [](auto, auto b) { return ~b & kAllBits; });
            return;
        case 0x00:  // BLACKNESS
            FillPixels(d, n, kBlackPixel);
            return;
        case 0xFF:  // WHITENESS
            FillPixels(d, n, kWhitePixel);
            return;
        case 0x55:  // DSTINVERT
            // The lambda ignores its second operand, so d is passed again merely to have something
            // readable there; s may be null for this operation.
            MergePixels(d, d, n, [](auto a, auto) { return a ^ kAllBits; });
            return;
        case 0xAA:  // the destination as it is
            return;
        default:
            break;
    }
    const bool usesPattern = Rop3UsesPattern(rop);
    if (usesPattern && pat.null) {
        return;  // a null brush leaves the destination alone
    }
    // Only the two common solid-brush operations end here. Other operations with a solid brush go
    // on to the general paths below.
    if (usesPattern && pat.solid) {
        const Pixel p = pat.solidPixel;
        if (rop == 0xF0) {  // PATCOPY
            FillPixels(d, n, p);
            return;
        }
        if (rop == 0x5A) {  // PATINVERT
            MergePixels(d, d, n, [p](auto a, auto) { return a ^ p; });
            return;
        }
    }
    if (!s) {
        // The pattern row once, then a map per pixel; transparent hatch gaps keep the pixel.
        auto mapOf = [rop](Pixel p) { return Rop3Map(rop, p, 0); };
        RowMaps maps;
        if (usesPattern) {
            maps = BrushRowMaps(pat, x0, y, mapOf);
        } else {
            maps.Fill(mapOf(0));
        }
        MapPixels(d, n, maps);
        return;
    }
    // From here on a source row is present, and the operation goes through a function of pattern,
    // source and destination for each pixel.
    const Rop3Fn& fn = Rop3FnOf(rop);
    if (!usesPattern || pat.solid) {
        // When the pattern plays no part, any value would give the same result, so zero is passed.
        const Pixel p = usesPattern ? pat.solidPixel : 0;
        for (int i = 0; i < n; ++i) d[i] = fn(p, s[i], d[i]);
        return;
    }
    // Pattern cells of the row, and masks that keep the pixel under transparent hatch gaps.
    Pixel cell[8], keep[8];
    // The mask wraps into 0 to 7 for negative differences too: y = 2 with an origin of 5 gives -3,
    // and -3 & 7 is row 5.
    const int row = (y - pat.originY) & 7;
    // The cells are laid out starting at surface column x0, so that the loop below can index them
    // with i & 7 and need not look at the brush origin again.
    for (int k = 0; k < 8; ++k) {
        const int col = (x0 + k - pat.originX) & 7;
        cell[k] = pat.pattern[row][col];
        keep[k] = pat.opaque[row][col] ? 0u : 0xFFFFFFFFu;
    }
    for (int i = 0; i < n; ++i) {
        const int k = i & 7;
        // Where keep is all ones the old destination pixel survives; where it is zero the result
        // of the operation is taken.
        d[i] = (fn(cell[k], s[i], d[i]) & ~keep[k]) | (d[i] & keep[k]);
    }
}

// Turns source pixels into the destination's format.
struct Converter {
    // None also covers transfers between two bitmaps of the same kind, where pixels pass through
    // unchanged.
    enum Mode { None, MonoToColor, ColorToMonoByKey, ColorToMonoByBrightness } mode = None;
    Pixel fg = 0;   // monochrome 0 on colour
    Pixel bg = 0;   // monochrome 1 on colour
    Pixel key = 0;  // colour that becomes white on monochrome

    Pixel operator()(Pixel p) const {
        switch (mode) {
            case MonoToColor:
                return p ? bg : fg;
            case ColorToMonoByKey:
                return p == key ? kWhitePixel : kBlackPixel;
            case ColorToMonoByBrightness:
                return MonoOf(ToColorRef(p));
            default:
                return p;
        }
    }
};

// The colours for monochrome to colour come from the destination DC, while the key for colour to
// monochrome comes with the source. If both bitmaps are monochrome or both are colour, the mode
// stays None.
Converter MakeConverter(const DeviceContext& dst, const Bitmap& ds, const BlitSource& src) {
    Converter c;
    if (src.bmp->Mono() && !ds.Mono()) {
        c.mode = Converter::MonoToColor;
        c.fg = ToPixel(dst.st.textColor);
        c.bg = ToPixel(dst.st.bkColor);
    } else if (!src.bmp->Mono() && ds.Mono()) {
        c.mode =
            src.monoByBkColor ? Converter::ColorToMonoByKey : Converter::ColorToMonoByBrightness;
        c.key = ToPixel(src.bkColor);
    }
    return c;
}

// Narrows a in place and tells whether anything is left. After false, a may have its edges crossed
// and must not be used.
bool IntersectInto(RECT& a, const RECT& b) {
    a.left = std::max(a.left, b.left);
    a.top = std::max(a.top, b.top);
    a.right = std::min(a.right, b.right);
    a.bottom = std::min(a.bottom, b.bottom);
    return a.left < a.right && a.top < a.bottom;
}

// For each destination index 0..n-1, the source range [first, last) it takes (already offset
// by the source start and clipped to [0, limit)); empty where the source lies outside.
struct AxisMap {
    std::vector<int> first, last;
    int lo = 0, hi = 0;  // the destination indices with a source: [lo, hi)
};

// Index i takes the source from start + i * extent / n up to start + (i + 1) * extent / n.
// Shrinking 6 to 3 gives index 1 the range [2, 4); enlarging 2 to 4 gives the indices the source
// pixels 0, 0, 1, 1.
AxisMap MapAxis(int n, int start, int extent, int limit, bool mirror) {
    AxisMap m;
    m.first.resize(std::size_t(n));
    m.last.resize(std::size_t(n));
    // An empty range to begin with: if no index finds a source, lo stays above hi and the caller
    // draws nothing.
    m.lo = n;
    m.hi = 0;
    for (int i = 0; i < n; ++i) {
        // Mirroring counts the indices from the far end, so index 0 gets the last source range.
        // The wide type keeps the products below from overflowing int.
        long long ii = mirror ? n - 1 - i : i;
        int a = start + int(ii * extent / n);
        int b = start + int((ii + 1) * extent / n);
        // When enlarging, both divisions can give the same number; each index still needs one
        // source pixel.
        if (b <= a)
            b = a + 1;
        // Clipping comes after the widening to one pixel, so a range wholly outside the bitmap
        // ends up empty and is left out of [lo, hi).
        a = std::max(a, 0);
        b = std::min(b, limit);
        m.first[std::size_t(i)] = a;
        m.last[std::size_t(i)] = b;
        if (a < b) {
            m.lo = std::min(m.lo, i);
            m.hi = std::max(m.hi, i + 1);
        }
    }
    return m;
}

// Destination column c reads source column c - x + sx, so source column 0 falls on x - sx. With x
// = 10, sx = -3, w = 30 and a source 20 wide, columns 13 to 32 are drawn.
void DirectBlit(DeviceContext& dc, Bitmap& ds, int x, int y, int w, int h, const Bitmap& sb, int sx,
                int sy, const Converter& conv, const BrushPaint& pat, unsigned rop) {
    // Only the part whose source lies inside the source bitmap.
    RECT area{std::max(x, x - sx), std::max(y, y - sy), std::min(x + w, x + sb.width - sx),
              std::min(y + h, y + sb.height - sy)};
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    std::vector<Pixel> buf;
    dc.EffectiveClip().ForEachRect([&](RECT r) {
        if (!IntersectInto(r, area))
            return;
        int n = r.right - r.left;
        // The buffer is needed only for converted pixels; otherwise CombineRow reads the source
        // row in place.
        if (conv.mode != Converter::None)
            buf.resize(std::size_t(n));
        for (int yy = r.top; yy < r.bottom; ++yy) {
            const Pixel* s = sb.Row(yy - y + sy) + (r.left - x + sx);
            if (conv.mode != Converter::None) {
                for (int i = 0; i < n; ++i) buf[std::size_t(i)] = conv(s[i]);
                s = buf.data();
            }
            CombineRow(ds.Row(yy) + r.left, s, n, r.left, yy, pat, rop);
        }
    });
}

// Maps columns and rows separately, then builds each destination row in a buffer by merging the
// source block of every pixel, converts it and hands the row to CombineRow. The extents must
// already be positive, with mirroring given by the flags.
void StretchedBlit(DeviceContext& dc, Bitmap& ds, int x, int y, int w, int h, const Bitmap& sb,
                   int sx, int sy, int sw, int sh, bool mirrorX, bool mirrorY,
                   const Converter& conv, const BrushPaint& pat, unsigned rop) {
    AxisMap cols = MapAxis(w, sx, sw, sb.width, mirrorX);
    AxisMap rows = MapAxis(h, sy, sh, sb.height, mirrorY);
    // Inside this area every row and column has a non-empty source range within the bitmap, so the
    // sampling loops need no bounds test.
    RECT area{x + cols.lo, y + rows.lo, x + cols.hi, y + rows.hi};
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    // Shrinking keeps black (AND), keeps white (OR), or drops the pixels in between.
    const int mode = dc.st.stretchMode;
    auto merge = [mode](Pixel a, Pixel b) {
        return mode == BLACKONWHITE ? (a & b) : mode == WHITEONBLACK ? (a | b) : a;
    };
    const bool dropping = mode != BLACKONWHITE && mode != WHITEONBLACK;
    std::vector<Pixel> buf;
    dc.EffectiveClip().ForEachRect([&](RECT r) {
        if (!IntersectInto(r, area))
            return;
        int n = r.right - r.left;
        buf.resize(std::size_t(n));
        for (int yy = r.top; yy < r.bottom; ++yy) {
            std::size_t j = std::size_t(yy - y);
            // When pixels are dropped, only the first source row and column of each range are
            // read.
            int r0 = rows.first[j], r1 = dropping ? r0 + 1 : rows.last[j];
            for (int i = 0; i < n; ++i) {
                std::size_t ci = std::size_t(r.left - x + i);
                int c0 = cols.first[ci], c1 = dropping ? c0 + 1 : cols.last[ci];
                // The loops below visit this first pixel again, which does no harm: a value ANDed
                // or ORed with itself stays the same.
                Pixel v = sb.Row(r0)[c0];
                for (int sr = r0; sr < r1; ++sr) {
                    const Pixel* srow = sb.Row(sr);
                    for (int sc = c0; sc < c1; ++sc) v = merge(v, srow[sc]);
                }
                // Conversion follows the merge, so AND and OR work on the source's own pixel
                // values and not on the destination's colours.
                buf[std::size_t(i)] = conv(v);
            }
            CombineRow(ds.Row(yy) + r.left, buf.data(), n, r.left, yy, pat, rop);
        }
    });
}

}  // namespace

// Splits the rectangle by the effective clip and fills each piece row by row, or in a single run
// when a solid PATCOPY covers whole rows.
void FillRectRop3(DeviceContext& dc, const RECT& rc, const BrushPaint& brush, unsigned rop3Index) {
    Bitmap* ds = dc.Surface();
    if (!ds || rc.right <= rc.left || rc.bottom <= rc.top)
        return;
    if (Rop3UsesPattern(rop3Index) && brush.null)
        return;
    const bool solidCopy = rop3Index == 0xF0 && brush.solid;  // PATCOPY
    dc.EffectiveClip().ForEachRect([&](RECT r) {
        if (!IntersectInto(r, rc))
            return;
        // Both edges must match the surface: a narrower piece has pixels between its rows that
        // must stay untouched.
        if (solidCopy && r.left == 0 && r.right == ds->width) {
            // Whole rows lie end to end: one run.
            FillPixels(ds->Row(r.top), std::size_t(r.right) * std::size_t(r.bottom - r.top),
                       brush.solidPixel);
            return;
        }
        for (int yy = r.top; yy < r.bottom; ++yy) {
            CombineRow(ds->Row(yy) + r.left, nullptr, r.right - r.left, r.left, yy, brush,
                       rop3Index);
        }
    });
}

void FillRegion(DeviceContext& dc, const Region& rgn, const BrushPaint& brush, unsigned rop3Index) {
    Bitmap* ds = dc.Surface();
    if (!ds)
        return;
    if (Rop3UsesPattern(rop3Index) && brush.null)
        return;
    // Intersect changes the region it is called on, so the work is done on a copy and the caller's
    // region stays as it was.
    Region area = rgn;
    area.Intersect(dc.EffectiveClip());
    area.ForEachRect([&](RECT r) {
        for (int yy = r.top; yy < r.bottom; ++yy) {
            CombineRow(ds->Row(yy) + r.left, nullptr, r.right - r.left, r.left, yy, brush,
                       rop3Index);
        }
    });
}

// Makes the extents positive first, then sends operations without a source to FillRectRop3. For
// the others it copies an overlapping source, picks the pixel conversion and chooses between the
// direct and the stretched path.
void Blit(DeviceContext& dc, int x, int y, int w, int h, const BlitSource* src, int sx, int sy,
          int sw, int sh, unsigned rop) {
    Bitmap* ds = dc.Surface();
    if (!ds || w == 0 || h == 0)
        return;
    // Two negative extents cancel out, so only differing signs mirror. This has to be worked out
    // before the signs are removed below.
    const bool mirrorX = (w < 0) != (sw < 0);
    const bool mirrorY = (h < 0) != (sh < 0);
    // A negative width extends to the left: x = 10 with w = -4 becomes x = 6 with w = 4, columns 6
    // to 9.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    BrushPaint pat;
    if (Rop3UsesPattern(rop))
        pat = RealizeSelectedBrush(dc);
    // Comes after the extents are made positive, because FillRectRop3 ignores a rectangle whose
    // right edge is not beyond its left.
    if (!Rop3UsesSource(rop)) {
        FillRectRop3(dc, RECT{x, y, x + w, y + h}, pat, rop);
        return;
    }
    // Source extents of zero are refused only here, since callers pass zeros for operations that
    // use no source.
    if (!src || !src->bmp || sw == 0 || sh == 0)
        return;
    if (sw < 0) {
        sx += sw;
        sw = -sw;
    }
    if (sh < 0) {
        sy += sh;
        sh = -sh;
    }
    const Bitmap* sb = src->bmp;
    // Reading from the bitmap being written: work from a copy of the source part.
    std::unique_ptr<Bitmap> copy;
    // Without the copy, rows or pixels already written could be read again as source. It is made
    // only if the part of the source inside the bitmap meets the destination rectangle.
    if (sb == ds) {
        RECT part{sx, sy, sx + sw, sy + sh};
        if (!IntersectInto(part, RECT{0, 0, sb->width, sb->height}))
            return;
        RECT dstRect{x, y, x + w, y + h};
        if (IntersectInto(dstRect, part)) {
            int pw = part.right - part.left, ph = part.bottom - part.top;
            copy = std::make_unique<Bitmap>(pw, ph, sb->bitsPixel);
            for (int r = 0; r < ph; ++r) {
                std::memcpy(copy->Row(r), sb->Row(part.top + r) + part.left,
                            std::size_t(pw) * sizeof(Pixel));
            }
            sb = copy.get();
            // Source coordinates now count from the corner of the copy. A start outside the bitmap
            // stays outside: with sx = -2 the part begins at 0 and sx remains -2, so the clipping
            // that follows is the same.
            sx -= part.left;
            sy -= part.top;
        }
    }
    // The source may have been replaced by the copy, so a local description is changed and the
    // caller's is left alone.
    BlitSource effective = *src;
    effective.bmp = sb;
    const Converter conv = MakeConverter(dc, *ds, effective);
    // Equal sizes without mirroring need no axis maps and no merging.
    if (w == sw && h == sh && !mirrorX && !mirrorY) {
        DirectBlit(dc, *ds, x, y, w, h, *sb, sx, sy, conv, pat, rop);
    } else {
        StretchedBlit(dc, *ds, x, y, w, h, *sb, sx, sy, sw, sh, mirrorX, mirrorY, conv, pat, rop);
    }
}

}  // namespace platform::gdi

using namespace platform::gdi;

namespace {

// The source of a DC for a transfer; false when the DC is not usable as one.
bool SourceOf(HDC hdc, BlitSource& out, const DeviceContext*& dc) {
    // The DC is handed back so that the caller can turn source coordinates into surface
    // coordinates with it.
    dc = FindDC(hdc);
    if (!dc || !dc->Surface())
        return false;
    out.bmp = dc->Surface();
    out.monoByBkColor = true;
    out.bkColor = dc->st.bkColor;
    return true;
}

}  // namespace

// With the same extents for source and destination, negative ones cancel out and Blit ends on the
// direct path.
BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop) {
    return StretchBlt(dst, x, y, w, h, src, sx, sy, w, h, rop);
}

BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                DWORD rop) {
    DeviceContext* dc = FindDC(dst);
    if (!dc)
        return FALSE;
    unsigned index = Rop3Index(rop);
    // Operations without a source do not look at src, so it may be null or unknown for them.
    if (!Rop3UsesSource(index)) {
        Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), w, h, nullptr, 0, 0, 0, 0, index);
        return TRUE;
    }
    BlitSource bs;
    const DeviceContext* sdc = nullptr;
    if (!SourceOf(src, bs, sdc))
        return FALSE;
    // Only the two origins are converted. The extents go through unchanged, because logical and
    // surface coordinates differ by a shift alone.
    Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), w, h, &bs, sdc->SurfaceX(sx), sdc->SurfaceY(sy), sw,
         sh, index);
    return TRUE;
}

BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    DeviceContext* dc = FindDC(hdc);
    unsigned index = Rop3Index(rop);
    // There is no source DC here, so an operation that needs one is refused.
    if (!dc || Rop3UsesSource(index))
        return FALSE;
    Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), w, h, nullptr, 0, 0, 0, 0, index);
    return TRUE;
}
