// Text rendering: fonts from the face registry drawn into memory DCs, metrics, alignment,
// background modes, clipping, ExtTextOut and DrawText.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gdi/dc.h"
#include "text/realized_font.h"
#include "win/wingdi.h"

namespace {

using platform::gdi::Bitmap;
using platform::gdi::Pixel;

// The four colours differ, and the tests compare pixels exactly, so a count or bounding box of one
// colour tells text ink, text background and untouched surface apart. A blended edge shade would
// match none of them and upset the area sums the tests check.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 160);
constexpr COLORREF kBack = RGB(0, 200, 0);
constexpr COLORREF kPrefill = RGB(250, 10, 10);

// A 32-bit memory DC of 300 x 120 pixels on white, with fonts made through it.
class TextDC : public ::testing::Test {
  protected:
    static constexpr int kW = 300;
    static constexpr int kH = 120;

    // The bitmap must be selected before Fill and the first drawing call. The font current at this
    // point is remembered so that TearDown can put it back, whatever Use has selected in between.
    void SetUp() override {
        dc_ = CreateCompatibleDC(nullptr);
        ASSERT_NE(dc_, nullptr);
        bmp_ = CreateBitmap(kW, kH, 1, 32, nullptr);
        ASSERT_NE(bmp_, nullptr);
        oldBmp_ = SelectObject(dc_, bmp_);
        oldFont_ = GetCurrentObject(dc_, OBJ_FONT);
        Fill(kPaper);
        SetTextColor(dc_, kInk);
        SetBkColor(dc_, kBack);
    }
    // The original font and bitmap go back into the DC first, because GDI objects must not be
    // deleted while they are selected into a DC. Only then are the test's fonts, the bitmap and
    // the DC itself released.
    void TearDown() override {
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, oldBmp_);
        for (HFONT f : fonts_) DeleteObject(f);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }

    // Creates a font, selects it and leaves it selected, so metrics and extents read afterwards
    // belong to it. A positive height asks for a cell height, a negative one for a character
    // height. The handle stays in fonts_ until TearDown, so a test may call this repeatedly
    // without deleting anything. Width comes last here, though CreateFont takes it second, so that
    // most callers can leave it at 0.
    HFONT Use(const char* face, int height, int weight = FW_NORMAL, BYTE italic = 0,
              BYTE charSet = DEFAULT_CHARSET, BYTE underline = 0, BYTE strike = 0, int width = 0) {
        HFONT f = CreateFont(height, width, 0, 0, weight, italic, underline, strike, charSet, 0, 0,
                             0, 0, face);
        EXPECT_NE(f, nullptr);
        fonts_.push_back(f);
        SelectObject(dc_, f);
        return f;
    }

    // Looks the bitmap up from its handle on each call and dereferences the result, so it may be
    // used only while bmp_ is alive.
    Bitmap& Surface() { return *platform::gdi::FindBitmap(bmp_); }
    // Writes the pixels directly instead of drawing through the DC, so neither a clip region nor a
    // viewport origin limits or shifts the fill.
    void Fill(COLORREF c) {
        auto& px = Surface().pixels;
        std::fill(px.begin(), px.end(), platform::gdi::ToPixel(c));
    }
    // Reads through the DC, so x and y are logical coordinates. BoxOf and Count read the surface
    // itself, and the two agree only while the viewport origin is at zero.
    COLORREF At(int x, int y) { return GetPixel(dc_, x, y); }

    // The bounding box of the pixels of one colour (empty when there are none).
    RECT BoxOf(COLORREF c) {
        Pixel p = platform::gdi::ToPixel(c);
        // The box starts inside out, left at 300 and right at 0, so the first matching pixel sets
        // all four sides. Right and bottom are exclusive: a single pixel at (5, 7) gives
        // {5,7,6,8}. With no match left stays beyond right, which the test after the loops turns
        // into an empty rectangle.
        RECT r{kW, kH, 0, 0};
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (Surface().Row(y)[x] != p)
                    continue;
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
        }
        if (r.left >= r.right)
            r = RECT{0, 0, 0, 0};
        return r;
    }
    int Count(COLORREF c) {
        Pixel p = platform::gdi::ToPixel(c);
        int n = 0;
        for (Pixel q : Surface().pixels) n += q == p;
        return n;
    }
    std::vector<Pixel> Snapshot() { return Surface().pixels; }

    // Describes whichever font is selected now, so a value kept across a call to Use is out of
    // date. The check is an EXPECT because the fatal ASSERT macros work only in functions
    // returning void; on failure the caller gets the zeroed structure.
    TEXTMETRIC Metrics() {
        TEXTMETRIC tm{};
        EXPECT_TRUE(GetTextMetrics(dc_, &tm));
        return tm;
    }
    // The length comes from strlen, so the text cannot hold a zero byte. The result depends on the
    // selected font and on the DC's character extra.
    SIZE Extent(const char* s) {
        SIZE sz{};
        EXPECT_TRUE(GetTextExtentPoint(dc_, s, int(std::strlen(s)), &sz));
        return sz;
    }
    std::string Face() {
        char buf[LF_FACESIZE] = {};
        GetTextFace(dc_, LF_FACESIZE, buf);
        return buf;
    }
    // Sets the position straight in the DC's state, so the tests of TA_UPDATECP depend on no other
    // drawing call.
    void SetCurrentPosition(int x, int y) { platform::gdi::FindDC(dc_)->st.cur = POINT{x, y}; }
    POINT CurrentPosition() { return platform::gdi::FindDC(dc_)->st.cur; }

    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ oldBmp_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    // Owns the fonts made during a test; one created without Use has to be appended here by hand
    // to be deleted.
    std::vector<HFONT> fonts_;
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Str(const RECT& r) {
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + "}";
}

// --- Faces and metrics -------------------------------------------------------------------------

TEST_F(TextDC, FaceNamesMatchCaseInsensitivelyAndUnknownFacesFallBack) {
    // The reported name is the registered spelling, not an echo of the request: "ARIAL" comes back
    // as "Arial" and "helv" as "Helv". A name that is not registered comes back as "System".
    struct Case {
        const char* requested;
        const char* reported;
    } cases[] = {
        {"Arial", "Arial"},
        {"ARIAL", "Arial"},
        {"times new roman", "Times New Roman"},
        {"Courier", "Courier"},
        {"courier new", "Courier New"},
        {"MS Sans Serif", "MS Sans Serif"},
        {"helv", "Helv"},
        {"No Such Face", "System"},
        {"", "System"},
    };
    for (const Case& c : cases) {
        Use(c.requested, 16);
        EXPECT_EQ(Face(), c.reported) << c.requested;
    }
    // The fallback is the system face, with its metrics.
    Use("System", -13);
    TEXTMETRIC sys = Metrics();
    SIZE sysExt = Extent("Fallback");
    Use("No Such Face", -13);
    EXPECT_EQ(Metrics().tmAveCharWidth, sys.tmAveCharWidth);
    EXPECT_EQ(Extent("Fallback").cx, sysExt.cx);
}

TEST_F(TextDC, LogicalHeightsFollowWindows) {
    const char* faces[] = {"Arial", "Times New Roman", "Courier New", "System"};
    const int heights[] = {8, 11, 13, 16, 20, 24, 37, 60};
    for (const char* face : faces) {
        for (int h : heights) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(h));
            // The sign of the height decides what it measures. With 16 the whole cell, ascent plus
            // descent, is 16 rows; with -16 the cell less its internal leading is 16, so the cell
            // itself is taller.
            Use(face, h);  // cell height
            TEXTMETRIC tm = Metrics();
            EXPECT_EQ(tm.tmHeight, h);
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_GE(tm.tmInternalLeading, 0);
            EXPECT_EQ(Extent("x").cy, h);

            Use(face, -h);  // character height
            tm = Metrics();
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, h);
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_GT(tm.tmInternalLeading, 0);
        }
    }
    // A height of zero asks for the default size, which is a cell of 16 rows here.
    Use("Arial", 0);
    EXPECT_EQ(Metrics().tmHeight, 16);
}

TEST_F(TextDC, MetricsDescribeTheFace) {
    Use("Arial", -16);
    TEXTMETRIC tm = Metrics();
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_EQ(tm.tmItalic, 0);
    EXPECT_NE(tm.tmCharSet, SYMBOL_CHARSET);
    EXPECT_LE(tm.tmFirstChar, ' ');
    EXPECT_EQ(tm.tmLastChar, 0xFF);
    EXPECT_EQ(tm.tmBreakChar, ' ');
    // The high four bits hold the family and the low bits the pitch flags. Bit 0x01 is
    // TMPF_FIXED_PITCH, which despite its name is set for a variable pitch font and clear for a
    // fixed one.
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_SWISS);
    EXPECT_NE(tm.tmPitchAndFamily & 0x01, 0);  // variable pitch

    Use("Courier New", -16);
    tm = Metrics();
    EXPECT_EQ(tm.tmPitchAndFamily & 0x01, 0);  // fixed pitch
    EXPECT_EQ(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    int widths[3] = {};
    // Fills one entry per character of the inclusive range, so i, j and k need an array of three.
    // Entries 0 and 2 are i and k, whose widths would normally differ in a proportional face.
    ASSERT_TRUE(GetCharWidth(dc_, 'i', 'k', widths));
    EXPECT_EQ(widths[0], widths[2]);

    Use("Arial", -16, FW_BOLD, 1);
    tm = Metrics();
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_NE(tm.tmItalic, 0);
}

TEST_F(TextDC, ExtentIsTheSumOfCharWidthsPlusCharacterExtra) {
    // "Привет, мир" in code page 1251.
    const char* text = "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0";
    const int n = int(std::strlen(text));
    for (const char* face : {"Arial", "System", "Times New Roman"}) {
        SCOPED_TRACE(face);
        Use(face, -15);
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            // The cast matters for the Cyrillic bytes: where char is signed, 0xCF would be
            // negative and turn into a huge UINT instead of 207.
            UINT c = static_cast<unsigned char>(text[i]);
            int w = 0;
            ASSERT_TRUE(GetCharWidth(dc_, c, c, &w));
            EXPECT_GT(w, 0) << "byte " << c;
            sum += w;
        }
        EXPECT_EQ(Extent(text).cx, sum);
        // GetTextExtent packs both sizes into one value, the width in the low word and the height
        // in the high word.
        EXPECT_EQ(LOWORD(GetTextExtent(dc_, text, n)), sum);
        EXPECT_EQ(HIWORD(GetTextExtent(dc_, text, n)), Metrics().tmHeight);
        SetTextCharacterExtra(dc_, 3);
        // The extra follows each character, the last one included: the 11 bytes of this text grow
        // by 33 pixels, not 30.
        EXPECT_EQ(Extent(text).cx, sum + 3 * n);
        // Put back to zero because the next face is first measured without extra spacing, and the
        // setting belongs to the DC, not to the font.
        SetTextCharacterExtra(dc_, 0);
    }
}

TEST_F(TextDC, CyrillicTextDrawsGlyphsInsideItsCell) {
    // "Цукен Щзъ gjpqАБ": descenders and capitals (accented capitals reaching the face's top
    // may rise a pixel above the cell after hinting, as they do on Windows).
    const char* text = "\xD6\xF3\xEA\xE5\xED \xD9\xE7\xFA gjpq\xC0\xC1";
    const int n = int(std::strlen(text));
    for (const char* face : {"Arial", "System", "Courier New", "Times New Roman"}) {
        SCOPED_TRACE(face);
        Fill(kPaper);
        Use(face, 20);
        SetBkMode(dc_, TRANSPARENT);
        ASSERT_TRUE(TextOut(dc_, 10, 30, text, n));
        RECT ink = BoxOf(kInk);
        EXPECT_GT(Count(kInk), 20);
        TEXTMETRIC tm = Metrics();
        // None of the capitals in the text carries an accent, so the top bound is exact: with a
        // 20-row cell the ink lies in rows 30 to 49. The side bounds allow one pixel of overhang.
        EXPECT_GE(ink.top, 30);
        EXPECT_LE(ink.bottom, 30 + tm.tmHeight);
        EXPECT_GE(ink.left, 9);
        EXPECT_LE(ink.right, 10 + Extent(text).cx + 1);
    }
}

TEST_F(TextDC, BoldAndItalicChangeTheGlyphs) {
    const char* text = "Bold italic";
    const int n = int(std::strlen(text));
    SetBkMode(dc_, TRANSPARENT);
    for (const char* face : {"Arial", "System"}) {
        SCOPED_TRACE(face);
        Fill(kPaper);
        Use(face, -16);
        TextOut(dc_, 5, 5, text, n);
        int regular = Count(kInk);
        std::vector<Pixel> plain = Snapshot();

        Fill(kPaper);
        Use(face, -16, FW_BOLD);
        TextOut(dc_, 5, 5, text, n);
        // Bold must add more than a tenth of the regular ink: with 200 regular pixels the count
        // has to pass 220. Italic is checked by comparing whole pictures instead, since slanting
        // need not change the amount of ink.
        EXPECT_GT(Count(kInk), regular + regular / 10);

        Fill(kPaper);
        Use(face, -16, FW_NORMAL, 1);
        TextOut(dc_, 5, 5, text, n);
        EXPECT_NE(Snapshot(), plain);
    }
}

TEST_F(TextDC, UnderlineAndStrikeOutSpanTheExtent) {
    SetBkMode(dc_, TRANSPARENT);
    struct Case {
        BYTE underline;
        BYTE strike;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        Fill(kPaper);
        Use("Arial", -16, FW_NORMAL, 0, DEFAULT_CHARSET, c.underline, c.strike);
        TextOut(dc_, 20, 10, "a b", 3);
        TEXTMETRIC tm = Metrics();
        EXPECT_EQ(tm.tmUnderlined != 0, c.underline != 0);
        EXPECT_EQ(tm.tmStruckOut != 0, c.strike != 0);
        int ext = Extent("a b").cx;
        // Some row of the cell is ink across the whole extent, through the space.
        int full = 0;
        // Counts the rows that are ink from the first to the last column of the extent. The space
        // in "a b" keeps the letters from filling such a row by themselves, so a full row has to
        // be a line. Underline and strikeout together must give at least two.
        for (int y = 10; y < 10 + tm.tmHeight; ++y) {
            bool all = true;
            for (int x = 20; x < 20 + ext; ++x) all = all && At(x, y) == kInk;
            full += all;
        }
        EXPECT_GE(full, (c.underline && c.strike) ? 2 : 1);
        // The line runs to the end of the advance width, so the right edge is exact even where the
        // ink of the last letter stops earlier.
        EXPECT_EQ(BoxOf(kInk).right, 20 + ext);
    }
}

TEST_F(TextDC, WidthScalesHorizontally) {
    Use("Arial", -16);
    int normal = Extent("Wide text").cx;
    int ave = Metrics().tmAveCharWidth;
    // A nonzero width asks for that average character width, here twice the natural one. The
    // average may miss by one pixel through rounding, and the text need only grow past one and a
    // half times. The character height must stay at 16.
    Use("Arial", -16, FW_NORMAL, 0, DEFAULT_CHARSET, 0, 0, ave * 2);
    EXPECT_NEAR(Metrics().tmAveCharWidth, ave * 2, 1);
    EXPECT_GT(Extent("Wide text").cx, normal * 3 / 2);
    EXPECT_EQ(Metrics().tmHeight - Metrics().tmInternalLeading, 16);
}

// --- Placement ---------------------------------------------------------------------------------

TEST_F(TextDC, AlignmentPlacesTheCellAroundTheReferencePoint) {
    Use("Arial", 18);
    const char* text = "Hgy";
    const TEXTMETRIC tm = Metrics();
    const int ext = Extent(text).cx;
    // The reference point lies mid-surface, so that with an 18-row cell each alignment fits:
    // bottom alignment starts at row 42 and top alignment ends before row 78.
    const int x = 150, y = 60;
    // Expected top left corner of the cell for each alignment. Centring halves the extent with
    // integer division, so an extent of 31 puts the left edge 15 pixels before x.
    struct Case {
        UINT align;
        int left;
        int top;
    } cases[] = {
        {TA_LEFT | TA_TOP, x, y},
        {TA_RIGHT | TA_TOP, x - ext, y},
        {TA_CENTER | TA_TOP, x - ext / 2, y},
        {TA_LEFT | TA_BOTTOM, x, y - tm.tmHeight},
        {TA_RIGHT | TA_BOTTOM, x - ext, y - tm.tmHeight},
        {TA_CENTER | TA_BOTTOM, x - ext / 2, y - tm.tmHeight},
        {TA_LEFT | TA_BASELINE, x, y - tm.tmAscent},
        {TA_RIGHT | TA_BASELINE, x - ext, y - tm.tmAscent},
        {TA_CENTER | TA_BASELINE, x - ext / 2, y - tm.tmAscent},
    };
    SetBkMode(dc_, OPAQUE);
    for (const Case& c : cases) {
        Fill(kPaper);
        SetTextAlign(dc_, c.align);
        EXPECT_EQ(GetTextAlign(dc_), c.align);
        ASSERT_TRUE(TextOut(dc_, x, y, text, 3));
        RECT want{c.left, c.top, c.left + ext, c.top + tm.tmHeight};
        // The opaque cell is the background and the ink inside it.
        RECT back = BoxOf(kBack);
        RECT ink = BoxOf(kInk);
        EXPECT_TRUE(SameRect(back, want))
            << "align " << c.align << ": " << Str(back) << " want " << Str(want);
        EXPECT_GE(ink.left, want.left - 1);
        EXPECT_LE(ink.right, want.right + 1);
        EXPECT_GE(ink.top, want.top);
        EXPECT_LE(ink.bottom, want.bottom);
        // Background and ink together must add up to the area of the cell, which fails if a shade
        // of some third colour appears inside it.
        EXPECT_EQ(Count(kBack) + Count(kInk), ext * tm.tmHeight);
    }
}

TEST_F(TextDC, UpdateCpDrawsAtAndMovesTheCurrentPosition) {
    Use("Arial", 16);
    const int ext = Extent("abc").cx;
    // Left alignment moves the position forward by the extent, right alignment moves it back, and
    // centring leaves it alone. With an extent of 24, a start at 120 ends at 144, 96 and 120.
    struct Case {
        UINT align;
        int cellLeft;  // relative to the current position
        int moved;
    } cases[] = {
        {TA_UPDATECP | TA_LEFT, 0, ext},
        {TA_UPDATECP | TA_RIGHT, -ext, -ext},
        {TA_UPDATECP | TA_CENTER, -ext / 2, 0},
    };
    SetBkMode(dc_, OPAQUE);
    for (const Case& c : cases) {
        Fill(kPaper);
        SetTextAlign(dc_, c.align);
        // Set again for each case because the previous TextOut has moved it.
        SetCurrentPosition(120, 40);
        ASSERT_TRUE(TextOut(dc_, 5, 5, "abc", 3));  // x and y are not used
        EXPECT_EQ(CurrentPosition().x, 120 + c.moved) << c.align;
        EXPECT_EQ(CurrentPosition().y, 40);
        RECT back = BoxOf(kBack);
        EXPECT_EQ(back.left, 120 + c.cellLeft) << c.align;
        EXPECT_EQ(back.top, 40);
    }
    // Two calls continue one after the other.
    Fill(kPaper);
    // TA_LEFT and TA_TOP are both zero, so TA_UPDATECP alone means left and top alignment.
    SetTextAlign(dc_, TA_UPDATECP);
    SetCurrentPosition(10, 10);
    TextOut(dc_, 0, 0, "abc", 3);
    TextOut(dc_, 0, 0, "abc", 3);
    EXPECT_EQ(CurrentPosition().x, 10 + 2 * ext);
    EXPECT_EQ(BoxOf(kBack).right, 10 + 2 * ext);
}

TEST_F(TextDC, OpaqueFillsTheCellTransparentLeavesIt) {
    Use("Arial", 16);
    const int ext = Extent("Mix").cx;
    const int h = Metrics().tmHeight;
    Fill(kPrefill);
    SetBkMode(dc_, TRANSPARENT);
    TextOut(dc_, 30, 20, "Mix", 3);
    EXPECT_EQ(Count(kBack), 0);
    EXPECT_GT(Count(kInk), 0);
    // Prefill and ink together make up all 36000 pixels, so transparent text leaves no third
    // colour anywhere on the surface.
    EXPECT_EQ(Count(kPrefill) + Count(kInk), kW * kH);

    Fill(kPrefill);
    SetBkMode(dc_, OPAQUE);
    TextOut(dc_, 30, 20, "Mix", 3);
    EXPECT_EQ(Count(kBack) + Count(kInk), ext * h);
    EXPECT_EQ(Count(kPrefill), kW * kH - ext * h);
}

TEST_F(TextDC, MonochromeSurfacesTakeBlackOrWhite) {
    // A one-bit bitmap in a DC of its own, since the fixture's surface has 32 bits per pixel.
    HBITMAP mono = CreateBitmap(64, 32, 1, 1, nullptr);
    ASSERT_NE(mono, nullptr);
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mono);
    Bitmap* bm = platform::gdi::FindBitmap(mono);
    // Starting from black means that white pixels can come only from the text background.
    std::fill(bm->pixels.begin(), bm->pixels.end(), platform::gdi::kBlackPixel);
    HFONT f = CreateFont(16, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldFont = SelectObject(mdc, f);
    SetTextColor(mdc, RGB(0, 0, 0));
    SetBkColor(mdc, RGB(255, 255, 255));
    SetBkMode(mdc, OPAQUE);
    TextOut(mdc, 2, 2, "Ab", 2);
    int white = 0, black = 0, other = 0;
    for (Pixel p : bm->pixels) {
        white += p == platform::gdi::kWhitePixel;
        black += p == platform::gdi::kBlackPixel;
        other += p != platform::gdi::kWhitePixel && p != platform::gdi::kBlackPixel;
    }
    EXPECT_EQ(other, 0);
    EXPECT_GT(white, 0);
    SIZE sz{};
    GetTextExtentPoint(mdc, "Ab", 2, &sz);
    EXPECT_LT(white, sz.cx * sz.cy);  // the glyphs are black inside the white cell
    // 64 * 32 is the whole bitmap, so the right side is the area outside the text cell. More black
    // than that means there are glyph pixels inside the cell.
    EXPECT_GT(black, 64 * 32 - sz.cx * sz.cy);
    SelectObject(mdc, oldFont);
    SelectObject(mdc, old);
    DeleteObject(f);
    DeleteDC(mdc);
    DeleteObject(mono);
}

TEST_F(TextDC, TextIsClippedToTheClipRegion) {
    Use("Arial", 24);
    SetBkMode(dc_, OPAQUE);
    auto* dc = platform::gdi::FindDC(dc_);
    // The clip is written directly into the DC's state, so InvalidateClip follows the change here
    // and again when the clip is removed. The text starts at 20, inside the region, which makes
    // its left edge exact, while its right side is cut at 40.
    dc->st.hasClip = true;
    dc->st.clip = platform::gdi::Region(RECT{0, 0, 40, kH});
    dc->InvalidateClip();
    TextOut(dc_, 20, 20, "WWWWW", 5);
    RECT back = BoxOf(kBack);
    EXPECT_EQ(back.left, 20);
    EXPECT_LE(back.right, 40);
    EXPECT_LE(BoxOf(kInk).right, 40);
    dc->st.hasClip = false;
    dc->InvalidateClip();
}

TEST_F(TextDC, ViewportOriginShiftsText) {
    Use("Arial", 16);
    SetBkMode(dc_, OPAQUE);
    SetViewportOrg(dc_, 7, 3);
    TextOut(dc_, 10, 10, "o", 1);
    // The origin adds to the logical position: 7 + 10 = 17 across and 3 + 10 = 13 down. BoxOf sees
    // the real surface positions because it does not go through the DC.
    EXPECT_EQ(BoxOf(kBack).left, 17);
    EXPECT_EQ(BoxOf(kBack).top, 13);
    SetViewportOrg(dc_, 0, 0);
}

// --- ExtTextOut --------------------------------------------------------------------------------

TEST_F(TextDC, ExtTextOutOpaqueAndClippedRectangles) {
    Use("Arial", 24);
    const RECT rc{50, 20, 80, 40};
    // The text starts at (40, 15), left of and above the rectangle, and is wide enough to leave
    // it, so ink stays within only when ETO_CLIPPED is given. ETO_OPAQUE fills the rectangle even
    // in transparent mode. The last case clips the cell's own background but does not fill the
    // rectangle: the 24-row cell ends at row 38, and the rectangle includes row 39.
    struct Case {
        UINT options;
        int bkMode;
        bool rectFilled;
        bool inkOutside;
    } cases[] = {
        {0, TRANSPARENT, false, true},
        {ETO_OPAQUE, TRANSPARENT, true, true},
        {ETO_CLIPPED, TRANSPARENT, false, false},
        {ETO_OPAQUE | ETO_CLIPPED, TRANSPARENT, true, false},
        {ETO_CLIPPED, OPAQUE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Fill(kPaper);
        SetBkMode(dc_, c.bkMode);
        ASSERT_TRUE(ExtTextOut(dc_, 40, 15, c.options, &rc, "WMWMW", 5, nullptr));
        RECT ink = BoxOf(kInk);
        bool outside = ink.left < rc.left || ink.right > rc.right || ink.top < rc.top ||
                       ink.bottom > rc.bottom;
        EXPECT_EQ(outside, c.inkOutside) << Str(ink);
        if (c.rectFilled) {
            for (int y = rc.top; y < rc.bottom; ++y) {
                for (int x = rc.left; x < rc.right; ++x) {
                    // Fatal, so that a missing fill stops at its first pixel instead of reporting
                    // up to 600 of them.
                    ASSERT_TRUE(At(x, y) == kBack || At(x, y) == kInk) << x << "," << y;
                }
            }
        }
        if (c.bkMode == OPAQUE) {
            RECT back = BoxOf(kBack);
            EXPECT_GE(back.left, rc.left);
            EXPECT_LE(back.right, rc.right);
        }
    }
}

TEST_F(TextDC, ExtTextOutWithoutTextFillsTheRectangle) {
    RECT rc{10, 10, 30, 25};
    SetBkMode(dc_, TRANSPARENT);
    ASSERT_TRUE(ExtTextOut(dc_, 0, 0, ETO_OPAQUE, &rc, "", 0, nullptr));
    EXPECT_TRUE(SameRect(BoxOf(kBack), rc));
    EXPECT_EQ(Count(kBack), 20 * 15);
    // A null rectangle ignores the options.
    Fill(kPaper);
    ASSERT_TRUE(ExtTextOut(dc_, 0, 0, ETO_OPAQUE | ETO_CLIPPED, nullptr, "x", 1, nullptr));
    EXPECT_EQ(Count(kBack), 0);
    EXPECT_GT(Count(kInk), 0);
}

TEST_F(TextDC, ExtTextOutAdvancesByTheDxArray) {
    Use("Arial", 16);
    SetBkMode(dc_, OPAQUE);
    // The entries replace the glyphs' own widths. From 10 the pens stand at 10, 30 and 60, and the
    // last entry only moves the end to 70.
    const int dx[3] = {20, 30, 10};
    SetTextAlign(dc_, TA_UPDATECP);
    SetCurrentPosition(10, 10);
    ASSERT_TRUE(ExtTextOut(dc_, 0, 0, 0, nullptr, "lll", 3, dx));
    EXPECT_EQ(CurrentPosition().x, 70);
    EXPECT_EQ(BoxOf(kBack).right, 70);
    // Each 'l' starts at its own pen position: ink in three separate column groups.
    std::vector<int> starts;
    bool prev = false;
    // Scans columns and records each change from no ink to ink. The letter l is a single stem, so
    // one glyph gives one group. The count is asserted before the differences are taken, as they
    // index the vector.
    for (int x = 10; x < 70; ++x) {
        bool any = false;
        for (int y = 10; y < 30; ++y) any = any || At(x, y) == kInk;
        if (any && !prev)
            starts.push_back(x);
        prev = any;
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[1] - starts[0], 20);
    EXPECT_EQ(starts[2] - starts[1], 30);
}

// --- DrawText ----------------------------------------------------------------------------------

TEST_F(TextDC, DrawTextCalcRectMeasuresWithoutDrawing) {
    Use("Arial", 16);
    const int h = Metrics().tmHeight;
    // widestLine is what remains once prefixes are processed, because Extent measures its text
    // literally: "&&File" is as wide as a plain "&File". A carriage return with its line feed is
    // one break. In a rectangle one pixel wide the words are not split; each takes its own line
    // and the rectangle widens to fit.
    struct Case {
        const char* text;
        UINT format;
        int width;  // of the rectangle given
        const char* widestLine;
        int lines;
    } cases[] = {
        {"Hello", DT_SINGLELINE, 200, "Hello", 1},
        {"one\ntwo lines", 0, 200, "two lines", 2},
        {"one\r\ntwo\r\nthree", 0, 200, "three", 3},
        {"&File", DT_SINGLELINE, 200, "File", 1},
        {"&&File", DT_SINGLELINE, 200, "&File", 1},
        {"&File", DT_SINGLELINE | DT_NOPREFIX, 200, "&File", 1},
        {"aaa bbb ccc", DT_WORDBREAK, 1, "aaa", 3},
        {"aaa bbb ccc", DT_WORDBREAK, 200, "aaa bbb ccc", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fill(kPaper);
        // Made afresh for each case, as DT_CALCRECT overwrites the right and bottom sides.
        RECT rc{10, 20, 10 + c.width, 100};
        int ret = DrawText(dc_, c.text, -1, &rc, c.format | DT_CALCRECT);
        EXPECT_EQ(ret, c.lines * h);
        EXPECT_EQ(rc.left, 10);
        EXPECT_EQ(rc.top, 20);
        EXPECT_EQ(rc.right, 10 + Extent(c.widestLine).cx);
        EXPECT_EQ(rc.bottom, 20 + c.lines * h);
        EXPECT_EQ(Count(kPaper), kW * kH);
    }
    // Tabs expand to stops of eight average widths.
    RECT rc{0, 0, 300, 100};
    DrawText(dc_, "a\tb", -1, &rc, DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT);
    // The letter a is narrower than the first stop, so b starts exactly there: with an average
    // width of 7 it would start at 56.
    EXPECT_EQ(rc.right, 8 * Metrics().tmAveCharWidth + Extent("b").cx);
}

TEST_F(TextDC, DrawTextPlacesSingleLines) {
    Use("Arial", 16);
    SetBkMode(dc_, OPAQUE);
    const int h = Metrics().tmHeight;
    const int ext = Extent("Mid").cx;
    const RECT rc{20, 10, 220, 90};
    // ret is the distance from the top of the rectangle to the bottom of the text, not just the
    // line height. In the 80-row rectangle a 16-row line centred vertically starts 32 rows down
    // and returns 48; aligned to the bottom it returns 80.
    struct Case {
        UINT format;
        int left;
        int top;
        int ret;
    } cases[] = {
        {DT_SINGLELINE, 20, 10, h},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 20 + (200 - ext) / 2, 10 + (80 - h) / 2,
         (80 - h) / 2 + h},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 220 - ext, 90 - h, 80},
        {DT_SINGLELINE | DT_CENTER, 20 + (200 - ext) / 2, 10, h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Fill(kPaper);
        RECT r = rc;
        EXPECT_EQ(DrawText(dc_, "Mid", 3, &r, c.format), c.ret);
        RECT want{c.left, c.top, c.left + ext, c.top + h};
        EXPECT_TRUE(SameRect(BoxOf(kBack), want)) << Str(BoxOf(kBack)) << " want " << Str(want);
    }
}

TEST_F(TextDC, DrawTextPrefixUnderlinesTheMarkedCharacter) {
    Use("Arial", 16);
    SetBkMode(dc_, TRANSPARENT);
    RECT rc{10, 10, 200, 60};
    DrawText(dc_, "F&ile", -1, &rc, DT_SINGLELINE);
    const TEXTMETRIC tm = Metrics();
    int fw = 0, iw = 0;
    GetCharWidth(dc_, 'F', 'F', &fw);
    GetCharWidth(dc_, 'i', 'i', &iw);
    // A row below the baseline that is ink exactly under the 'i'.
    bool found = false;
    // Looks for a row that is ink under the full width of the i but not in the column on either
    // side. The letters of "File" do not reach below the baseline, so only the underline can
    // match.
    for (int y = 10 + tm.tmAscent; y < 10 + tm.tmHeight && !found; ++y) {
        bool under = true;
        for (int x = 10 + fw; x < 10 + fw + iw; ++x) under = under && At(x, y) == kInk;
        bool elsewhere = At(10 + fw - 1, y) == kInk || At(10 + fw + iw, y) == kInk;
        found = under && !elsewhere;
    }
    EXPECT_TRUE(found);

    // Without the prefix nothing is ink below the baseline (no descenders in "File").
    Fill(kPaper);
    DrawText(dc_, "File", -1, &rc, DT_SINGLELINE);
    EXPECT_LE(BoxOf(kInk).bottom, 10 + tm.tmAscent);
    // With DT_NOPREFIX the '&' is drawn.
    Fill(kPaper);
    DrawText(dc_, "&File", -1, &rc, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(BoxOf(kInk).right > 10 + Extent("File").cx, true);
}

TEST_F(TextDC, DrawTextClipsToItsRectangleUnlessNoClip) {
    Use("Arial", 20);
    SetBkMode(dc_, OPAQUE);
    RECT rc{10, 10, 40, 50};
    DrawText(dc_, "WWWWWWWW", -1, &rc, DT_SINGLELINE);
    EXPECT_LE(BoxOf(kBack).right, 40);
    Fill(kPaper);
    rc = RECT{10, 10, 40, 50};
    DrawText(dc_, "WWWWWWWW", -1, &rc, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_EQ(BoxOf(kBack).right, 10 + Extent("WWWWWWWW").cx);
}

TEST_F(TextDC, DrawTextWordBreakDrawsRowsBelowEachOther) {
    Use("Arial", 16);
    SetBkMode(dc_, OPAQUE);
    const int h = Metrics().tmHeight;
    // Exactly as wide as the first two words, which checks the boundary: a row that just fits is
    // not broken, and only "ccc" moves to the second row.
    RECT rc{10, 10, 10 + Extent("aaa bbb").cx, 110};
    EXPECT_EQ(DrawText(dc_, "aaa bbb ccc", -1, &rc, DT_WORDBREAK), 2 * h);
    RECT back = BoxOf(kBack);
    EXPECT_EQ(back.top, 10);
    EXPECT_EQ(back.bottom, 10 + 2 * h);
    EXPECT_EQ(back.right, 10 + Extent("aaa bbb").cx);
}

// --- Bad input ---------------------------------------------------------------------------------

TEST_F(TextDC, BadInputFailsCleanly) {
    EXPECT_EQ(CreateFontIndirect(nullptr), nullptr);
    HDC bogus = reinterpret_cast<HDC>(std::uintptr_t(0xDEAD0));
    EXPECT_FALSE(TextOut(bogus, 0, 0, "x", 1));
    EXPECT_FALSE(TextOut(dc_, 0, 0, nullptr, 3));
    // A count of -1 is refused here, whereas DrawText takes it to mean text ended by a zero byte.
    EXPECT_FALSE(TextOut(dc_, 0, 0, "x", -1));
    EXPECT_TRUE(TextOut(dc_, 0, 0, "", 0));
    EXPECT_EQ(DrawText(dc_, nullptr, 3, nullptr, 0), 0);
    TEXTMETRIC tm;
    EXPECT_FALSE(GetTextMetrics(bogus, &tm));
    EXPECT_FALSE(GetTextMetrics(dc_, nullptr));
    int w[2];
    EXPECT_FALSE(GetCharWidth(dc_, 'b', 'a', w));
    // The range 0 to 256 runs past the last byte value and would need 257 entries, so it must be
    // refused before anything is written to the two-element array.
    EXPECT_FALSE(GetCharWidth(dc_, 0, 256, w));
    EXPECT_FALSE(GetCharWidth(dc_, 'a', 'b', nullptr));
    EXPECT_EQ(GetTextExtent(bogus, "x", 1), 0u);

    // Extreme heights are bounded, and text far off the surface draws nothing.
    for (int h : {0x7FFFFFFF, -0x7FFFFFFF - 1, 1, -1}) {
        Use("Arial", h);
        TEXTMETRIC m = Metrics();
        EXPECT_GT(m.tmHeight, 0);
        EXPECT_LE(m.tmHeight, 2000);
    }
    Use("Arial", 16);
    Fill(kPaper);
    // Drawing wholly off the surface still counts as success; only the pixels show that nothing
    // was drawn.
    EXPECT_TRUE(TextOut(dc_, -100000, 100000, "far", 3));
    EXPECT_TRUE(TextOut(dc_, 100000, -100000, "far", 3));
    EXPECT_EQ(Count(kPaper), kW * kH);
    // Coordinates and advances at the ends of their range.
    const int bigDx[3] = {0x7FFFFFFF, 0x7FFFFFFF, 5};
    EXPECT_TRUE(ExtTextOut(dc_, 0x7FFFFFF0, -0x7FFFFFF0, 0, nullptr, "abc", 3, bigDx));
    // Right and bottom alignment subtract the extent and height from the lowest int, going past
    // the other end of the range. The default alignment is restored before the DrawText calls.
    SetTextAlign(dc_, TA_RIGHT | TA_BOTTOM);
    EXPECT_TRUE(TextOut(dc_, -0x7FFFFFFF - 1, -0x7FFFFFFF - 1, "abc", 3));
    SetTextAlign(dc_, TA_LEFT | TA_TOP);
    // The width of this rectangle, 4294967295, does not fit in an int, so centring has to cope
    // with a size larger than its coordinates' type.
    RECT huge{-0x7FFFFFFF - 1, -0x7FFFFFFF - 1, 0x7FFFFFFF, 0x7FFFFFFF};
    EXPECT_GT(DrawText(dc_, "far", -1, &huge, DT_CENTER | DT_VCENTER | DT_SINGLELINE), 0);
    EXPECT_GT(DrawText(dc_, "far far far", -1, &huge, DT_WORDBREAK | DT_CALCRECT), 0);

    // A face name without its terminator is cut at the field's end.
    LOGFONT lf{};
    lf.lfHeight = 16;
    // Fills the whole field, leaving no room for a zero byte, so a reader must stop at
    // LF_FACESIZE. The resulting name is not a registered face, which is why the system face is
    // reported.
    std::memset(lf.lfFaceName, 'A', LF_FACESIZE);
    HFONT f = CreateFontIndirect(&lf);
    ASSERT_NE(f, nullptr);
    fonts_.push_back(f);
    SelectObject(dc_, f);
    EXPECT_EQ(Face(), "System");
}

}  // namespace
