// Block transfers: raster operations, format conversion, stretching, overlap and clipping.
#include <gtest/gtest.h>

#include "gdi/dc.h"
#include "gdi_canvas.h"

namespace {

using gdi_test::Canvas;

// The ternary rule computed bit by bit: bit (P << 2 | S << 1 | D) of the code's index byte.
BYTE Rop3Byte(DWORD rop, BYTE p, BYTE s, BYTE d) {
    // Bits 16 to 23 of the code are the truth table and the rest plays no part here. With P =
    // 0xF0, S = 0xCC and D = 0xAA, sel equals the bit number, so the result is the index byte
    // itself: SRCCOPY, whose index is 0xCC, gives 0xCC, the source.
    unsigned index = (rop >> 16) & 0xFF;
    BYTE out = 0;
    for (int bit = 0; bit < 8; ++bit) {
        unsigned sel = (((p >> bit) & 1u) << 2) | (((s >> bit) & 1u) << 1) | ((d >> bit) & 1u);
        if ((index >> sel) & 1u)
            out |= BYTE(1u << bit);
    }
    return out;
}

// The operation is bitwise, so the three channels can be computed independently.
COLORREF Rop3Color(DWORD rop, COLORREF p, COLORREF s, COLORREF d) {
    return RGB(Rop3Byte(rop, GetRValue(p), GetRValue(s), GetRValue(d)),
               Rop3Byte(rop, GetGValue(p), GetGValue(s), GetGValue(d)),
               Rop3Byte(rop, GetBValue(p), GetBValue(s), GetBValue(d)));
}

// The name serves both the generated test name and the failure message.
struct RopCase {
    const char* name;
    DWORD rop;
};

class GdiRop3 : public ::testing::TestWithParam<RopCase> {};

// On 2 x 2 bitmaps the channels hold pattern 0xF0, source 0xCC and destination 0xAA (and other
// mixes), so that every pixel exercises all eight rows of the truth table.
TEST_P(GdiRop3, MatchesTruthTable) {
    const DWORD rop = GetParam().rop;
    const COLORREF pat = RGB(0xF0, 0x0F, 0x5A);
    const COLORREF srcColors[4] = {RGB(0xCC, 0x33, 0x96), RGB(0x12, 0xCC, 0xFF),
                                   RGB(0x00, 0xFF, 0xCC), RGB(0xA5, 0x5A, 0x3C)};
    const COLORREF dstColors[4] = {RGB(0xAA, 0x55, 0x0F), RGB(0x34, 0xAA, 0x00),
                                   RGB(0xFF, 0x00, 0xAA), RGB(0x66, 0x99, 0xC3)};
    Canvas src(2, 2), dst(2, 2);
    // Pixels are numbered row by row, y * 2 + x, which the checking loop undoes with i % 2 and i /
    // 2.
    src.Paint([&](int x, int y) { return srcColors[y * 2 + x]; });
    dst.Paint([&](int x, int y) { return dstColors[y * 2 + x]; });
    HBRUSH brush = CreateSolidBrush(pat);
    // The brush selected into the destination DC is the pattern operand. The old one is kept so
    // that this brush can be deselected before it is deleted.
    HGDIOBJ old = SelectObject(dst.dc, brush);
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, rop));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dst.At(i % 2, i / 2), Rop3Color(rop, pat, srcColors[i], dstColors[i]))
            << GetParam().name << " pixel " << i;
    }
    SelectObject(dst.dc, old);
    DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(
    NamedAndArbitrary, GdiRop3,
    ::testing::Values(RopCase{"SRCCOPY", SRCCOPY}, RopCase{"SRCPAINT", SRCPAINT},
                      RopCase{"SRCAND", SRCAND}, RopCase{"SRCINVERT", SRCINVERT},
                      RopCase{"SRCERASE", SRCERASE}, RopCase{"NOTSRCCOPY", NOTSRCCOPY},
                      RopCase{"NOTSRCERASE", NOTSRCERASE}, RopCase{"MERGECOPY", MERGECOPY},
                      RopCase{"MERGEPAINT", MERGEPAINT}, RopCase{"PATCOPY", PATCOPY},
                      RopCase{"PATPAINT", PATPAINT}, RopCase{"PATINVERT", PATINVERT},
                      RopCase{"DSTINVERT", DSTINVERT}, RopCase{"BLACKNESS", BLACKNESS},
                      RopCase{"WHITENESS", WHITENESS}, RopCase{"DSna", 0x00220326},
                      RopCase{"PSDPxax", 0x00B8074A}, RopCase{"DSPDxax", 0x00E20746},
                      RopCase{"DPSao", 0x00EA02E9}, RopCase{"PDSxxn", 0x00960169},
                      RopCase{"D", 0x00AA0029}, RopCase{"SPDSxax", 0x00AC0744},
                      RopCase{"code 0x17", 0x00170000}, RopCase{"code 0xD1", 0x00D10000}),
    [](const ::testing::TestParamInfo<RopCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "code 0x17"
        // becomes code_0x17. The results must stay distinct from each other.
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(GdiRop3All, EveryIndexFollowsTheRule) {
    Canvas src(1, 1), dst(1, 1);
    HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0xF0, 0xF0));
    SelectObject(dst.dc, brush);
    // All 256 truth tables are tried with a zero low word, so the blit has to work from the index
    // byte alone, including for codes that have no name.
    for (unsigned index = 0; index < 256; ++index) {
        src.Set(0, 0, RGB(0xCC, 0x33, 0xCC));
        // The blit overwrites the destination, so it has to be set again for each index.
        dst.Set(0, 0, RGB(0xAA, 0xAA, 0x55));
        DWORD rop = DWORD(index) << 16;
        // ASSERT stops at the first wrong index instead of reporting up to 256 failures.
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, rop));
        ASSERT_EQ(dst.At(0, 0), Rop3Color(rop, RGB(0xF0, 0xF0, 0xF0), RGB(0xCC, 0x33, 0xCC),
                                          RGB(0xAA, 0xAA, 0x55)))
            << "index " << index;
    }
    // A stock brush takes the place of the test's own, which must not be selected when it is
    // deleted.
    SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(GdiBlit, PatBltRefusesSourceOperationsAndBitBltNeedsASource) {
    Canvas dst(2, 2);
    // PatBlt has no source DC, so it refuses an operation whose result depends on the source.
    EXPECT_FALSE(PatBlt(dst.dc, 0, 0, 2, 2, SRCCOPY));
    // A null source fails only when the operation reads it: SRCCOPY does, WHITENESS does not.
    EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, nullptr, 0, 0, WHITENESS));
    EXPECT_EQ(dst.At(1, 1), RGB(255, 255, 255));
    EXPECT_TRUE(PatBlt(dst.dc, 2, 2, -1, -1, BLACKNESS));  // negative extents: the rect [1, 2)
    EXPECT_EQ(dst.At(1, 1), RGB(0, 0, 0));
    // Still white from the WHITENESS call, so the negative extents did not spread beyond one
    // pixel.
    EXPECT_EQ(dst.At(0, 0), RGB(255, 255, 255));
}

TEST(GdiConvert, MonochromeSourceTakesDestinationTextAndBackground) {
    Canvas mono(2, 1, 1), dst(2, 1);
    // A black source pixel turns into the destination DC's text colour and a white one into its
    // background colour.
    mono.Set(0, 0, RGB(0, 0, 0));
    mono.Set(1, 0, RGB(255, 255, 255));
    SetTextColor(mono.dc, RGB(1, 2, 3));  // the source DC's colours play no part
    SetBkColor(mono.dc, RGB(4, 5, 6));
    SetTextColor(dst.dc, RGB(200, 0, 0));
    SetBkColor(dst.dc, RGB(0, 150, 0));
    BitBlt(dst.dc, 0, 0, 2, 1, mono.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.At(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(dst.At(1, 0), RGB(0, 150, 0));
}

TEST(GdiConvert, ColourSourceOntoMonochromeKeysOnSourceBackground) {
    Canvas color(4, 1), mono(4, 1, 1);
    const COLORREF key = RGB(10, 200, 30);
    color.Set(0, 0, key);
    color.Set(1, 0, RGB(10, 200, 31));  // close is not equal
    color.Set(2, 0, RGB(255, 255, 255));
    color.Set(3, 0, key);
    // Going to one bit, a pixel becomes white only if it exactly equals the source DC's background
    // colour; every other pixel becomes black, even pure white.
    SetBkColor(color.dc, key);
    SetBkColor(mono.dc, RGB(0, 0, 0));  // the destination's colours play no part
    // SRCCOPY ignores what the destination held, so this fill must leave no trace.
    mono.Fill(RGB(128, 128, 128));
    BitBlt(mono.dc, 0, 0, 4, 1, color.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mono.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(mono.At(1, 0), RGB(0, 0, 0));
    EXPECT_EQ(mono.At(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(mono.At(3, 0), RGB(255, 255, 255));
}

TEST(GdiConvert, TransparentCopyRecipe) {
    const int w = 6, h = 4;
    const COLORREF key = RGB(255, 0, 255);
    // The key lies wherever x + y is a multiple of 3. The other pixels have blue 99 against the
    // key's 255, so none can match it by accident.
    auto picColor = [&](int x, int y) {
        return (x + y) % 3 == 0 ? key : RGB(BYTE(20 * x), BYTE(40 * y), 99);
    };
    auto background = [](int x, int y) { return RGB(7, BYTE(10 * x), BYTE(50 + y)); };
    Canvas pic(w, h), mask(w, h, 1), dst(w, h);
    pic.Paint(picColor);
    dst.Paint(background);
    // The mask: white where the picture has the key colour.
    SetBkColor(pic.dc, key);
    // The order matters: the mask must be made while the key colour is still in the picture,
    // because the next blit removes it.
    BitBlt(mask.dc, 0, 0, w, h, pic.dc, 0, 0, SRCCOPY);
    // Blacken the key colour in the picture: D and not S, the mask white -> white on colour.
    SetBkColor(pic.dc, RGB(255, 255, 255));
    SetTextColor(pic.dc, RGB(0, 0, 0));
    // The mask's white expands to white and clears the picture pixel; its black expands to black
    // and leaves the pixel alone. Without the two colours set just before, the mask would expand
    // to other values and damage the picture.
    BitBlt(pic.dc, 0, 0, w, h, mask.dc, 0, 0, 0x00220326);
    // The mask is expanded again below, this time with the destination DC's colours, so they need
    // the same black and white setting.
    SetTextColor(dst.dc, RGB(0, 0, 0));
    SetBkColor(dst.dc, RGB(255, 255, 255));
    // The AND keeps the background under the key and clears it to black elsewhere.
    BitBlt(dst.dc, 0, 0, w, h, mask.dc, 0, 0, SRCAND);
    // The OR then fills the cleared places. At (1, 0) it is 0 OR RGB(20, 0, 99); at (0, 0) the
    // picture is black, so the background RGB(7, 0, 50) stays.
    BitBlt(dst.dc, 0, 0, w, h, pic.dc, 0, 0, SRCPAINT);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            COLORREF want = picColor(x, y) == key ? background(x, y) : picColor(x, y);
            EXPECT_EQ(dst.At(x, y), want) << x << "," << y;
        }
    }
}

TEST(GdiBlit, OverlappingCopiesInOneBitmap) {
    // The first pair is the destination corner, the second the source corner, then the size.
    struct Case {
        int dx, dy, sx, sy, w, h;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 7, 8},  // right
        {0, 0, 1, 0, 7, 8},  // left
        {0, 2, 0, 0, 8, 6},  // down
        {0, 0, 0, 3, 8, 5},  // up
        {2, 1, 1, 2, 5, 5},  // diagonal
    };
    // Each colour encodes its own coordinates, so a wrong pixel tells where it was taken from.
    auto value = [](int x, int y) { return RGB(BYTE(x), BYTE(y), 77); };
    for (const Case& c : cases) {
        Canvas cv(8, 8);
        cv.Paint(value);
        // The result must be as if the source had been read in full before anything was written.
        // In the first case a plain left-to-right loop would smear column 0 over the row. The
        // diagonal case moves right and up, so its columns and rows need opposite orders.
        ASSERT_TRUE(BitBlt(cv.dc, c.dx, c.dy, c.w, c.h, cv.dc, c.sx, c.sy, SRCCOPY));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                bool inside = x >= c.dx && x < c.dx + c.w && y >= c.dy && y < c.dy + c.h;
                // Inside the target the original position is found by shifting back. Outside it,
                // the pixel keeps its first value.
                COLORREF want = inside ? value(x - c.dx + c.sx, y - c.dy + c.sy) : value(x, y);
                ASSERT_EQ(cv.At(x, y), want) << "case " << (&c - cases) << " at " << x << "," << y;
            }
        }
    }
}

TEST(GdiBlit, OnlyThePartInsideTheSourceIsTransferred) {
    Canvas src(2, 2), dst(6, 4);
    src.Fill(RGB(0, 0, 255));
    dst.Fill(RGB(9, 9, 9));
    // Source rectangle (-2, -1)..(2, 3): only (0, 0)..(2, 2) exists; it lands at (3, 2)..(5, 4).
    ASSERT_TRUE(BitBlt(dst.dc, 1, 1, 4, 4, src.dc, -2, -1, SRCCOPY));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Source (0, 0) lands at (1 + 2, 1 + 1) = (3, 2). Target pixels with no source behind
            // them stay as they were and are not blackened.
            bool copied = x >= 3 && x < 5 && y >= 2 && y < 4;
            EXPECT_EQ(dst.At(x, y), copied ? RGB(0, 0, 255) : RGB(9, 9, 9)) << x << "," << y;
        }
    }
}

TEST(GdiBlit, OriginsShiftBothSides) {
    Canvas src(4, 4), dst(4, 4);
    src.Paint([](int x, int y) { return RGB(BYTE(x), BYTE(y), 1); });
    SetViewportOrg(src.dc, -1, -1);  // logical (1, 1) is device (0, 0)
    SetWindowOrg(dst.dc, 2, 0);      // logical (2, 0) is device (0, 0)
    // Source logical (3, 2) is device (2, 1), so the pixel copied is RGB(2, 1, 1). Destination
    // logical (2, 0) is device (0, 0).
    BitBlt(dst.dc, 2, 0, 1, 1, src.dc, 3, 2, SRCCOPY);
    EXPECT_EQ(dst.At(0, 0), RGB(2, 1, 1));
}

TEST(GdiStretch, DoublingRepeatsPixels) {
    Canvas src(2, 2), dst(4, 4);
    const COLORREF c[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
    src.Paint([&](int x, int y) { return c[y * 2 + x]; });
    // Both sides double, so each source pixel fills a 2 x 2 block: (3, 1) takes c[0 * 2 + 1], the
    // green one.
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.At(x, y), c[(y / 2) * 2 + x / 2]) << x << "," << y;
}

TEST(GdiStretch, MirroringWithNegativeExtents) {
    Canvas src(3, 1), dst(3, 1);
    // Values start at 1, so a pixel that was never drawn cannot pass for a copied one.
    src.Paint([](int x, int) { return RGB(BYTE(x + 1), 0, 0); });
    // Starting at 3 with width -3 covers columns 0 to 2 in reverse, so source column 0 lands in
    // column 2.
    ASSERT_TRUE(StretchBlt(dst.dc, 3, 0, -3, 1, src.dc, 0, 0, 3, 1, SRCCOPY));
    EXPECT_EQ(dst.At(0, 0), RGB(3, 0, 0));
    EXPECT_EQ(dst.At(1, 0), RGB(2, 0, 0));
    EXPECT_EQ(dst.At(2, 0), RGB(1, 0, 0));
}

TEST(GdiStretch, HalvingFollowsTheStretchMode) {
    // Each case is a field with a single dot of another colour, and the colour expected for the 2
    // x 2 block that holds the dot.
    struct Case {
        int mode;
        COLORREF field, dot;
        COLORREF blockWithDot;
    };
    const Case cases[] = {
        {BLACKONWHITE, RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0)},        // AND keeps black
        {WHITEONBLACK, RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)},  // OR keeps white
        {COLORONCOLOR, RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255)},  // dropped
    };
    for (const Case& c : cases) {
        Canvas src(4, 4), dst(2, 2);
        src.Fill(c.field);
        src.Set(1, 1, c.dot);  // inside the top-left 2 x 2 block, not its first pixel
        // The mode belongs to the destination DC.
        SetStretchBltMode(dst.dc, c.mode);
        ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 2, 2, src.dc, 0, 0, 4, 4, SRCCOPY));
        EXPECT_EQ(dst.At(0, 0), c.blockWithDot) << "mode " << c.mode;
        // The other blocks contain no dot, so they must come out as plain field in all three
        // modes.
        EXPECT_EQ(dst.At(1, 0), c.field) << "mode " << c.mode;
        EXPECT_EQ(dst.At(1, 1), c.field) << "mode " << c.mode;
    }
}

TEST(GdiStretch, MonochromeShrinkKeepsThinBlackLines) {
    Canvas src(8, 8, 1), dst(4, 4, 1);
    src.Fill(RGB(255, 255, 255));
    for (int y = 0; y < 8; ++y) src.Set(5, y, RGB(0, 0, 0));  // a one-pixel line
    // No mode is set, so the default BLACKONWHITE applies and combines pixels with AND. Columns 4
    // and 5 shrink to column 2, which turns black from the line at 5; columns 6 and 7 give a white
    // column 3.
    StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 8, 8, SRCCOPY);
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(dst.At(2, y), RGB(0, 0, 0));
        EXPECT_EQ(dst.At(3, y), RGB(255, 255, 255));
    }
}

TEST(GdiBrush, PatternAlignsToDeviceOriginPlusBrushOrigin) {
    // An 8 x 8 monochrome pattern, black but for its (0, 0) pixel; larger bitmaps give their
    // top-left 8 x 8.
    Canvas pattern(10, 10, 1);
    pattern.Fill(RGB(0, 0, 0));
    pattern.Set(0, 0, RGB(255, 255, 255));
    // This pixel lies outside the top-left 8 x 8 and must never show up in the fill.
    pattern.Set(9, 9, RGB(255, 255, 255));
    HBRUSH brush = CreatePatternBrush(pattern.bmp);
    ASSERT_NE(brush, nullptr);
    DeleteObject(pattern.bmp);  // the brush keeps its own copy

    struct Case {
        POINT brushOrg, viewportOrg;
    };
    // The cases are no shift, a brush origin alone, the same with a viewport origin that must not
    // move the pattern, and origins that are negative or larger than 8.
    for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{3, 2}, {0, 0}}, Case{{3, 2}, {5, 1}},
                          Case{{-1, 9}, {-4, 0}}}) {
        Canvas cv(20, 20);
        SetTextColor(cv.dc, RGB(0, 0, 255));  // pattern 0
        SetBkColor(cv.dc, RGB(255, 255, 0));  // pattern 1
        SetBrushOrg(cv.dc, c.brushOrg.x, c.brushOrg.y);
        SetViewportOrg(cv.dc, c.viewportOrg.x, c.viewportOrg.y);
        // The rectangle is logical, so taking off the viewport origin makes it cover device 0 to
        // 20 each time: with (5, 1) it runs from -5 to 15 across.
        RECT rc{-c.viewportOrg.x, -c.viewportOrg.y, 20 - c.viewportOrg.x, 20 - c.viewportOrg.y};
        FillRect(cv.dc, &rc, brush);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // x and y are device coordinates, and the viewport origin is left out on purpose.
                // The mask with 7 also works below zero: for origin (-1, 9), pixel (7, 1) gives 8
                // and -8, both 0 after masking, so it is on.
                bool on = ((x - c.brushOrg.x) & 7) == 0 && ((y - c.brushOrg.y) & 7) == 0;
                ASSERT_EQ(cv.At(x, y), on ? RGB(255, 255, 0) : RGB(0, 0, 255))
                    << "org " << c.brushOrg.x << "," << c.brushOrg.y << " vp " << c.viewportOrg.x
                    << " at " << x << "," << y;
            }
        }
    }
    DeleteObject(brush);
}

TEST(GdiBrush, PatternOfAWindowDCAlignsToItsOrigin) {
    // A DC drawing on a surface at an offset (as window DCs do) aligns to its own origin.
    Canvas surface(24, 24);
    Canvas pattern(8, 8, 1);
    pattern.Fill(RGB(0, 0, 0));
    pattern.Set(0, 0, RGB(255, 255, 255));
    HBRUSH brush = CreatePatternBrush(pattern.bmp);
    // CreateSurfaceDC needs the bitmap object itself, not its handle.
    auto* bmp = platform::gdi::FindBitmap(surface.bmp);
    HDC wdc =
        platform::gdi::CreateSurfaceDC(bmp, POINT{3, 5}, platform::gdi::Region(RECT{0, 0, 24, 24}));
    // In the DC's own coordinates; on the surface this is (3, 5) to (19, 21).
    RECT rc{0, 0, 16, 16};
    FillRect(wdc, &rc, brush);
    EXPECT_EQ(surface.At(3, 5), RGB(255, 255, 255));
    // One pattern period of 8 further on both axes from (3, 5).
    EXPECT_EQ(surface.At(11, 13), RGB(255, 255, 255));
    EXPECT_EQ(surface.At(4, 5), RGB(0, 0, 0));
    EXPECT_EQ(surface.At(2, 5), RGB(0, 0, 0));  // outside the DC's rectangle: untouched
    // This DC draws on the surface's bitmap, so it goes first, before the surface is destroyed at
    // the end of the test.
    DeleteDC(wdc);
    DeleteObject(brush);
}

TEST(GdiBrush, ColourPatternOnColourAndMonochrome) {
    Canvas pattern(8, 8);
    // A checkerboard: odd x + y is bright grey, even is red.
    pattern.Paint([](int x, int y) { return (x + y) % 2 ? RGB(250, 250, 250) : RGB(200, 0, 0); });
    HBRUSH brush = CreatePatternBrush(pattern.bmp);
    Canvas cv(8, 8), mono(8, 8, 1);
    RECT rc{0, 0, 8, 8};
    FillRect(cv.dc, &rc, brush);
    FillRect(mono.dc, &rc, brush);
    EXPECT_EQ(cv.At(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(cv.At(1, 0), RGB(250, 250, 250));
    // On a monochrome target the colours are reduced to one bit: the bright grey turns white and
    // the red black.
    EXPECT_EQ(mono.At(1, 0), RGB(255, 255, 255));
    EXPECT_EQ(mono.At(0, 0), RGB(0, 0, 0));
    DeleteObject(brush);
}

TEST(GdiBrush, HatchGapsUntouchedWhenTransparent) {
    for (int hatch :
         {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS}) {
        Canvas opaque(16, 16), transparent(16, 16);
        HBRUSH brush = CreateHatchBrush(hatch, RGB(255, 0, 0));
        opaque.Fill(RGB(0, 0, 200));
        transparent.Fill(RGB(0, 0, 200));
        // Both DCs get the same green background, so any green on the transparent canvas would
        // betray a painted gap.
        SetBkColor(opaque.dc, RGB(0, 255, 0));
        SetBkColor(transparent.dc, RGB(0, 255, 0));
        // Only this canvas changes mode; the other keeps the default, OPAQUE.
        SetBkMode(transparent.dc, TRANSPARENT);
        RECT rc{0, 0, 16, 16};
        FillRect(opaque.dc, &rc, brush);
        FillRect(transparent.dc, &rc, brush);
        int lines = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                COLORREF o = opaque.At(x, y), t = transparent.At(x, y);
                // The opaque canvas shows where the hatch lines are and the transparent one is
                // judged against it, so no hatch shape is written into the test.
                if (o == RGB(255, 0, 0)) {
                    ++lines;
                    EXPECT_EQ(t, RGB(255, 0, 0));
                } else {
                    EXPECT_EQ(o, RGB(0, 255, 0));  // opaque gaps take the background colour
                    EXPECT_EQ(t, RGB(0, 0, 200));  // transparent gaps keep the destination
                }
                // The hatch repeats every 8 pixels both ways.
                EXPECT_EQ(o, opaque.At(x % 8, y % 8));
            }
        }
        // Without this, a brush that drew no lines would pass the loop above. The upper limit,
        // half of the 256 pixels, rules out a nearly solid fill.
        EXPECT_GT(lines, 0) << "hatch " << hatch;
        EXPECT_LT(lines, 16 * 16 / 2) << "hatch " << hatch;
        DeleteObject(brush);
    }
}

TEST(GdiClip, ComplexClipLimitsFillRectAndBitBlt) {
    // A ring with a separate square: outer box minus inner box, plus a far square.
    HRGN clip = CreateRectRgn(2, 2, 14, 14);
    HRGN hole = CreateRectRgn(5, 5, 10, 9);
    HRGN extra = CreateRectRgn(16, 0, 20, 4);
    // The destination region may also be one of the operands, so the shape is built up in place.
    ASSERT_EQ(CombineRgn(clip, clip, hole, RGN_DIFF), COMPLEXREGION);
    ASSERT_EQ(CombineRgn(clip, clip, extra, RGN_OR), COMPLEXREGION);
    Canvas src(20, 16);
    src.Fill(RGB(0, 200, 0));
    // Pass 0 fills and pass 1 copies, each on a fresh canvas, so both ways of drawing must obey
    // the same clip.
    for (int pass = 0; pass < 2; ++pass) {
        Canvas cv(20, 16);
        cv.Fill(RGB(1, 1, 1));
        // The DC takes a copy of the region, so the handle stays usable for PtInRegion below and
        // still has to be deleted by the test.
        EXPECT_EQ(SelectClipRgn(cv.dc, clip), COMPLEXREGION);
        if (pass == 0) {
            HBRUSH b = CreateSolidBrush(RGB(0, 200, 0));
            RECT rc{0, 0, 20, 16};
            FillRect(cv.dc, &rc, b);
            // FillRect takes the brush as an argument and never leaves it selected, so it can be
            // deleted at once.
            DeleteObject(b);
        } else {
            BitBlt(cv.dc, 0, 0, 20, 16, src.dc, 0, 0, SRCCOPY);
        }
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The region itself supplies the expected shape. Right and bottom edges are
                // exclusive: (5, 5) is in the hole and keeps the old colour, while (10, 5) is
                // already past it and is painted.
                COLORREF want = PtInRegion(clip, x, y) ? RGB(0, 200, 0) : RGB(1, 1, 1);
                ASSERT_EQ(cv.At(x, y), want) << "pass " << pass << " at " << x << "," << y;
            }
        }
    }
    DeleteObject(clip);
    DeleteObject(hole);
    DeleteObject(extra);
}

}  // namespace
