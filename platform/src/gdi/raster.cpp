// Clipped pixel and span writes and brush realisation.
#include "gdi/raster.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// Rows of the six hatch styles, bit x set where the hatch line passes.
bool HatchBit(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL: return y == 7;
        case HS_VERTICAL: return x == 7;
        case HS_FDIAGONAL: return x == y;
        case HS_BDIAGONAL: return x + y == 7;
        case HS_CROSS: return x == 7 || y == 7;
        case HS_DIAGCROSS: return x == y || x + y == 7;
        default: return false;
    }
}

// Calls f(x0, x1) for the parts of the span [x0, x1) of row y inside the region.
template <class F>
void ForClippedSpans(const Region& clip, int y, int x0, int x1, F&& f) {
    if (x0 >= x1) return;
    int n = 0;
    const pixman_box32_t* b = pixman_region32_rectangles(const_cast<pixman_region32_t*>(clip.Raw()), &n);
    // Bands are sorted by y; skip those above the row.
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (b[mid].y2 <= y) lo = mid + 1; else hi = mid;
    }
    for (int i = lo; i < n && b[i].y1 <= y; ++i) {
        if (b[i].y2 <= y) continue;
        int a = std::max(x0, int(b[i].x1));
        int e = std::min(x1, int(b[i].x2));
        if (a < e) f(a, e);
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

BrushPaint RealizeSelectedBrush(const DeviceContext& dc) { return RealizeBrush(dc, FindBrush(dc.st.brush)); }

void PlotRop2(DeviceContext& dc, int x, int y, Pixel pen, int rop2) {
    Bitmap* s = dc.Surface();
    if (!s || !dc.EffectiveClip().Contains(x, y)) return;
    Pixel& d = s->Row(y)[x];
    d = ApplyRop2(rop2, pen, d);
    if (s->Mono()) d = d ? kWhitePixel : kBlackPixel;
}

void SpanRop2(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, int rop2) {
    Bitmap* s = dc.Surface();
    if (!s || brush.null) return;
    Pixel* row = nullptr;
    ForClippedSpans(dc.EffectiveClip(), y, x0, x1, [&](int a, int e) {
        if (!row) row = s->Row(y);
        if (brush.solid && rop2 == R2_COPYPEN) {
            std::fill(row + a, row + e, brush.solidPixel);
            return;
        }
        for (int x = a; x < e; ++x) {
            if (!brush.OpaqueAt(x, y)) continue;
            Pixel v = ApplyRop2(rop2, brush.At(x, y), row[x]);
            row[x] = s->Mono() ? (v ? kWhitePixel : kBlackPixel) : v;
        }
    });
}

void SpanRop3(DeviceContext& dc, int y, int x0, int x1, const BrushPaint& brush, unsigned rop3Index) {
    Bitmap* s = dc.Surface();
    if (!s) return;
    Pixel* row = nullptr;
    ForClippedSpans(dc.EffectiveClip(), y, x0, x1, [&](int a, int e) {
        if (!row) row = s->Row(y);
        bool usesPattern = Rop3UsesPattern(rop3Index);
        if (rop3Index == 0xF0 && brush.solid) {
            std::fill(row + a, row + e, brush.solidPixel);
            return;
        }
        for (int x = a; x < e; ++x) {
            // A null brush, or a transparent hatch gap, leaves the pixel as it is.
            if (usesPattern && (brush.null || !brush.OpaqueAt(x, y))) continue;
            Pixel v = ApplyRop3(rop3Index, usesPattern ? brush.At(x, y) : 0, 0, row[x]);
            row[x] = s->Mono() ? (v ? kWhitePixel : kBlackPixel) : v;
        }
    });
}

}  // namespace platform::gdi
