// Stock objects, object creation, selection, deletion and the DC attributes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win/windows.h"

namespace {

struct StockBrushCase {
    int index;
    UINT style;
    // Compared only for solid brushes, so the 0 given for NULL_BRUSH is a filler.
    COLORREF color;
};

TEST(GdiStock, BrushesHaveWindowsColours) {
    const StockBrushCase cases[] = {
        {WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255)}, {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
        {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)},  {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
        {BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0)},       {NULL_BRUSH, BS_NULL, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        HGDIOBJ h = GetStockObject(c.index);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GetObjectType(h), DWORD(OBJ_BRUSH));
        LOGBRUSH lb{};
        // GetObject returns the number of bytes it wrote, so comparing with the structure size
        // also shows that the handle was accepted.
        ASSERT_EQ(GetObject(h, sizeof lb, &lb), int(sizeof lb));
        EXPECT_EQ(lb.lbStyle, c.style);
        if (c.style == BS_SOLID) {
            EXPECT_EQ(lb.lbColor, c.color);
        }
        EXPECT_EQ(GetStockObject(c.index), h);  // the same object every time
    }
}

TEST(GdiStock, PensFontsAndPalette) {
    struct PenCase {
        int index;
        UINT style;
        COLORREF color;
    };
    for (const PenCase& c : {PenCase{WHITE_PEN, PS_SOLID, RGB(255, 255, 255)},
                             PenCase{BLACK_PEN, PS_SOLID, 0}, PenCase{NULL_PEN, PS_NULL, 0}}) {
        LOGPEN lp{};
        ASSERT_EQ(GetObject(GetStockObject(c.index), sizeof lp, &lp), int(sizeof lp));
        EXPECT_EQ(lp.lopnStyle, c.style);
        EXPECT_EQ(lp.lopnColor, c.color);
    }
    LOGFONT lf{};
    ASSERT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf), int(sizeof lf));
    EXPECT_STREQ(lf.lfFaceName, "System");
    EXPECT_EQ(lf.lfHeight, 16);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    ASSERT_EQ(GetObject(GetStockObject(ANSI_VAR_FONT), sizeof lf, &lf), int(sizeof lf));
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    for (int idx : {ANSI_FIXED_FONT, OEM_FIXED_FONT, SYSTEM_FIXED_FONT}) {
        ASSERT_EQ(GetObject(GetStockObject(idx), sizeof lf, &lf), int(sizeof lf));
        EXPECT_STREQ(lf.lfFaceName, "Courier");
        // The low two bits hold the pitch and the higher ones the font family, so the family is
        // masked off.
        EXPECT_EQ(lf.lfPitchAndFamily & 3, FIXED_PITCH);
    }
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), DWORD(OBJ_PAL));
    // For a palette GetObject yields a WORD with the number of entries, not a structure, hence a
    // return value of 2.
    WORD n = 0;
    EXPECT_EQ(GetObject(GetStockObject(DEFAULT_PALETTE), sizeof n, &n), 2);
    EXPECT_EQ(n, 20);
    // Index 9 is a gap in the numbering of the stock objects, between NULL_PEN and OEM_FIXED_FONT;
    // the other two lie outside the range.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    EXPECT_EQ(GetStockObject(100), nullptr);
}

// Deletion reports success but must leave the handle valid, since stock objects are shared by
// every DC and by the other tests in the process.
TEST(GdiStock, DeletingStockObjectsIsIgnored) {
    for (int i : {WHITE_BRUSH, BLACK_PEN, SYSTEM_FONT, DEFAULT_PALETTE}) {
        HGDIOBJ h = GetStockObject(i);
        EXPECT_TRUE(DeleteObject(h));
        EXPECT_NE(GetObjectType(h), 0u);
    }
}

TEST(GdiDC, NewMemoryDCHasDefaults) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_MEMDC));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    // A new memory DC holds a monochrome bitmap of one pixel. This is why a bitmap made compatible
    // with such a DC is monochrome, as DeviceCapsOfTheDisplay checks.
    HGDIOBJ bmp = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP bm{};
    ASSERT_EQ(GetObject(bmp, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(bmp));  // stock: ignored
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_TRUE(DeleteDC(dc));
    // The first call ended the handle's life, so a second deletion must fail and not release
    // anything twice.
    EXPECT_FALSE(DeleteDC(dc));
}

TEST(GdiDC, AttributeSettersReturnOldValueAndRejectBadModes) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(4, 5, 6)), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // A rejected mode returns 0 and leaves the earlier one in force, which the getter on the next
    // line confirms.
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
    // The ROP2 modes run from 1 to 16, so 0 and 17 are the nearest invalid values at either end.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    EXPECT_EQ(GetROP2(dc), R2_XORPEN);
    EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetPolyFillMode(dc, 3), 0);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    EXPECT_EQ(SetMapMode(dc, MM_TEXT), MM_TEXT);

    EXPECT_EQ(SetBrushOrg(dc, 3, 4), 0u);
    // The packed form has x in the low word and y in the high word, so 3,4 reads as 0x00040003.
    EXPECT_EQ(GetBrushOrg(dc), MAKELONG(3, 4));
    POINT old{};
    EXPECT_TRUE(SetBrushOrgEx(dc, 5, 6, &old));
    EXPECT_EQ(old.x, 3);
    EXPECT_EQ(old.y, 4);
    DeleteDC(dc);

    // A stale DC handle fails without touching anything.
    EXPECT_EQ(SetTextColor(dc, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetBkMode(dc), 0);
    EXPECT_FALSE(SetBrushOrgEx(dc, 1, 1, nullptr));
}

TEST(GdiDC, OriginsAndCoordinateConversion) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetViewportOrg(dc, 10, 20), 0u);
    // The offset call returns the origin from before the move, 10,20, and the new one becomes
    // 11,22.
    EXPECT_EQ(OffsetViewportOrg(dc, 1, 2), MAKELONG(10, 20));
    POINT p{};
    EXPECT_TRUE(GetViewportOrgEx(dc, &p));
    EXPECT_EQ(p.x, 11);
    EXPECT_EQ(p.y, 22);
    EXPECT_TRUE(SetWindowOrgEx(dc, -5, 7, &p));
    EXPECT_EQ(p.x, 0);
    // Each half of the packed result has 16 bits, so the old x of -5 comes back as 0xFFFB. Adding
    // 5,-7 to -5,7 then brings the window origin to 0,0.
    EXPECT_EQ(OffsetWindowOrg(dc, 5, -7), MAKELONG(WORD(-5), 7));
    EXPECT_EQ(GetWindowOrg(dc), 0u);
    SetWindowOrg(dc, 100, 200);
    // device = logical - window origin + viewport origin
    POINT pts[2] = {{100, 200}, {0, 0}};
    // The first point gives 100 - 100 + 11 = 11 and 200 - 200 + 22 = 22, the second 0 - 100 + 11 =
    // -89 and 0 - 200 + 22 = -178.
    EXPECT_TRUE(LPtoDP(dc, pts, 2));
    EXPECT_EQ(pts[0].x, 11);
    EXPECT_EQ(pts[0].y, 22);
    EXPECT_EQ(pts[1].x, -89);
    EXPECT_EQ(pts[1].y, -178);
    // Converts the same array back in place, so the original logical values must return.
    EXPECT_TRUE(DPtoLP(dc, pts, 2));
    EXPECT_EQ(pts[0].x, 100);
    EXPECT_EQ(pts[1].y, 0);
    EXPECT_TRUE(GetCurrentPositionEx(dc, &p));
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(GetCurrentPosition(dc), 0u);
    DeleteDC(dc);
}

TEST(GdiObjects, CreatedObjectsReportWhatTheyWereMadeWith) {
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    LOGPEN lp{};
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    // LOGPEN stores the width as a POINT, of which x alone carries it.
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    // A null buffer asks for the size needed and copies nothing.
    EXPECT_EQ(GetObject(pen, 0, nullptr), int(sizeof(LOGPEN)));
    // An unknown pen style makes no object at all; the same goes for the unknown hatch and the
    // null pattern bitmap below.
    EXPECT_EQ(CreatePen(99, 1, 0), nullptr);

    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(9, 9, 9));
    LOGBRUSH lb{};
    GetObject(hatch, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, HS_CROSS);
    EXPECT_EQ(CreateHatchBrush(17, 0), nullptr);

    HBITMAP bmp = CreateBitmap(8, 8, 1, 1, nullptr);
    HBRUSH pat = CreatePatternBrush(bmp);
    GetObject(pat, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_PATTERN));
    EXPECT_EQ(GetObjectType(pat), DWORD(OBJ_BRUSH));
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);

    for (HGDIOBJ h : {HGDIOBJ(pen), HGDIOBJ(hatch), HGDIOBJ(pat), HGDIOBJ(bmp)}) {
        EXPECT_TRUE(DeleteObject(h));
    }
}

TEST(GdiObjects, StaleHandlesFailCleanly) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
    HRGN rgn = CreateRectRgn(0, 0, 4, 4);
    HDC dc = CreateCompatibleDC(nullptr);
    for (HGDIOBJ h : {HGDIOBJ(brush), HGDIOBJ(bmp), HGDIOBJ(rgn)}) {
        ASSERT_TRUE(DeleteObject(h));
        EXPECT_EQ(GetObjectType(h), 0u);
        EXPECT_EQ(GetObject(h, 0, nullptr), 0);
        EXPECT_FALSE(DeleteObject(h));
        // A failed selection returns null, so a caller must not take the result for an earlier
        // object to put back.
        EXPECT_EQ(SelectObject(dc, h), nullptr);
    }
    // A new object reusing the slot does not answer to the old handle.
    HBRUSH again = CreateSolidBrush(RGB(2, 2, 2));
    // The handle values must differ even if the storage is reused; otherwise the old handle would
    // reach the new brush.
    EXPECT_NE(again, brush);
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(std::uintptr_t(0x1234))), 0u);
    DeleteObject(again);

    RECT rc{0, 0, 4, 4};
    // From here each call receives at least one dead handle and has to report it through its own
    // failure value: 0, ERROR, FALSE or 0xFFFFFFFF.
    EXPECT_EQ(FillRect(dc, &rc, brush), 0);
    EXPECT_EQ(GetRgnBox(rgn, &rc), ERROR);
    EXPECT_EQ(CombineRgn(rgn, rgn, rgn, RGN_OR), ERROR);
    // The source here is both deleted and of the wrong kind, a bitmap handle passed as a DC.
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, reinterpret_cast<HDC>(bmp), 0, 0, SRCCOPY));
    DeleteDC(dc);
    EXPECT_EQ(GetPixel(dc, 0, 0), 0xFFFFFFFFu);
    // A null argument is valid and asks for a DC like the display, but a stale handle must not be
    // treated as null.
    EXPECT_EQ(CreateCompatibleDC(dc), nullptr);
}

TEST(GdiObjects, SelectedObjectsAndDeletion) {
    HDC dc = CreateCompatibleDC(nullptr);
    HDC other = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
    // Keeps the DC's initial bitmap, since selecting it again is what frees bmp for the other DC.
    HGDIOBJ old = SelectObject(dc, bmp);
    EXPECT_EQ(GetObjectType(old), DWORD(OBJ_BITMAP));
    // A bitmap is selected into one DC at a time and cannot be deleted while selected.
    EXPECT_EQ(SelectObject(other, bmp), nullptr);
    EXPECT_FALSE(DeleteObject(bmp));
    EXPECT_EQ(SelectObject(dc, old), bmp);
    EXPECT_NE(SelectObject(other, bmp), nullptr);
    // Deleting the DC releases its bitmap.
    DeleteDC(other);
    EXPECT_TRUE(DeleteObject(bmp));

    // Deleting a selected pen or brush is allowed; drawing with it then does nothing.
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HBITMAP target = CreateBitmap(2, 2, 1, 32, nullptr);
    SelectObject(dc, target);
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 2, PATCOPY));
    // PatBlt reports success, yet the pixel keeps the black of a new bitmap and not the red of the
    // deleted brush.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    // The DC still remembers the deleted brush's handle value and returns it as the previous
    // object.
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_BRUSH)), brush);

    // A region selects as the clip region and returns its kind.
    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    // For a region the result is not a handle but the region kind in a handle's type, so it is
    // cast back to a number.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(SelectObject(dc, rgn)),
              std::uintptr_t(SIMPLEREGION));
    DeleteObject(rgn);
    DeleteDC(dc);
    // Succeeds because deleting the DC just before released this bitmap; while selected it could
    // not be deleted.
    EXPECT_TRUE(DeleteObject(target));
}

TEST(GdiPixels, SetPixelGetPixelAndClip) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(4, 3, 1, 32, nullptr);
    SelectObject(dc, bmp);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));  // new bitmaps start black
    EXPECT_EQ(SetPixel(dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 1, 2), RGB(10, 20, 30));
    // The bitmap is 4 by 3, so x = 4 is the first column outside it. SetPixel returns the colour
    // it wrote, or 0xFFFFFFFF when it wrote nothing.
    EXPECT_EQ(SetPixel(dc, 4, 0, RGB(1, 1, 1)), 0xFFFFFFFFu);
    EXPECT_EQ(GetPixel(dc, -1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(GetPixel(dc, 0, 3), 0xFFFFFFFFu);
    SetViewportOrg(dc, 1, 1);
    // With the viewport origin at 1,1, logical 0,1 is device 1,2, the pixel set above.
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(10, 20, 30));
    SetViewportOrg(dc, 0, 0);
    // The clip rectangle is in logical coordinates, so the origin is reset first. It leaves a
    // single pixel, 0,0, and 2,2 fails although it lies inside the bitmap.
    IntersectClipRect(dc, 0, 0, 1, 1);
    EXPECT_EQ(SetPixel(dc, 2, 2, RGB(1, 1, 1)), 0xFFFFFFFFu);
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(1, 1, 1)), RGB(1, 1, 1));

    // A monochrome bitmap keeps black or white.
    HBITMAP mono = CreateBitmap(2, 1, 1, 1, nullptr);
    SelectObject(dc, mono);
    // The clip belongs to the DC and outlasts the change of bitmap. Without this reset, pixel 1,0
    // would still be clipped and the second SetPixel below would fail.
    SelectClipRgn(dc, nullptr);
    // The return value is the colour as stored, not as asked for: the light grey becomes white and
    // the darker one below becomes black.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(SetPixel(dc, 1, 0, RGB(60, 60, 60)), RGB(0, 0, 0));
    DeleteDC(dc);
    DeleteObject(bmp);
    DeleteObject(mono);
}

TEST(GdiDC, DeviceCapsOfTheDisplay) {
    HDC dc = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), DWORD(OBJ_DC));
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    // Displays with more than 8 bits per pixel report -1, as they have no fixed colour count.
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
    // A bitmap compatible with the display is colour; with a new memory DC, monochrome.
    HBITMAP color = CreateCompatibleBitmap(dc, 3, 3);
    BITMAP bm{};
    GetObject(color, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP mono = CreateCompatibleBitmap(mem, 3, 3);
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Compatibility follows the bitmap selected in a memory DC, so the same call that gave 1 bit
    // per pixel now gives 32.
    SelectObject(mem, color);
    HBITMAP color2 = CreateCompatibleBitmap(mem, 3, 3);
    GetObject(color2, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(CreateDC("PRINTER", nullptr, nullptr, nullptr), nullptr);
    // The memory DC goes first because color is still selected into it and could not be deleted
    // otherwise.
    DeleteDC(mem);
    DeleteDC(dc);
    for (HBITMAP h : {color, color2, mono}) DeleteObject(h);
}

}  // namespace
