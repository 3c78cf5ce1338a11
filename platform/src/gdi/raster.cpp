// Clipped pixel and span writes and brush realisation.
#include "gdi/raster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <utility>

namespace platform::gdi {

namespace {

// Rows of the six hatch styles, bit x set where the hatch line passes.
bool HatchBit(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL:
            return y == 7;
        case HS_VERTICAL:
            return x == 7;
        case HS_FDIAGONAL:
            return x == y;
        case HS_BDIAGONAL:
            return x + y == 7;
        case HS_CROSS:
            return x == 7 || y == 7;
        case HS_DIAGCROSS:
            return x == y || x + y == 7;
        default:
            return false;
    }
}

// Calls f(x0, x1) for the parts of the span [x0, x1) of row y inside the region.
template <class F>
void ForClippedSpans(const Region& clip, int y, int x0, int x1, F&& f) {
    if (x0 >= x1)
        return;
    int n = 0;
    const pixman_box32_t* b =
        pixman_region32_rectangles(const_cast<pixman_region32_t*>(clip.Raw()), &n);
    // Bands are sorted by y; skip those above the row.
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (b[mid].y2 <= y)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < n && b[i].y1 <= y; ++i) {
        if (b[i].y2 <= y)
            continue;
        int a = std::max(x0, int(b[i].x1));
        int e = std::min(x1, int(b[i].x2));
        if (a < e)
            f(a, e);
    }
}

}  // namespace

BrushPaint RealizeBrush(const DeviceContext& dc, const Brush* brush) {
    BrushPaint bp;
    const Bitmap* surface = dc.Surface();
    if (!brush || !surface || brush->style == BS_NULL) {
        return bp;
    }
    bp.null = false;
    bp.originX = dc.surfaceOffset.x + dc.st.brushOrg.x;
    bp.originY = dc.surfaceOffset.y + dc.st.brushOrg.y;
    auto px = [&](COLORREF c) { return SurfacePixel(*surface, c); };
    switch (brush->style) {
        case BS_SOLID:
            bp.solid = true;
            bp.solidPixel = px(brush->color);
            break;
        case BS_HATCHED: {
            Pixel fg = px(brush->color);
            Pixel bg = px(dc.st.bkColor);
            bool opaqueBk = dc.st.bkMode != TRANSPARENT;
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    bool on = HatchBit(brush->hatch, x, y);
                    bp.pattern[y][x] = on ? fg : bg;
                    bp.opaque[y][x] = on || opaqueBk;
                }
            }
            break;
        }
        default: {  // BS_PATTERN, BS_DIBPATTERN
            Pixel fg = px(dc.st.textColor);
            Pixel bg = px(dc.st.bkColor);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    Pixel p = brush->pattern[y][x];
                    if (brush->patternMono) {
                        p = p ? bg : fg;
                    } else if (surface->Mono()) {
                        p = MonoOf(ToColorRef(p));
                    }
                    bp.pattern[y][x] = p;
                    bp.opaque[y][x] = true;
                }
            }
            break;
        }
    }
    return bp;
}

BrushPaint RealizeSelectedBrush(const DeviceContext& dc) {
    return RealizeBrush(dc, FindBrush(dc.st.brush));
}

void PlotRop2(DeviceContext& dc, int x, int y, Pixel pen, int rop2) {
    Bitmap* s = dc.Surface();
    if (!s || !dc.EffectiveClip().Contains(x, y))
        return;
    Pixel& d = s->Row(y)[x];
    d = ApplyRop2(rop2, pen, d);
    if (s->Mono())
        d = d ? kWhitePixel : kBlackPixel;
}

namespace {

template <std::size_t... I>
constexpr std::array<Rop3Fn, 256> MakeRop3Fns(std::index_sequence<I...>) {
    return {Rop3Fn(unsigned(I))...};
}
constexpr std::array<Rop3Fn, 256> kRop3Fns = MakeRop3Fns(std::make_index_sequence<256>{});

using Quad = Pixel __attribute__((vector_size(16)));

// Runs of at least this many pixels are filled by the C library.
constexpr std::size_t kLongFill = 256;

}  // namespace

const Rop3Fn& Rop3FnOf(unsigned index) {
    return kRop3Fns[index & 0xFFu];
}

void FillPixels(Pixel* d, std::size_t n, Pixel v) {
    // Long runs: the C library's fill of 32-bit units, which takes the widest stores the
    // processor has.
    static_assert(sizeof(wchar_t) == sizeof(Pixel));
    if (n >= kLongFill) {
        std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(v), n);
        return;
    }
    // Single pixels up to a 16-byte boundary, then aligned stores, 64 bytes a step.
    for (; n > 0 && (reinterpret_cast<std::uintptr_t>(d) & 15u) != 0; --n) *d++ = v;
    Pixel* const a = static_cast<Pixel*>(__builtin_assume_aligned(d, 16));
    const Quad w = {v, v, v, v};
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        std::memcpy(a + i, &w, 16);
        std::memcpy(a + i + 4, &w, 16);
        std::memcpy(a + i + 8, &w, 16);
        std::memcpy(a + i + 12, &w, 16);
    }
    for (; i + 4 <= n; i += 4) std::memcpy(a + i, &w, 16);
    for (; i < n; ++i) a[i] = v;
}

void MapPixels(Pixel* d, int n, const RowMaps& maps) {
    int i = 0;
    if (n >= 8) {
        Quad k0, k1, f0, f1;
        std::memcpy(&k0, maps.keep, 16);
        std::memcpy(&k1, maps.keep + 4, 16);
        std::memcpy(&f0, maps.flip, 16);
        std::memcpy(&f1, maps.flip + 4, 16);
        for (; i + 8 <= n; i += 8) {
            Quad a, b;
            std::memcpy(&a, d + i, 16);
            std::memcpy(&b, d + i + 4, 16);
            a = (a & k0) ^ f0;
            b = (b & k1) ^ f1;
            std::memcpy(d + i, &a, 16);
            std::memcpy(d + i + 4, &b, 16);
        }
    }
    for (int k = 0; i < n; ++i, ++k) d[i] = (d[i] & maps.keep[k]) ^ maps.flip[k];
}

SpanRop2Writer::SpanRop2Writer(DeviceContext& dc, const BrushPaint& brush, int rop2)
    : surface_(brush.null ? nullptr : dc.Surface()), brush_(brush), rop2_(rop2) {
    if (!surface_)
        return;
    clip_ = &dc.EffectiveClip();
    simpleClip_ = clip_->Kind() == SIMPLEREGION;
    clipBox_ = clip_->Bounds();
    mono_ = surface_->Mono();
    fill_ = brush.solid && rop2 == R2_COPYPEN;
    if (brush.solid)
        solidMaps_.Fill(Rop2Map(rop2, brush.solidPixel));
}

void SpanRop2Writer::WriteClipped(int y, int x0, int x1) const {
    Pixel* row = nullptr;
    ForClippedSpans(*clip_, y, x0, x1, [&](int a, int e) {
        if (!row)
            row = surface_->Row(y);
        Write(row, y, a, e);
    });
}

void SpanRop2Writer::Write(Pixel* row, int y, int a, int e) const {
    if (fill_) {
        FillPixels(row + a, e - a, brush_.solidPixel);
        return;
    }
    if (mono_) {
        for (int x = a; x < e; ++x) {
            if (!brush_.OpaqueAt(x, y))
                continue;
            Pixel v = ApplyRop2(rop2_, brush_.At(x, y), row[x]);
            row[x] = v ? kWhitePixel : kBlackPixel;
        }
        return;
    }
    if (brush_.solid) {
        MapPixels(row + a, e - a, solidMaps_);
        return;
    }
    const int rop2 = rop2_;
    MapPixels(row + a, e - a,
              BrushRowMaps(brush_, a, y, [rop2](Pixel p) { return Rop2Map(rop2, p); }));
}

void SpanRop2(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, int rop2) {
    SpanRop2Writer(dc, brush, rop2)(y, x0, x1);
}

void SpanRop3(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush,
              unsigned rop3Index) {
    Bitmap* s = dc.Surface();
    if (!s)
        return;
    const bool usesPattern = Rop3UsesPattern(rop3Index);
    // A null brush leaves the pixels as they are.
    if (usesPattern && brush.null)
        return;
    Pixel* row = nullptr;
    const bool mono = s->Mono();
    ForClippedSpans(dc.EffectiveClip(), y, x0, x1, [&](int a, int e) {
        if (!row)
            row = s->Row(y);
        if (rop3Index == 0xF0 && brush.solid) {
            FillPixels(row + a, e - a, brush.solidPixel);
            return;
        }
        if (mono) {
            for (int x = a; x < e; ++x) {
                // A transparent hatch gap leaves the pixel as it is.
                if (usesPattern && !brush.OpaqueAt(x, y))
                    continue;
                Pixel v = ApplyRop3(rop3Index, usesPattern ? brush.At(x, y) : 0, 0, row[x]);
                row[x] = v ? kWhitePixel : kBlackPixel;
            }
            return;
        }
        auto mapOf = [rop3Index](Pixel p) { return Rop3Map(rop3Index, p, 0); };
        RowMaps maps;
        if (usesPattern) {
            maps = BrushRowMaps(brush, a, y, mapOf);
        } else {
            maps.Fill(mapOf(0));
        }
        MapPixels(row + a, e - a, maps);
    });
}

}  // namespace platform::gdi
