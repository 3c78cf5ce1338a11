// Device-dependent bitmaps: creation and their bits in the Windows layout.
#include <algorithm>
#include <cstring>

#include "gdi/dc.h"

using namespace platform::gdi;

namespace {

// Each byte holds eight pixels, the leftmost in the top bit. Byte i belongs to row i / widthBytes
// and starts at column (i % widthBytes) * 8: with 2 bytes a row, byte 3 covers columns 8 to 15 of
// row 1.
void SetMonoBits(Bitmap& bmp, std::size_t count, const BYTE* bits, int widthBytes) {
    // Bytes past the last row are ignored, and a short count leaves the remaining pixels as they
    // were.
    std::size_t total = std::min(count, std::size_t(widthBytes) * std::size_t(bmp.height));
    for (std::size_t i = 0; i < total; ++i) {
        int y = int(i / std::size_t(widthBytes));
        int x0 = int(i % std::size_t(widthBytes)) * 8;
        Pixel* row = bmp.Row(y);
        // The padding bits at the end of a row are skipped: at width 10 the second byte sets only
        // columns 8 and 9.
        for (int b = 0; b < 8 && x0 + b < bmp.width; ++b) {
            row[x0 + b] = (bits[i] >> (7 - b)) & 1 ? kWhitePixel : kBlackPixel;
        }
    }
}

// Pixels given as B, G, R (and a fourth byte when bytesPerPixel is 4), rows widthBytes apart.
void SetColorBits(Bitmap& bmp, std::size_t count, const BYTE* bits, int bytesPerPixel,
                  int widthBytes) {
    for (int y = 0; y < bmp.height; ++y) {
        Pixel* row = bmp.Row(y);
        std::size_t rowStart = std::size_t(y) * std::size_t(widthBytes);
        for (int x = 0; x < bmp.width; ++x) {
            std::size_t at = rowStart + std::size_t(x) * std::size_t(bytesPerPixel);
            // A pixel whose bytes are not all within count ends the transfer, and it and the
            // pixels after it keep their values.
            if (at + std::size_t(bytesPerPixel) > count) {
                return;
            }
            const BYTE* p = bits + at;
            // Blue lands in the low byte and red in bits 16 to 23. A fourth byte is not read, so
            // the top byte of the pixel is zero.
            row[x] = Pixel(p[0]) | (Pixel(p[1]) << 8) | (Pixel(p[2]) << 16);
        }
    }
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // Tested before the size check, so that a zero extent gives the default bitmap and not a
    // failure.
    if (width == 0 || height == 0) {
        return DefaultBitmap();
    }
    UINT depth = planes * bitsPerPixel;
    if (!ValidBitmapSize(width, height) || planes != 1 ||
        (depth != 1 && depth != 24 && depth != 32)) {
        return nullptr;
    }
    // 24-bit input is stored as 32 bits a pixel too; the depth given matters below only for the
    // layout of the input rows.
    auto bmp = std::make_unique<Bitmap>(width, height, depth == 1 ? 1 : 32);
    if (bits) {
        const BYTE* b = static_cast<const BYTE*>(bits);
        if (depth == 1) {
            int wb = BitmapWidthBytes(width, 1);
            SetMonoBits(*bmp, std::size_t(wb) * std::size_t(height), b, wb);
        } else {
            int bpp = int(depth / 8);
            // Input rows are padded to an even number of bytes: 3 pixels of 3 bytes make 9,
            // rounded up to 10.
            int wb = ((width * bpp + 1) / 2) * 2;
            SetColorBits(*bmp, std::size_t(wb) * std::size_t(height), b, bpp, wb);
        }
    }
    return AddHandle<HBITMAP>(std::move(bmp));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bm) {
    if (!bm) {
        return nullptr;
    }
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc) {
        return nullptr;
    }
    if (width == 0 || height == 0) {
        return DefaultBitmap();
    }
    if (!ValidBitmapSize(width, height)) {
        return nullptr;
    }
    int bits = 32;
    // A memory DC passes on the depth of its selected bitmap, so a monochrome one selected there
    // gives a monochrome result. Window DCs give 32 bits.
    if (dc->dcKind == DCKind::Memory) {
        const Bitmap* sel = dc->Surface();
        bits = sel ? sel->bitsPixel : 1;
    }
    return AddHandle<HBITMAP>(std::make_unique<Bitmap>(width, height, bits));
}

HBITMAP CreateDiscardableBitmap(HDC hdc, int width, int height) {
    return CreateCompatibleBitmap(hdc, width, height);
}

LONG GetBitmapBits(HBITMAP h, LONG count, void* out) {
    const Bitmap* bmp = FindBitmap(h);
    if (!bmp || count <= 0 || !out) {
        return 0;
    }
    int wb = BitmapWidthBytes(bmp->width, bmp->bitsPixel);
    std::size_t total = std::min(std::size_t(count), std::size_t(wb) * std::size_t(bmp->height));
    BYTE* dst = static_cast<BYTE*>(out);
    if (bmp->Mono()) {
        for (std::size_t i = 0; i < total; ++i) {
            int y = int(i / std::size_t(wb));
            int x0 = int(i % std::size_t(wb)) * 8;
            const Pixel* row = bmp->Row(y);
            BYTE v = 0;
            for (int b = 0; b < 8; ++b) {
                // Bits beyond the bitmap's width come out as zero.
                if (x0 + b < bmp->width && row[x0 + b]) {
                    v |= BYTE(0x80u >> b);
                }
            }
            dst[i] = v;
        }
    } else {
        // Taking pixel i / 4 straight from the pixel array counts on colour rows having no
        // padding. The fourth byte of each pixel is written as 0, whatever is stored.
        for (std::size_t i = 0; i < total; ++i) {
            Pixel p = bmp->pixels[i / 4];
            dst[i] = (i % 4) == 3 ? 0 : BYTE(p >> (8 * (i % 4)));
        }
    }
    return LONG(total);
}

LONG SetBitmapBits(HBITMAP h, DWORD count, const void* bits) {
    Bitmap* bmp = FindBitmap(h);
    // Stock bitmaps are shared, so their pixels may not be changed through this call.
    if (!bmp || !bits || bmp->stock) {
        return 0;
    }
    int wb = BitmapWidthBytes(bmp->width, bmp->bitsPixel);
    std::size_t total = std::min(std::size_t(count), std::size_t(wb) * std::size_t(bmp->height));
    const BYTE* b = static_cast<const BYTE*>(bits);
    if (bmp->Mono()) {
        SetMonoBits(*bmp, total, b, wb);
    } else {
        SetColorBits(*bmp, total, b, 4, wb);
    }
    return LONG(total);
}
