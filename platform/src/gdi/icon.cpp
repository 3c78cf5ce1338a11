// Icons and cursors: an AND mask and an XOR picture.
#include "gdi/icon.h"

#include <algorithm>
#include <cstring>

#include "gdi/dc.h"

namespace platform::gdi {

// Builds icons and cursors as one object that owns two bitmaps of equal size, and draws them by
// combining both with the surface. CreateIcon and CreateCursor go through Create, while
// CreateIconIndirect and CopyIcon copy existing bitmaps; these routes end in MakeIcon, which
// checks the pair and adds the icon to the handle table. The mask and picture inside an icon have
// no handles of their own and die with it. GetIconInfo therefore hands out fresh copies.
std::unique_ptr<Bitmap> CopyBitmap(const Bitmap& bmp) {
    auto copy = std::make_unique<Bitmap>(bmp.width, bmp.height, bmp.bitsPixel);
    copy->pixels = bmp.pixels;
    return copy;
}

// Takes over both bitmaps, so they are freed when the checks fail. Equal sizes matter because
// DrawIcon reads the two with the same row and column.
HICON MakeIcon(std::unique_ptr<Bitmap> mask, std::unique_ptr<Bitmap> color, bool isIcon,
               POINT hotSpot) {
    if (!mask || !color || mask->width != color->width || mask->height != color->height) {
        return nullptr;
    }
    // A colour mask is cut to black or white by brightness, so that the AND in DrawIcon clears or
    // keeps whole pixels. Grey 0x808080 weighs 128 * 100 = 12800 and turns white, 0x7F7F7F weighs
    // 12700 and turns black.
    if (!mask->Mono()) {
        for (Pixel& p : mask->pixels) p = MonoOf(ToColorRef(p));
        mask->bitsPixel = 1;
    }
    auto icon = std::make_unique<Icon>();
    icon->isIcon = isIcon;
    icon->width = mask->width;
    icon->height = mask->height;
    icon->hotSpot = hotSpot;
    icon->mask = std::move(mask);
    icon->color = std::move(color);
    return AddHandle<HICON>(std::move(icon));
}

}  // namespace platform::gdi

using namespace platform::gdi;

namespace {

// Takes a new bitmap out of the handle table, to be owned by an icon.
std::unique_ptr<Bitmap> Take(HBITMAP h) {
    // A stock bitmap stays in the table; the null result makes MakeIcon fail.
    if (!FindBitmap(h) || FindBitmap(h)->stock)
        return nullptr;
    return std::unique_ptr<Bitmap>(static_cast<Bitmap*>(RemoveObject(h).release()));
}

// The top or bottom half of a double-height monochrome bitmap.
std::unique_ptr<Bitmap> Half(const Bitmap& bmp, bool bottom) {
    // An odd last row is dropped: height 33 gives halves of rows 0-15 and 16-31.
    int h = bmp.height / 2;
    auto out = std::make_unique<Bitmap>(bmp.width, h, bmp.bitsPixel);
    for (int y = 0; y < h; ++y) {
        std::memcpy(out->Row(y), bmp.Row(bottom ? y + h : y),
                    std::size_t(bmp.width) * sizeof(Pixel));
    }
    return out;
}

HICON Create(int xHot, int yHot, bool isIcon, int w, int h, UINT depth, const void* andBits,
             const void* xorBits) {
    if (!andBits || !xorBits || !ValidBitmapSize(w, h))
        return nullptr;
    auto mask = Take(CreateBitmap(w, h, 1, 1, andBits));
    auto color = Take(CreateBitmap(w, h, 1, depth, xorBits));
    return MakeIcon(std::move(mask), std::move(color), isIcon, POINT{xHot, yHot});
}

}  // namespace

// The hot spot is the centre, (16, 16) for 32 x 32. Planes and bits are multiplied into the depth
// of a single-plane bitmap.
HICON CreateIcon(HINSTANCE, int width, int height, BYTE planes, BYTE bitsPerPixel,
                 const void* andBits, const void* xorBits) {
    return Create(width / 2, height / 2, true, width, height, UINT(planes) * bitsPerPixel, andBits,
                  xorBits);
}

HCURSOR CreateCursor(HINSTANCE, int xHot, int yHot, int width, int height, const void* andBits,
                     const void* xorBits) {
    return Create(xHot, yHot, false, width, height, 1, andBits, xorBits);
}

HICON CreateIconIndirect(const ICONINFO* info) {
    if (!info)
        return nullptr;
    const Bitmap* mask = FindBitmap(info->hbmMask);
    if (!mask)
        return nullptr;
    std::unique_ptr<Bitmap> m, c;
    // Copies are taken, so the caller still owns the bitmaps it passed. Without a colour bitmap,
    // the mask holds the AND half above the XOR half.
    if (const Bitmap* color = FindBitmap(info->hbmColor)) {
        m = CopyBitmap(*mask);
        c = CopyBitmap(*color);
    } else {
        if (mask->height < 2)
            return nullptr;
        m = Half(*mask, false);
        c = Half(*mask, true);
    }
    // Uses the size after halving, so a 32 x 64 double mask gives an icon centre of (16, 16). This
    // has to come before the moves below, which empty m.
    POINT hot = info->fIcon ? POINT{m->width / 2, m->height / 2}
                            : POINT{LONG(info->xHotspot), LONG(info->yHotspot)};
    return MakeIcon(std::move(m), std::move(c), info->fIcon != FALSE, hot);
}

BOOL GetIconInfo(HICON h, ICONINFO* info) {
    const Icon* icon = FindIcon(h);
    if (!icon || !info)
        return FALSE;
    info->fIcon = icon->isIcon ? TRUE : FALSE;
    info->xHotspot = DWORD(icon->hotSpot.x);
    info->yHotspot = DWORD(icon->hotSpot.y);
    if (icon->color->Mono()) {
        // Monochrome: the mask above the picture in one bitmap, no colour bitmap.
        auto both = std::make_unique<Bitmap>(icon->width, icon->height * 2, 1);
        std::copy(icon->mask->pixels.begin(), icon->mask->pixels.end(), both->pixels.begin());
        // Rows are stored top first at equal width, so appending the picture puts it below the
        // mask: for 32 x 32 it starts at pixel 1024, row 32.
        std::copy(icon->color->pixels.begin(), icon->color->pixels.end(),
                  both->pixels.begin() + std::ptrdiff_t(icon->mask->pixels.size()));
        info->hbmMask = AddHandle<HBITMAP>(std::move(both));
        info->hbmColor = nullptr;
    } else {
        info->hbmMask = AddHandle<HBITMAP>(CopyBitmap(*icon->mask));
        info->hbmColor = AddHandle<HBITMAP>(CopyBitmap(*icon->color));
    }
    return TRUE;
}

BOOL DestroyIcon(HICON h) {
    const Icon* icon = FindIcon(h);
    if (!icon)
        return FALSE;
    // A stock icon is kept although the call reports success. For others, dropping the pointer
    // RemoveObject returns destroys the icon and its bitmaps.
    if (!icon->stock)
        RemoveObject(h);
    return TRUE;
}

BOOL DestroyCursor(HCURSOR h) {
    return DestroyIcon(h);
}

HICON CopyIcon(HICON h) {
    const Icon* icon = FindIcon(h);
    if (!icon)
        return nullptr;
    return MakeIcon(CopyBitmap(*icon->mask), CopyBitmap(*icon->color), icon->isIcon, icon->hotSpot);
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON h) {
    DeviceContext* dc = FindDC(hdc);
    const Icon* icon = FindIcon(h);
    Bitmap* s = dc ? dc->Surface() : nullptr;
    if (!s || !icon)
        return FALSE;
    const int ox = dc->SurfaceX(x), oy = dc->SurfaceY(y);
    const RECT box{ox, oy, ox + icon->width, oy + icon->height};
    dc->EffectiveClip().ForEachRect([&](RECT r) {
        // Clamping to the icon's box keeps the mask and picture indices in range; a clip rectangle
        // outside the box ends up empty and its loops do nothing.
        r.left = std::max(r.left, box.left);
        r.top = std::max(r.top, box.top);
        r.right = std::min(r.right, box.right);
        r.bottom = std::min(r.bottom, box.bottom);
        for (int yy = r.top; yy < r.bottom; ++yy) {
            Pixel* d = s->Row(yy);
            const Pixel* m = icon->mask->Row(yy - oy);
            const Pixel* c = icon->color->Row(yy - oy);
            for (int xx = r.left; xx < r.right; ++xx) {
                Pixel pic = c[xx - ox];
                // A colour picture is reduced first, so that a monochrome surface keeps only black
                // and white pixels.
                if (s->Mono() && !icon->color->Mono())
                    pic = MonoOf(ToColorRef(pic));
                // A white mask keeps the surface and a black one clears it, then the picture is
                // XORed in. White in both inverts: 0x123456 becomes 0xEDCBA9.
                d[xx] = (d[xx] & m[xx - ox]) ^ pic;
            }
        }
    });
    return TRUE;
}
