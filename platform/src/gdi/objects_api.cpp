// Pens, brushes, palettes and the generic object calls (DeleteObject, GetObject, ...).
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gdi/dc.h"

using namespace platform::gdi;

namespace {

// Creates pens, brushes and palettes and answers the calls that work on any handle. The short
// creators fill a LOGPEN or LOGBRUSH and pass it to the matching Indirect function, which checks
// it, copies it into a new object and adds that to the handle table. The generic calls look the
// handle up there and branch on the object's kind, since one table holds them all.
template <class T>
int CopyOut(const T& value, int size, void* out) {
    // A null buffer asks for the size needed.
    if (!out) {
        return int(sizeof(T));
    }
    // A short buffer gets a truncated structure and a negative size copies nothing, so the result
    // is the number of bytes written.
    int n = std::clamp(size, 0, int(sizeof(T)));
    std::memcpy(out, &value, std::size_t(n));
    return n;
}

// Copies the top-left 8 x 8 pixels of a bitmap (tiled when it is smaller).
void CopyPattern(const Bitmap& bmp, Brush& brush) {
    brush.patternMono = bmp.Mono();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The modulo repeats small bitmaps: at width 3, the columns read are 0, 1, 2, 0, 1, 2,
            // 0, 1.
            brush.pattern[y][x] = bmp.Row(y % bmp.height)[x % bmp.width];
        }
    }
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN lp{UINT(style), POINT{width, 0}, color};
    return CreatePenIndirect(&lp);
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
    // The style is unsigned here, so a negative one from CreatePen becomes huge and is rejected
    // too.
    if (!lp || lp->lopnStyle > PS_INSIDEFRAME) {
        return nullptr;
    }
    auto pen = std::make_unique<Pen>();
    pen->lp = *lp;
    // The sign of the width is dropped. Zero is stored as given, for GetObject to report, and
    // RealizeSelectedPen draws it one pixel wide.
    pen->lp.lopnWidth.x = std::abs(pen->lp.lopnWidth.x);
    pen->lp.lopnWidth.y = 0;
    return AddHandle<HPEN>(std::move(pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    LOGBRUSH lb{BS_HATCHED, color, hatch};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreatePatternBrush(HBITMAP bmp) {
    // The bitmap handle travels in the hatch field, where CreateBrushIndirect casts it back.
    LOGBRUSH lb{BS_PATTERN, 0, reinterpret_cast<std::intptr_t>(bmp)};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) {
        return nullptr;
    }
    auto brush = std::make_unique<Brush>();
    brush->style = lb->lbStyle;
    switch (lb->lbStyle) {
        case BS_SOLID:
            brush->color = lb->lbColor;
            break;
        case BS_NULL:
            break;
        case BS_HATCHED:
            if (lb->lbHatch < HS_HORIZONTAL || lb->lbHatch > HS_DIAGCROSS) {
                return nullptr;
            }
            brush->color = lb->lbColor;
            brush->hatch = int(lb->lbHatch);
            break;
        case BS_PATTERN: {
            HBITMAP h = reinterpret_cast<HBITMAP>(lb->lbHatch);
            const Bitmap* bmp = FindBitmap(h);
            if (!bmp) {
                return nullptr;
            }
            // The pixels are copied now, so later drawing on or deleting the bitmap does not alter
            // the brush. The handle is kept just to be reported by GetObject.
            CopyPattern(*bmp, *brush);
            brush->patternBitmap = h;
            break;
        }
        default:
            return nullptr;
    }
    return AddHandle<HBRUSH>(std::move(brush));
}

HPALETTE CreatePalette(const LOGPALETTE* lp) {
    if (!lp || lp->palNumEntries == 0) {
        return nullptr;
    }
    auto pal = std::make_unique<Palette>();
    // The caller's structure must really hold palNumEntries entries, as the count is taken at its
    // word.
    pal->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return AddHandle<HPALETTE>(std::move(pal));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL) {
    DeviceContext* dc = FindDC(hdc);
    // Both handles are checked before anything changes, so a failed call leaves the old palette
    // selected.
    if (!dc || !FindPalette(pal)) {
        return nullptr;
    }
    HPALETTE old = dc->st.palette;
    dc->st.palette = pal;
    return old;
}

UINT RealizePalette(HDC hdc) {
    // No colours are remapped, so a valid DC reports 0 entries.
    return FindDC(hdc) ? 0 : UINT(-1);
}

COLORREF GetNearestColor(HDC hdc, COLORREF c) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        // Cannot be mistaken for a colour, since real results have a zero top byte.
        return 0xFFFFFFFFu;
    }
    // The low word is an index into the selected palette: 0x01000003 takes entry 3. An index past
    // the end, or a missing palette, gives black.
    if ((c & 0xFF000000u) == 0x01000000u) {  // PALETTEINDEX
        const Palette* pal = FindPalette(dc->st.palette);
        WORD i = LOWORD(c);
        if (pal && i < pal->entries.size()) {
            const PALETTEENTRY& e = pal->entries[i];
            c = RGB(e.peRed, e.peGreen, e.peBlue);
        } else {
            c = 0;
        }
    }
    // Drops the flag byte of other colour forms, leaving plain RGB.
    c &= 0xFFFFFFu;
    const Bitmap* s = dc->Surface();
    if (s && s->Mono()) {
        return ToColorRef(MonoOf(c));
    }
    return c;
}

BOOL DeleteObject(HGDIOBJ obj) {
    GdiObject* o = FindObject(obj);
    // DCs and icons share the table but are refused here; DestroyIcon removes icons.
    if (!o || o->kind == Kind::DC || o->kind == Kind::Icon) {
        return FALSE;
    }
    if (o->stock) {
        return TRUE;
    }
    if (o->kind == Kind::Bitmap) {
        auto* bmp = static_cast<Bitmap*>(o);
        // The back reference alone does not block deletion: the DC must exist and still hold this
        // very bitmap.
        if (const DeviceContext* dc = FindDC(bmp->selectedIn)) {
            if (dc->st.bitmap == obj) {
                return FALSE;  // still selected: the DC draws on it
            }
        }
    }
    RemoveObject(obj);
    return TRUE;
}

int GetObject(HGDIOBJ obj, int size, void* out) {
    GdiObject* o = FindObject(obj);
    if (!o) {
        return 0;
    }
    switch (o->kind) {
        case Kind::Pen:
            return CopyOut(static_cast<Pen*>(o)->lp, size, out);
        case Kind::Brush: {
            auto* b = static_cast<Brush*>(o);
            // The meaning of lbHatch follows the style: a hatch index, a bitmap handle, or 0 for
            // the others.
            LOGBRUSH lb{b->style, b->color, 0};
            if (b->style == BS_HATCHED) {
                lb.lbHatch = b->hatch;
            } else if (b->style == BS_PATTERN) {
                lb.lbHatch = reinterpret_cast<std::intptr_t>(b->patternBitmap);
            }
            return CopyOut(lb, size, out);
        }
        case Kind::Font:
            return CopyOut(static_cast<Font*>(o)->lf, size, out);
        case Kind::Bitmap: {
            auto* b = static_cast<Bitmap*>(o);
            // Row bytes are those of GetBitmapBits data: at width 17, 4 for monochrome and 68 for
            // 32 bits. The pixel pointer is not exposed.
            BITMAP bm{0, b->width,           b->height, BitmapWidthBytes(b->width, b->bitsPixel),
                      1, WORD(b->bitsPixel), nullptr};
            return CopyOut(bm, size, out);
        }
        case Kind::Palette: {
            // For a palette only the entry count is returned, as a WORD.
            WORD n = WORD(static_cast<Palette*>(o)->entries.size());
            return CopyOut(n, size, out);
        }
        default:
            return 0;
    }
}

DWORD GetObjectType(HGDIOBJ obj) {
    GdiObject* o = FindObject(obj);
    if (!o) {
        return 0;
    }
    switch (o->kind) {
        case Kind::Pen:
            return OBJ_PEN;
        case Kind::Brush:
            return OBJ_BRUSH;
        case Kind::Font:
            return OBJ_FONT;
        case Kind::Bitmap:
            return OBJ_BITMAP;
        case Kind::Region:
            return OBJ_REGION;
        case Kind::Palette:
            return OBJ_PAL;
        case Kind::DC:
            return static_cast<DeviceContext*>(o)->dcKind == DCKind::Memory ? OBJ_MEMDC : OBJ_DC;
        default:
            return 0;
    }
}

BOOL UnrealizeObject(HGDIOBJ obj) {
    GdiObject* o = FindObject(obj);
    // Nothing is reset; the call merely tells whether the handle is a brush or palette.
    return o && (o->kind == Kind::Brush || o->kind == Kind::Palette) ? TRUE : FALSE;
}
