// Device-independent bitmaps: 1, 4, 8, 24 and 32 bit BI_RGB, bottom-up and top-down.
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "gdi/blit.h"

using namespace platform::gdi;

namespace {

// A DIB's layout as its header describes it.
struct DibFormat {
    int width = 0;
    int height = 0;  // rows, always positive
    int bpp = 0;
    // Taken from the sign of biHeight. It decides how MemoryRow maps rows, so it must be set
    // before any row is located.
    bool topDown = false;
    std::size_t stride = 0;
    std::vector<Pixel> colors;  // the colour table as pixels (1, 4 and 8 bits)

    // Row index in memory of a row counted from the top of the picture.
    int MemoryRow(int topRow) const { return topDown ? topRow : height - 1 - topRow; }
};

bool ValidDepth(int bpp) {
    return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32;
}

// Rows are padded to a multiple of four bytes. Three pixels at 24 bits take 72 bits: (72 + 31) /
// 32 = 3 words, so 12 bytes, of which 9 hold pixels. The cast keeps the product from being
// computed in int.
std::size_t Stride(int width, int bpp) {
    return ((std::size_t(width) * bpp + 31) / 32) * 4;
}

// Checks the header, then fills f with the layout and, up to 8 bits, the colour table. Once the
// checks are passed nothing else fails. The DC matters only for DIB_PAL_COLORS, where the table
// holds indexes into its selected palette; a null DC is accepted.
bool ParseFormat(const BITMAPINFO* info, UINT usage, const DeviceContext* dc, DibFormat& f) {
    if (!info)
        return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // INT32_MIN has no positive counterpart in int, so it is rejected before std::abs is reached.
    // The order of these tests matters.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biCompression != BI_RGB || h.biPlanes != 1 ||
        !ValidDepth(h.biBitCount) || h.biHeight == INT32_MIN ||
        !ValidBitmapSize(h.biWidth, std::abs(h.biHeight))) {
        return false;
    }
    if (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)
        return false;
    f.width = h.biWidth;
    f.height = std::abs(h.biHeight);
    f.topDown = h.biHeight < 0;
    f.bpp = h.biBitCount;
    f.stride = Stride(f.width, f.bpp);
    if (f.bpp <= 8) {
        // A zero biClrUsed means a full table, and larger counts are cut to what the depth can
        // address: at 4 bits, 0 gives 16 entries, 300 gives 16 and 5 gives 5.
        std::size_t n = h.biClrUsed ? std::min<std::size_t>(h.biClrUsed, 1u << f.bpp) : 1u << f.bpp;
        // The table starts after the header's own stated size, so longer header versions are
        // stepped over correctly.
        const BYTE* table = reinterpret_cast<const BYTE*>(info) + h.biSize;
        // Black is the fallback: with DIB_PAL_COLORS, entries stay black when there is no palette
        // or the index lies beyond its end.
        f.colors.resize(n, kBlackPixel);
        if (usage == DIB_RGB_COLORS) {
            const RGBQUAD* q = reinterpret_cast<const RGBQUAD*>(table);
            for (std::size_t i = 0; i < n; ++i) {
                // A Pixel keeps blue in the low byte, then green, then red, with the top byte
                // zero.
                f.colors[i] =
                    Pixel(q[i].rgbBlue) | (Pixel(q[i].rgbGreen) << 8) | (Pixel(q[i].rgbRed) << 16);
            }
        } else {
            const Palette* pal = dc ? FindPalette(dc->st.palette) : nullptr;
            const WORD* idx = reinterpret_cast<const WORD*>(table);
            for (std::size_t i = 0; i < n; ++i) {
                if (pal && idx[i] < pal->entries.size()) {
                    const PALETTEENTRY& e = pal->entries[idx[i]];
                    f.colors[i] = ToPixel(RGB(e.peRed, e.peGreen, e.peBlue));
                }
            }
        }
    }
    return true;
}

// Reads pixel x of a DIB row as a colour.
Pixel ReadDibPixel(const DibFormat& f, const BYTE* row, int x) {
    // A table shortened by biClrUsed can be smaller than the values a pixel can hold; values past
    // its end read as black.
    auto indexed = [&](unsigned i) { return i < f.colors.size() ? f.colors[i] : kBlackPixel; };
    switch (f.bpp) {
        case 1:
            // The leftmost pixel sits in the highest bit. Pixel 10 is in byte 1 and is shifted
            // down by 7 - 2 = 5.
            return indexed((row[x >> 3] >> (7 - (x & 7))) & 1u);
        case 4:
            // Even pixels are in the high half of the byte, odd ones in the low half.
            return indexed((x & 1) ? (row[x >> 1] & 0x0Fu) : (row[x >> 1] >> 4));
        case 8:
            return indexed(row[x]);
        case 24: {
            const BYTE* p = row + std::size_t(x) * 3;
            return Pixel(p[0]) | (Pixel(p[1]) << 8) | (Pixel(p[2]) << 16);
        }
        // 32 bits: the fourth byte is ignored, so the result has the same form as at 24 bits.
        default: {
            const BYTE* p = row + std::size_t(x) * 4;
            return Pixel(p[0]) | (Pixel(p[1]) << 8) | (Pixel(p[2]) << 16);
        }
    }
}

// Rows [first, first + count) of the picture (counted from the top) copied from DIB bits that
// hold the memory rows [memFirst, memFirst + memCount).
std::unique_ptr<Bitmap> PictureRows(const DibFormat& f, const BYTE* bits, int memFirst,
                                    int memCount, int& topFirst) {
    // Memory rows map to top rows: bottom-up memory row m is top row height - 1 - m.
    int a = f.MemoryRow(memFirst), b = f.MemoryRow(memFirst + memCount - 1);
    // The lowest top row decides where the strip begins. For a bottom-up DIB of height 10 with
    // memory rows 2 to 4, the ends map to rows 7 and 5, so topFirst is 5 and memory row 2 lands in
    // row 2 of the strip.
    topFirst = std::min(a, b);
    // The bitmap holds just these memCount rows, so a caller must subtract topFirst from a row of
    // the whole picture before using it as a source row here.
    auto pic = std::make_unique<Bitmap>(f.width, memCount, 32);
    for (int m = 0; m < memCount; ++m) {
        const BYTE* row = bits + std::size_t(m) * f.stride;
        Pixel* out = pic->Row(f.MemoryRow(memFirst + m) - topFirst);
        for (int x = 0; x < f.width; ++x) out[x] = ReadDibPixel(f, row, x);
    }
    return pic;
}

// The colour tables GetDIBits writes: black and white; the 16 VGA colours; those, a 6 x 6 x 6
// colour cube and greys, 256 different colours.
std::vector<Pixel> OutputColors(int bpp) {
    static constexpr Pixel kVga[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    std::vector<Pixel> c;
    if (bpp == 1)
        return {kBlackPixel, kWhitePixel};
    c.assign(kVga, kVga + 16);
    if (bpp == 4)
        return c;
    // Duplicates are dropped and growth stops at 256. Eight cube colours are already among the 16,
    // so the cube adds 208 and makes 224; the grey ramp supplies the remaining 32, skipping 204,
    // which the cube contains.
    auto add = [&c](Pixel p) {
        if (c.size() < 256 && std::find(c.begin(), c.end(), p) == c.end())
            c.push_back(p);
    };
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) add(Pixel(r * 51 << 16 | g * 51 << 8 | b * 51));
    for (Pixel v = 8; c.size() < 256 && v < 256; v += 7) add(v << 16 | v << 8 | v);
    return c;
}

// Compares squared distances over red, green and blue. On a tie the lowest index wins, because
// only a strictly smaller distance replaces the best. An empty table gives 0.
unsigned Nearest(const std::vector<Pixel>& colors, Pixel p) {
    unsigned best = 0;
    // Negative means that no colour has been compared yet.
    long bestD = -1;
    for (unsigned i = 0; i < colors.size(); ++i) {
        long dr = long((p >> 16) & 0xFF) - long((colors[i] >> 16) & 0xFF);
        long dg = long((p >> 8) & 0xFF) - long((colors[i] >> 8) & 0xFF);
        long db = long(p & 0xFF) - long(colors[i] & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
        }
    }
    return best;
}

// The memory rows [start, start + lines) that exist in a DIB of the given height.
bool RowRange(UINT start, UINT lines, int height, int& first, int& count) {
    if (start >= UINT(height) || lines == 0)
        return false;
    first = int(start);
    count = int(std::min<UINT>(lines, UINT(height) - start));
    return true;
}

// Converts DIB rows into the bitmap, clipping to the smaller width. The bits begin with memory row
// start, not row 0, so the source is indexed by m while the target row comes from first + m.
int WriteDibRows(Bitmap& bmp, const DibFormat& f, UINT start, UINT lines, const void* bits) {
    int first, count;
    if (!bits || !RowRange(start, lines, f.height, first, count))
        return 0;
    const BYTE* b = static_cast<const BYTE*>(bits);
    for (int m = 0; m < count; ++m) {
        int y = f.MemoryRow(first + m);
        // The DIB may be taller than the bitmap. Such rows are passed over but still included in
        // the returned count.
        if (y >= bmp.height)
            continue;
        const BYTE* row = b + std::size_t(m) * f.stride;
        Pixel* out = bmp.Row(y);
        int w = std::min(f.width, bmp.width);
        for (int x = 0; x < w; ++x) {
            Pixel p = ReadDibPixel(f, row, x);
            // Monochrome bitmaps store the result of MonoOf rather than a colour, so each pixel is
            // reduced on the way in.
            out[x] = bmp.Mono() ? MonoOf(ToColorRef(p)) : p;
        }
    }
    return count;
}

}  // namespace

// The new bitmap's size comes from header, while the initial pixels are described by info. The two
// may differ, and WriteDibRows then copies the part they share.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
    if (!header || !ValidBitmapSize(header->biWidth, std::abs(header->biHeight)) ||
        header->biHeight == INT32_MIN) {
        return nullptr;
    }
    const DeviceContext* dc = nullptr;
    // Without a DC, or with one that is not a memory DC, the bitmap gets 32 bits. A memory DC
    // passes on the depth of its selected bitmap, or 1 if it has none.
    int depth = 32;
    if (hdc) {
        dc = FindDC(hdc);
        if (!dc)
            return nullptr;
        if (dc->dcKind == DCKind::Memory) {
            const Bitmap* sel = dc->Surface();
            depth = sel ? sel->bitsPixel : 1;
        }
    }
    DibFormat f;
    // info is examined only when CBM_INIT asks for initial pixels; otherwise it may be null.
    if ((init & CBM_INIT) && !ParseFormat(info, usage, dc, f))
        return nullptr;
    auto bmp = std::make_unique<Bitmap>(header->biWidth, std::abs(header->biHeight), depth);
    if ((init & CBM_INIT) && bits) {
        WriteDibRows(*bmp, f, 0, UINT(f.height), bits);
    }
    return AddHandle<HBITMAP>(std::move(bmp));
}

int SetDIBits(HDC hdc, HBITMAP h, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
    Bitmap* bmp = FindBitmap(h);
    DibFormat f;
    // Stock bitmaps are refused because they must not be altered. An hdc that is not found does
    // not fail the call; it only leaves the colours of a DIB_PAL_COLORS table black.
    if (!bmp || bmp->stock || !ParseFormat(info, usage, FindDC(hdc), f))
        return 0;
    return WriteDibRows(*bmp, f, start, lines, bits);
}

// Describes the bitmap in the caller's info and, if bits is given, converts the requested rows.
// With null bits it returns the full height once header and table are filled; otherwise it returns
// the number of rows written.
int GetDIBits(HDC hdc, HBITMAP h, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
    const Bitmap* bmp = FindBitmap(h);
    if (!bmp || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || !FindDC(hdc)) {
        return 0;
    }
    BITMAPINFOHEADER& hd = info->bmiHeader;
    int bpp = hd.biBitCount;
    // A zero bit count asks for the bitmap's own depth.
    if (bpp == 0) {
        bpp = bmp->bitsPixel;
    }
    if (!ValidDepth(bpp) || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS))
        return 0;
    // The caller's sign selects the row order and has to be read before biHeight is overwritten
    // below, where it is kept.
    bool topDown = hd.biHeight < 0;
    hd.biWidth = bmp->width;
    hd.biHeight = topDown ? -bmp->height : bmp->height;
    hd.biPlanes = 1;
    hd.biBitCount = WORD(bpp);
    hd.biCompression = BI_RGB;
    std::size_t stride = Stride(bmp->width, bpp);
    hd.biSizeImage = DWORD(stride * std::size_t(bmp->height));
    std::vector<Pixel> colors;
    if (bpp <= 8) {
        colors = OutputColors(bpp);
        hd.biClrUsed = 0;
        // The caller must have room after the header for every entry: 2, 16 or 256 of them, each
        // an RGBQUAD or a WORD depending on usage.
        BYTE* table = reinterpret_cast<BYTE*>(info) + hd.biSize;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            if (usage == DIB_RGB_COLORS) {
                RGBQUAD q{BYTE(colors[i]), BYTE(colors[i] >> 8), BYTE(colors[i] >> 16), 0};
                std::memcpy(table + i * sizeof(RGBQUAD), &q, sizeof q);
            } else {
                WORD w = WORD(i);
                std::memcpy(table + i * sizeof(WORD), &w, sizeof w);
            }
        }
    }
    if (!bits) {
        return bmp->height;
    }
    int first, count;
    if (!RowRange(start, lines, bmp->height, first, count))
        return 0;
    // Only the height and direction matter here, since f serves just for MemoryRow.
    DibFormat f;
    f.width = bmp->width;
    f.height = bmp->height;
    f.topDown = topDown;
    // Nearest scans the whole table, so its answer is remembered for each distinct colour of the
    // bitmap.
    std::unordered_map<Pixel, unsigned> cache;
    auto index = [&](Pixel p) {
        // At 1 bit MonoOf decides instead of the nearest colour; its result matches the table
        // order, 0 black and 1 white.
        if (bpp == 1)
            return MonoOf(ToColorRef(p)) ? 1u : 0u;
        auto it = cache.find(p);
        if (it != cache.end())
            return it->second;
        unsigned i = Nearest(colors, p);
        cache.emplace(p, i);
        return i;
    };
    BYTE* out = static_cast<BYTE*>(bits);
    for (int m = 0; m < count; ++m) {
        const Pixel* src = bmp->Row(f.MemoryRow(first + m));
        BYTE* row = out + std::size_t(m) * stride;
        // The 1 and 4 bit cases OR their pixels into the row, so it must start at zero. This also
        // clears the padding bytes.
        std::memset(row, 0, stride);
        for (int x = 0; x < bmp->width; ++x) {
            Pixel p = src[x];
            switch (bpp) {
                case 1:
                    if (index(p))
                        row[x >> 3] |= BYTE(0x80u >> (x & 7));
                    break;
                case 4:
                    // Two pixels share a byte: indexes 3 and 10 give 0x3A.
                    row[x >> 1] |= BYTE((x & 1) ? index(p) : index(p) << 4);
                    break;
                case 8:
                    row[x] = BYTE(index(p));
                    break;
                case 24:
                    row[x * 3] = BYTE(p);
                    row[x * 3 + 1] = BYTE(p >> 8);
                    row[x * 3 + 2] = BYTE(p >> 16);
                    break;
                default:
                    row[x * 4] = BYTE(p);
                    row[x * 4 + 1] = BYTE(p >> 8);
                    row[x * 4 + 2] = BYTE(p >> 16);
                    row[x * 4 + 3] = 0;
                    break;
            }
        }
    }
    return count;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD w, DWORD h, int sx, int sy, UINT start,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
    DeviceContext* dc = FindDC(hdc);
    DibFormat f;
    if (!dc || !bits || !ParseFormat(info, usage, dc, f))
        return 0;
    int first, count;
    if (!RowRange(start, lines, f.height, first, count))
        return 0;
    // An empty rectangle, or one too large for int, draws nothing but still reports the rows as
    // processed.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu)
        return count;
    int topFirst = 0;
    std::unique_ptr<Bitmap> pic =
        PictureRows(f, static_cast<const BYTE*>(bits), first, count, topFirst);
    // The source rectangle's sy counts from the bottom of a bottom-up picture.
    int srcTop = f.topDown ? sy : f.height - sy - int(h);
    BlitSource src;
    src.bmp = pic.get();
    src.monoByBkColor = false;
    // srcTop counts from the top of the whole picture, but pic starts at topFirst. For a bottom-up
    // DIB of height 100 with sy 0, h 20, start 0 and 50 lines, srcTop is 80 and topFirst 50, so
    // copying starts at row 30 of pic.
    Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), int(w), int(h), &src, sx, srcTop - topFirst, int(w),
         int(h), 0xCC);
    return count;
}

int StretchDIBits(HDC hdc, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DeviceContext* dc = FindDC(hdc);
    DibFormat f;
    if (!dc || !ParseFormat(info, usage, dc, f))
        return 0;
    unsigned index = Rop3Index(rop);
    // Operations that ignore the source need no pixels, which is why bits is checked only after
    // this branch. The DIB header must be valid even so.
    if (!Rop3UsesSource(index)) {
        Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), w, h, nullptr, 0, 0, 0, 0, index);
        return f.height;
    }
    if (!bits)
        return 0;
    int topFirst = 0;
    std::unique_ptr<Bitmap> pic =
        PictureRows(f, static_cast<const BYTE*>(bits), 0, f.height, topFirst);
    // A negative source extent is made positive and its mirroring moved to the destination. With
    // sx 10 and sw -4 the source becomes 6 to 10 and w changes sign; if w was negative too, the
    // two mirrorings cancel.
    if (sw < 0) {
        sx += sw;
        sw = -sw;
        w = -w;
    }
    if (sh < 0) {
        sy += sh;
        sh = -sh;
        h = -h;
    }
    // This relies on sh being positive by now. For a bottom-up DIB of height 100, sy 10 and sh 20
    // give top row 70.
    int srcTop = f.topDown ? sy : f.height - sy - sh;
    BlitSource src;
    src.bmp = pic.get();
    src.monoByBkColor = false;
    Blit(*dc, dc->SurfaceX(x), dc->SurfaceY(y), w, h, &src, sx, srcTop, sw, sh, index);
    return f.height;
}
