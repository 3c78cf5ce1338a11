// Bitmaps in the Windows layouts: device-dependent bits, DIBs, and icons.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_canvas.h"

namespace {

using gdi_test::Canvas;

// Bitmaps, DIBs and icons are built from small hand-written byte arrays, passed through the GDI
// calls and read back as single pixels or as raw bits. Colour bytes lie in memory as blue, green,
// red, while RGB() takes red first, so expected values appear reversed against the arrays. DibInfo
// and DibStride supply the header, colour table and row size for the DIB tests, and Canvas is the
// surface that pictures and icons are drawn on. Several tests delete the source bitmap or icon
// before using what was made from it, which proves that the new object holds its own copy.
TEST(GdiBitmap, NewBitmapsStartBlack) {
    for (int bits : {1, 24, 32}) {
        HBITMAP b = CreateBitmap(5, 3, 1, UINT(bits), nullptr);
        platform::BitmapView v = platform::BitmapPixels(b);
        // 5 x 3 pixels, one element each: the view has no row padding at any depth.
        ASSERT_EQ(v.pixels.size(), 15u);
        for (std::uint32_t p : v.pixels) EXPECT_EQ(p, 0u);
        // A 24-bit request is stored as 32 bits; only monochrome keeps its own depth.
        EXPECT_EQ(v.bitsPixel, bits == 1 ? 1 : 32);
        DeleteObject(b);
    }
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP c = CreateCompatibleBitmap(screen, 4, 4);
    EXPECT_EQ(platform::BitmapPixel(c, 3, 3), RGB(0, 0, 0));
    DeleteObject(c);
    DeleteDC(screen);
}

TEST(GdiBitmap, BadSizesAndDepths) {
    // Refused in turn: a negative width, a depth of 7, three planes, and a size of 2^40 pixels,
    // which would wrap to 0 in 32-bit arithmetic and must not end as a tiny allocation.
    EXPECT_EQ(CreateBitmap(-1, 4, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 7, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 3, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), nullptr);
    // A zero size gives the stock 1 x 1 monochrome bitmap.
    HBITMAP z = CreateBitmap(0, 5, 1, 32, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(z, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    // The requested depth of 32 is ignored along with the size. The bitmap is a stock object, so
    // the test does not delete it.
    EXPECT_EQ(bm.bmBitsPixel, 1);
}

TEST(GdiBitmap, MonochromeBitsAreWordAlignedMsbFirst) {
    // 10 pixels wide: two bytes a row. Row 0: 1000 0000 01.., row 1: 0111 1111 10..
    const BYTE bits[4] = {0x80, 0x40, 0x7F, 0x80};
    HBITMAP b = CreateBitmap(10, 2, 1, 1, bits);
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    // 10 bits need two bytes, which is already a whole WORD.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(platform::BitmapPixel(b, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(platform::BitmapPixel(b, 1, 0), RGB(0, 0, 0));
    // Pixel 9 is in byte 9 / 8 = 1 under the mask 0x80 >> 1 = 0x40, which is set in row 0 and
    // clear in row 1.
    EXPECT_EQ(platform::BitmapPixel(b, 9, 0), RGB(255, 255, 255));
    EXPECT_EQ(platform::BitmapPixel(b, 0, 1), RGB(0, 0, 0));
    EXPECT_EQ(platform::BitmapPixel(b, 8, 1), RGB(255, 255, 255));
    EXPECT_EQ(platform::BitmapPixel(b, 9, 1), RGB(0, 0, 0));
    BYTE out[4] = {};
    EXPECT_EQ(GetBitmapBits(b, sizeof out, out), 4);
    // The six unused bits at the end of each row are 0 in the input, so whole bytes can be
    // compared.
    EXPECT_EQ(std::memcmp(out, bits, 4), 0);
    // 17 pixels wide rows take four bytes.
    HBITMAP wide = CreateBitmap(17, 1, 1, 1, nullptr);
    GetObject(wide, sizeof bm, &bm);
    // 17 bits need three bytes, rounded up to the next even number.
    EXPECT_EQ(bm.bmWidthBytes, 4);
    // Pixel 16 is the top bit of the third byte; the fourth byte is padding.
    const BYTE set[4] = {0xFF, 0x00, 0x80, 0x00};
    EXPECT_EQ(SetBitmapBits(wide, 4, set), 4);
    EXPECT_EQ(platform::BitmapPixel(wide, 7, 0), RGB(255, 255, 255));
    EXPECT_EQ(platform::BitmapPixel(wide, 8, 0), RGB(0, 0, 0));
    EXPECT_EQ(platform::BitmapPixel(wide, 16, 0), RGB(255, 255, 255));
    // A short buffer reads and writes only what it holds.
    BYTE one = 0;
    EXPECT_EQ(GetBitmapBits(wide, 1, &one), 1);
    EXPECT_EQ(one, 0xFF);
    DeleteObject(b);
    DeleteObject(wide);
}

TEST(GdiBitmap, ColourBitsAreBgrZero) {
    // Each pixel is blue, green, red and a zero byte, so 1, 2, 3 reads back as RGB(3, 2, 1).
    const BYTE bits[8] = {1, 2, 3, 0, 40, 50, 60, 0};
    HBITMAP b = CreateBitmap(2, 1, 1, 32, bits);
    EXPECT_EQ(platform::BitmapPixel(b, 0, 0), RGB(3, 2, 1));
    EXPECT_EQ(platform::BitmapPixel(b, 1, 0), RGB(60, 50, 40));
    BYTE out[8];
    // The filler makes sure that the zero in every fourth byte is really written and not left
    // over.
    std::memset(out, 0xEE, sizeof out);
    EXPECT_EQ(GetBitmapBits(b, sizeof out, out), 8);
    EXPECT_EQ(std::memcmp(out, bits, 8), 0);
    // 24-bit input rows are WORD aligned: 3 pixels take 10 bytes.
    const BYTE rgb[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0};
    HBITMAP c = CreateBitmap(3, 2, 1, 24, rgb);
    // Pixel (2, 0) is bytes 6 to 8, that is 7, 8, 9. Byte 9 is padding, so row 1 starts at byte
    // 10.
    EXPECT_EQ(platform::BitmapPixel(c, 2, 0), RGB(9, 8, 7));
    EXPECT_EQ(platform::BitmapPixel(c, 0, 1), RGB(12, 11, 10));
    BITMAP bm{};
    GetObject(c, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // Rows are measured at the stored depth, 3 pixels x 4 bytes, not at the 24 bits of the input.
    EXPECT_EQ(bm.bmWidthBytes, 12);
    DeleteObject(b);
    DeleteObject(c);
}

// A BITMAPINFO with room for 256 colours.
struct DibInfo {
    // The header must stay first with the colours directly behind it, because Info() passes this
    // object off as a BITMAPINFO.
    BITMAPINFOHEADER h{};
    RGBQUAD colors[256]{};

    DibInfo(int w, int hgt, int bpp) {
        h.biSize = sizeof(BITMAPINFOHEADER);
        h.biWidth = w;
        // A negative height marks a top-down DIB, a positive one a bottom-up DIB.
        h.biHeight = hgt;
        h.biPlanes = 1;
        h.biBitCount = WORD(bpp);
        h.biCompression = BI_RGB;
    }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// DIB rows are rounded up to four bytes, unlike the two of CreateBitmap. For 7 pixels that gives
// 4, 4, 8, 24 and 28 bytes at 1, 4, 8, 24 and 32 bits. The width is widened first so that the
// product is computed in std::size_t.
std::size_t DibStride(int w, int bpp) {
    return ((std::size_t(w) * bpp + 31) / 32) * 4;
}

TEST(GdiDib, RoundTripsInEveryDepthAndOrientation) {
    // An odd width leaves part-filled bytes at 1 and 4 bits, and padding at every depth tested
    // except 32.
    const int w = 7, h = 3;
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    for (int bpp : {1, 4, 8, 24, 32}) {
        for (bool topDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << bpp << " bits, top-down " << topDown);
            // Ask for the output palette first, then use its colours.
            HBITMAP probe = CreateBitmap(w, h, 1, 32, nullptr);
            DibInfo pal(w, topDown ? -h : h, bpp);
            // With null bits the call only fills in the header and colour table. Using that same
            // table for the input lets each index come back unchanged from the round trip.
            ASSERT_EQ(GetDIBits(screen, probe, 0, UINT(h), nullptr, pal.Info(), DIB_RGB_COLORS), h);
            EXPECT_EQ(pal.h.biSizeImage, DibStride(w, bpp) * h);
            DeleteObject(probe);

            std::size_t stride = DibStride(w, bpp);
            // The rows start at zero because the 1-bit and 4-bit cases OR their pixels in, and
            // because the padding and the fourth byte at 32 bits are never set.
            std::vector<BYTE> bits(stride * h, 0);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    BYTE* row = bits.data() + std::size_t(y) * stride;
                    // Here y counts rows in memory, not on the screen. The value runs from 0 to 6
                    // * 3 + 2 * 5 = 28, so even 28 * 7 = 196 fits a byte.
                    unsigned v = unsigned(x * 3 + y * 5);
                    switch (bpp) {
                        case 1:
                            if (v & 1)
                                row[x / 8] |= BYTE(0x80 >> (x % 8));
                            break;
                        case 4:
                            // Two pixels share a byte, the even one in the high half. Values above
                            // 15 wrap to four bits.
                            row[x / 2] |= BYTE((v & 15) << ((x & 1) ? 0 : 4));
                            break;
                        case 8:
                            row[x] = BYTE(v * 7);
                            break;
                        case 24:
                            row[x * 3] = BYTE(v);
                            row[x * 3 + 1] = BYTE(v * 2);
                            row[x * 3 + 2] = BYTE(v * 3);
                            break;
                        default:
                            row[x * 4] = BYTE(v);
                            row[x * 4 + 1] = BYTE(v * 2);
                            row[x * 4 + 2] = BYTE(v * 3);
                            break;
                    }
                }
            }
            HBITMAP bmp = CreateBitmap(w, h, 1, 32, nullptr);
            ASSERT_EQ(SetDIBits(screen, bmp, 0, UINT(h), bits.data(), pal.Info(), DIB_RGB_COLORS),
                      h);
            // The first row in memory is the bottom one of a bottom-up DIB.
            {
                const BYTE* row0 = bits.data();
                COLORREF want;
                if (bpp == 24 || bpp == 32) {
                    want = RGB(row0[2], row0[1], row0[0]);
                } else {
                    // The leftmost pixel is the top bit at 1 bit, the high half at 4 bits and the
                    // whole byte at 8.
                    unsigned idx = bpp == 1 ? (row0[0] >> 7) : bpp == 4 ? (row0[0] >> 4) : row0[0];
                    want = RGB(pal.colors[idx].rgbRed, pal.colors[idx].rgbGreen,
                               pal.colors[idx].rgbBlue);
                }
                EXPECT_EQ(platform::BitmapPixel(bmp, 0, topDown ? 0 : h - 1), want);
            }
            // A fresh header with an empty colour table, so nothing from the earlier query can
            // help the read.
            DibInfo back(w, topDown ? -h : h, bpp);
            // The filler exposes any pixel byte that the call fails to write.
            std::vector<BYTE> out(stride * h, 0xCD);
            ASSERT_EQ(GetDIBits(screen, bmp, 0, UINT(h), out.data(), back.Info(), DIB_RGB_COLORS),
                      h);
            for (int y = 0; y < h; ++y) {
                // Only bytes holding pixels are compared, not the padding: 1, 4, 7, 21 and 28
                // bytes at the five depths.
                std::size_t used = (std::size_t(w) * bpp + 7) / 8;
                EXPECT_EQ(std::memcmp(out.data() + y * stride, bits.data() + y * stride, used), 0)
                    << "row " << y;
            }
            DeleteObject(bmp);
        }
    }
    DeleteDC(screen);
}

TEST(GdiDib, OneBitDibOnColourUsesItsPalette) {
    DibInfo info(8, 1, 1);
    info.colors[0] = RGBQUAD{0, 0, 255, 0};  // red
    info.colors[1] = RGBQUAD{255, 0, 0, 0};  // blue
    // The first four pixels use index 1 (blue) and the last four index 0 (red); RGBQUAD lists blue
    // first.
    const BYTE bits[4] = {0xF0, 0, 0, 0};
    Canvas cv(8, 1);
    SetTextColor(cv.dc, RGB(0, 255, 0));  // the DC's colours play no part
    // The return value is the number of scan lines, here 1.
    EXPECT_EQ(SetDIBitsToDevice(cv.dc, 0, 0, 8, 1, 0, 0, 0, 1, bits, info.Info(), DIB_RGB_COLORS),
              1);
    EXPECT_EQ(cv.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(cv.At(4, 0), RGB(255, 0, 0));
    // Onto a monochrome bitmap bright colours become white.
    info.colors[0] = RGBQUAD{0, 0, 0, 0};
    info.colors[1] = RGBQUAD{230, 230, 230, 0};
    HBITMAP mono = CreateBitmap(8, 1, 1, 1, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap is passed by handle and not selected into the DC, as SetDIBits requires.
    EXPECT_EQ(SetDIBits(dc, mono, 0, 1, bits, info.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(platform::BitmapPixel(mono, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(platform::BitmapPixel(mono, 7, 0), RGB(0, 0, 0));
    DeleteDC(dc);
    DeleteObject(mono);
}

TEST(GdiDib, ToDeviceAndStretchedWithSourceRectangles) {
    // A 4 x 3 24-bit bottom-up picture: pixel (x, y from the top) = RGB(x, y, 50).
    const int w = 4, h = 3;
    DibInfo info(w, h, 24);
    std::size_t stride = DibStride(w, 24);
    std::vector<BYTE> bits(stride * h);
    // m is the row in memory with 0 at the bottom, so green is h - 1 - m: the first row stored
    // holds y = 2.
    for (int m = 0; m < h; ++m)
        for (int x = 0; x < w; ++x) {
            BYTE* p = bits.data() + m * stride + x * 3;
            p[0] = 50;
            p[1] = BYTE(h - 1 - m);
            p[2] = BYTE(x);
        }
    Canvas cv(10, 10);
    cv.Fill(RGB(255, 255, 255));
    SetViewportOrg(cv.dc, 1, 1);
    // Source (1, 0) 2 x 2 from the bottom: the picture's columns 1..2, rows 1..2 from the top.
    EXPECT_EQ(SetDIBitsToDevice(cv.dc, 2, 3, 2, 2, 1, 0, 0, UINT(h), bits.data(), info.Info(),
                                DIB_RGB_COLORS),
              h);
    // Logical (2, 3) plus the viewport origin (1, 1) is device (3, 4). The source y counts from
    // the bottom, so the two rows taken are 1 and 2 from the top. The call reports all 3 scan
    // lines supplied, not the 2 drawn.
    EXPECT_EQ(cv.At(3, 4), RGB(1, 1, 50));
    EXPECT_EQ(cv.At(4, 5), RGB(2, 2, 50));
    // The pixels just right of and just below the 2 x 2 target keep the white fill.
    EXPECT_EQ(cv.At(5, 4), RGB(255, 255, 255));
    EXPECT_EQ(cv.At(3, 6), RGB(255, 255, 255));

    cv.Fill(RGB(255, 255, 255));
    SetViewportOrg(cv.dc, 0, 0);
    EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 8, 6, 0, 0, w, h, bits.data(), info.Info(), DIB_RGB_COLORS,
                            SRCCOPY),
              h);
    EXPECT_EQ(cv.At(0, 0), RGB(0, 0, 50));
    // Each source pixel covers 2 x 2: device (7, 5) comes from source (3, 2), and (3, 2) from (1,
    // 1).
    EXPECT_EQ(cv.At(7, 5), RGB(3, 2, 50));
    EXPECT_EQ(cv.At(3, 2), RGB(1, 1, 50));
    // Bad headers fail.
    DibInfo bad(w, h, 16);
    EXPECT_EQ(StretchDIBits(cv.dc, 0, 0, 8, 6, 0, 0, w, h, bits.data(), bad.Info(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
    // Such a picture would need about 3 GB a row. It has to be refused from the header alone,
    // since the buffer holds only 36 bytes.
    DibInfo huge(1 << 30, 1 << 30, 24);
    EXPECT_EQ(
        SetDIBitsToDevice(cv.dc, 0, 0, 1, 1, 0, 0, 0, 1, bits.data(), huge.Info(), DIB_RGB_COLORS),
        0);
}

TEST(GdiDib, CreateDIBitmapFollowsTheDC) {
    DibInfo info(2, 1, 32);
    const BYTE bits[8] = {10, 20, 30, 0, 200, 200, 200, 0};
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    // The DC decides only the depth: the screen gives a colour bitmap, while a DC holding a
    // monochrome bitmap gives a monochrome one.
    HBITMAP c = CreateDIBitmap(screen, &info.h, CBM_INIT, bits, info.Info(), DIB_RGB_COLORS);
    EXPECT_EQ(platform::BitmapPixel(c, 0, 0), RGB(30, 20, 10));
    HDC mem = CreateCompatibleDC(screen);  // holds the 1 x 1 monochrome bitmap
    HBITMAP m = CreateDIBitmap(mem, &info.h, CBM_INIT, bits, info.Info(), DIB_RGB_COLORS);
    EXPECT_EQ(platform::BitmapPixels(m).bitsPixel, 1);
    // The bright grey 200 becomes white when reduced to one bit.
    EXPECT_EQ(platform::BitmapPixel(m, 1, 0), RGB(255, 255, 255));
    // Without CBM_INIT neither bits nor colour information are needed, and the bitmap starts
    // black.
    HBITMAP blank = CreateDIBitmap(screen, &info.h, 0, nullptr, nullptr, 0);
    EXPECT_EQ(platform::BitmapPixel(blank, 1, 0), RGB(0, 0, 0));
    for (HBITMAP b : {c, m, blank}) DeleteObject(b);
    DeleteDC(mem);
    DeleteDC(screen);
}

TEST(GdiIcon, DrawIconMasksThenInverts) {
    // 2 x 2: mask row 0 = 1 1 (keep), row 1 = 0 0; picture (monochrome): row 0 = 0 1, row 1 = 1 0.
    const BYTE andBits[4] = {0xC0, 0, 0x00, 0};
    const BYTE xorBits[4] = {0x40, 0, 0x80, 0};
    // Rows are WORD aligned, so each two-pixel row takes two bytes and only its top two bits
    // count.
    HICON icon = CreateIcon(nullptr, 2, 2, 1, 1, andBits, xorBits);
    ASSERT_NE(icon, nullptr);
    Canvas cv(4, 4);
    cv.Fill(RGB(10, 100, 200));
    SetTextColor(cv.dc, RGB(255, 0, 0));  // the DC's colours play no part
    ASSERT_TRUE(DrawIcon(cv.dc, 1, 1, icon));
    // Each pixel is (screen AND mask) XOR picture. At (2, 1) both bits are 1, so 10, 100, 200
    // inverts to 245, 155, 55; at (1, 2) the mask clears the screen and the picture sets it to
    // white.
    EXPECT_EQ(cv.At(1, 1), RGB(10, 100, 200));   // keep
    EXPECT_EQ(cv.At(2, 1), RGB(245, 155, 55));   // invert
    EXPECT_EQ(cv.At(1, 2), RGB(255, 255, 255));  // white
    EXPECT_EQ(cv.At(2, 2), RGB(0, 0, 0));        // black
    EXPECT_EQ(cv.At(3, 3), RGB(10, 100, 200));

    ICONINFO ii{};
    ASSERT_TRUE(GetIconInfo(icon, &ii));
    EXPECT_TRUE(ii.fIcon);
    EXPECT_EQ(ii.hbmColor, nullptr);  // monochrome: mask above picture
    BITMAP bm{};
    GetObject(ii.hbmMask, sizeof bm, &bm);
    // Twice the icon's height of 2: the mask rows come first, then the picture rows.
    EXPECT_EQ(bm.bmHeight, 4);
    HICON again = CreateIconIndirect(&ii);
    // Deleted before drawing, which shows that the new icon does not depend on this bitmap.
    DeleteObject(ii.hbmMask);
    cv.Fill(RGB(10, 100, 200));
    ASSERT_TRUE(DrawIcon(cv.dc, 0, 0, again));
    EXPECT_EQ(cv.At(1, 0), RGB(245, 155, 55));
    EXPECT_EQ(cv.At(0, 1), RGB(255, 255, 255));

    // The copy must keep working after the original is destroyed, while the original's handle then
    // fails in both DestroyIcon and DrawIcon.
    HICON copy = CopyIcon(icon);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(DrawIcon(cv.dc, 0, 0, icon));
    EXPECT_TRUE(DrawIcon(cv.dc, 0, 0, copy));
    EXPECT_TRUE(DestroyIcon(copy));
    EXPECT_TRUE(DestroyIcon(again));
}

TEST(GdiIcon, ColourIconsAndCursors) {
    HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);  // all 0: the picture replaces
    const BYTE px[8] = {0, 0, 255, 0, 0, 255, 0, 0};
    HBITMAP color = CreateBitmap(2, 1, 1, 32, px);
    ICONINFO ii{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&ii);
    ASSERT_NE(icon, nullptr);
    DeleteObject(mask);
    DeleteObject(color);  // the icon keeps copies
    Canvas cv(2, 1);
    cv.Fill(RGB(1, 2, 3));
    DrawIcon(cv.dc, 0, 0, icon);
    EXPECT_EQ(cv.At(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(cv.At(1, 0), RGB(0, 255, 0));
    ICONINFO out{};
    // GetIconInfo hands over bitmaps that the caller has to delete.
    ASSERT_TRUE(GetIconInfo(icon, &out));
    EXPECT_NE(out.hbmColor, nullptr);
    EXPECT_EQ(platform::BitmapPixel(out.hbmColor, 1, 0), RGB(0, 255, 0));
    DeleteObject(out.hbmMask);
    DeleteObject(out.hbmColor);
    DestroyIcon(icon);

    const BYTE andBits[2] = {0xFF, 0};
    const BYTE xorBits[2] = {0, 0};
    // The hot spot is (1, 0) and the size 2 x 1; GetIconInfo must report it and mark the result as
    // a cursor.
    HCURSOR cur = CreateCursor(nullptr, 1, 0, 2, 1, andBits, xorBits);
    ASSERT_TRUE(GetIconInfo(cur, &out));
    EXPECT_FALSE(out.fIcon);
    EXPECT_EQ(out.xHotspot, 1u);
    DeleteObject(out.hbmMask);
    EXPECT_TRUE(DestroyCursor(cur));
    // An icon cannot be made without its mask bits.
    EXPECT_EQ(CreateIcon(nullptr, 2, 2, 1, 1, nullptr, xorBits), nullptr);
    // Cursors are released with DestroyCursor; DeleteObject does not accept this handle.
    EXPECT_FALSE(DeleteObject(cur));
}

}  // namespace
