// Font files: AddFontResource and RemoveFontResource with the built scenekit.FON, its native and
// symbol faces, and bad files.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "lab_testing/temp_dir.h"
#include "gdi/dc.h"
#include "platform/fonts.h"
#include "text/realized_font.h"
#include "win/wingdi.h"

namespace {

namespace fs = std::filesystem;

// Tests adding and removing font files through the GDI calls, and the text drawn with their faces.
// The fixture adds the built file before each test and removes it afterwards; adds are counted, so
// a test that removes the file itself adds it back before it ends. Tests either select a font into
// the memory DC with Use() and compare pixels from Draw() or metrics, or call Realize() and look
// at the glyphs directly. The FontResource tests stand outside the fixture and balance their own
// adds.
const char* const kFaces[] = {"scenekit native", "scenekit symbol", "scenekit scale",
                              "scenekit button native", "scenekit button symbol"};

// The built font file: in LAB_OUTPUT_DIR, else in the output folder beside the test binary's
// folder (where the binary finds libplatform too).
std::string FontFilePath() {
    // An empty variable counts as unset. A set one is used without looking for the file; SetUp
    // checks that it exists.
    if (const char* dir = std::getenv("LAB_OUTPUT_DIR"); dir && *dir) {
        return std::string(dir) + "/scenekit.FON";
    }
    std::error_code ec;
    // This link names the running binary, so the search does not depend on the working directory.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    // The two parent_path() steps drop the binary's name and then its folder: /b/tests/run leads
    // to /b/out/scenekit.FON.
    fs::path p = exe.parent_path().parent_path() / "out" / "scenekit.FON";
    return fs::exists(p, ec) ? p.string() : std::string();
}

// Compares names exactly, case included, unlike the lookup of a face for a LOGFONT.
bool Registered(const std::string& face) {
    auto faces = platform::fonts::RegisteredFaces();
    return std::find(faces.begin(), faces.end(), face) != faces.end();
}

// A positive height asks for the height of the whole cell, a negative one for the character height
// without internal leading, so 16 and -16 give different sizes.
LOGFONT Logical(const char* face, int height, BYTE charSet = DEFAULT_CHARSET, int weight = 400) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = charSet;
    // The structure starts zeroed and the last character is never written, so even a name cut
    // short stays terminated.
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// scenekit.FON added for the test and removed afterwards; a memory DC to draw in.
class FontFile : public ::testing::Test {
  protected:
    void SetUp() override {
        file_ = FontFilePath();
        ASSERT_FALSE(file_.empty()) << "set LAB_OUTPUT_DIR to the build's output directory";
        ASSERT_TRUE(fs::exists(file_)) << file_;
        // The result is the number of fonts added, one for each name in kFaces.
        ASSERT_EQ(AddFontResource(file_.c_str()), 5);
        dc_ = CreateCompatibleDC(nullptr);
        bmp_ = CreateBitmap(200, 60, 1, 32, nullptr);
        // The previous bitmap and font are kept so that TearDown can put them back: a GDI object
        // must not be deleted while it is selected into a DC.
        oldBmp_ = SelectObject(dc_, bmp_);
        oldFont_ = GetCurrentObject(dc_, OBJ_FONT);
        // With a transparent background TextOut leaves the white fill of Draw() alone, so dark
        // pixels come from the glyphs only.
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when the DC may not have been
        // created yet.
        if (dc_) {
            SelectObject(dc_, oldFont_);
            SelectObject(dc_, oldBmp_);
            DeleteDC(dc_);
            DeleteObject(bmp_);
        }
        // Done after the DC is deleted, so none of these fonts is still selected.
        for (HFONT f : fonts_) DeleteObject(f);
        if (!file_.empty())
            RemoveFontResource(file_.c_str());
    }

    // The font stays selected after the call, so fonts_ owns it until TearDown; a test may call
    // this as often as it likes without deleting anything.
    void Use(const char* face, int height, BYTE charSet = DEFAULT_CHARSET, int weight = 400) {
        LOGFONT lf = Logical(face, height, charSet, weight);
        HFONT f = CreateFontIndirect(&lf);
        fonts_.push_back(f);
        SelectObject(dc_, f);
    }
    // The pixels of a string drawn at the top left of a white surface.
    std::vector<platform::gdi::Pixel> Draw(const char* s) {
        // Clears the bitmap's pixels directly and returns a copy of them, so an earlier result can
        // be compared with a later drawing.
        auto* bm = platform::gdi::FindBitmap(bmp_);
        std::fill(bm->pixels.begin(), bm->pixels.end(), platform::gdi::kWhitePixel);
        TextOut(dc_, 2, 2, s, int(std::strlen(s)));
        return bm->pixels;
    }
    // Asks the DC for the face actually in use, which reveals a fallback: a request for an unknown
    // face can give "System".
    std::string Face() {
        char buf[LF_FACESIZE] = {};
        GetTextFace(dc_, LF_FACESIZE, buf);
        return buf;
    }

    std::string file_;
    HDC dc_ = nullptr;
    HBITMAP bmp_ = nullptr;
    HGDIOBJ oldBmp_ = nullptr;
    HGDIOBJ oldFont_ = nullptr;
    std::vector<HFONT> fonts_;
};

TEST_F(FontFile, AddRegistersTheFiveFacesAndRemoveTakesThemAway) {
    for (const char* face : kFaces) {
        EXPECT_TRUE(Registered(face)) << face;
        Use(face, 16);
        EXPECT_EQ(Face(), face);
    }
    // The request matches in any case, and the DC reports the name as the font file spells it.
    Use("SCENEKIT Native", 16);
    EXPECT_EQ(Face(), "scenekit native");

    // Adding again counts once more; each add needs its remove.
    EXPECT_EQ(AddFontResource(file_.c_str()), 5);
    // The count goes from 2 back to 1, so the faces stay.
    EXPECT_TRUE(RemoveFontResource(file_.c_str()));
    EXPECT_TRUE(Registered("scenekit native"));

    // This takes the count from 1 to 0 and the faces disappear; the further remove below has
    // nothing left to undo and fails.
    EXPECT_TRUE(RemoveFontResource(file_.c_str()));
    for (const char* face : kFaces) EXPECT_FALSE(Registered(face)) << face;
    EXPECT_FALSE(RemoveFontResource(file_.c_str()));
    // A new font handle has to be mapped afresh and no longer finds the face; the next test covers
    // a font realised before the removal.
    Use("scenekit native", 16);
    EXPECT_EQ(Face(), "System");
    ASSERT_EQ(AddFontResource(file_.c_str()), 5);  // for TearDown
}

// One HFONT stays selected throughout. The first drawing realises it, so the second shows whether
// the realised font can do without its registration.
TEST_F(FontFile, AFontKeepsWorkingAfterItsFileIsRemoved) {
    Use("scenekit native", 20);
    auto before = Draw("Keep");  // realised now
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    ASSERT_TRUE(RemoveFontResource(file_.c_str()));
    EXPECT_EQ(Draw("Keep"), before);
    TEXTMETRIC after{};
    GetTextMetrics(dc_, &after);
    EXPECT_EQ(after.tmHeight, tm.tmHeight);
    EXPECT_EQ(Face(), "scenekit native");
    // Gives TearDown the registration it removes.
    ASSERT_EQ(AddFontResource(file_.c_str()), 5);
}

TEST_F(FontFile, SymbolFacesShowGreekForLatinLetters) {
    // The glyph the symbol face draws for a byte is the native face's glyph of the character.
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face native = nullptr;
    // Opens the first face in the file. The name check below guards that choice, since every
    // expected glyph index is looked up in this face.
    ASSERT_EQ(FT_New_Face(lib, file_.c_str(), 0, &native), 0);
    ASSERT_STREQ(native->family_name, "scenekit native");
    struct Case {
        unsigned char byte;
        char32_t shows;
    } cases[] = {
        {'a', U'α'},  {'b', U'β'},  {'c', U'χ'},  {'d', U'δ'},  {'e', U'ε'},  {'f', U'φ'},
        {'g', U'γ'},  {'h', U'η'},  {'j', U'ϕ'},  {'l', U'λ'},  {'m', U'μ'},  {'p', U'π'},
        {'q', U'θ'},  {'r', U'ρ'},  {'s', U'σ'},  {'t', U'τ'},  {'v', U'ϖ'},  {'w', U'ω'},
        {'x', U'ξ'},  {'y', U'ψ'},  {'z', U'ζ'},  {'A', U'Α'},  {'D', U'Δ'},  {'F', U'Φ'},
        {'G', U'Γ'},  {'J', U'ϑ'},  {'L', U'Λ'},  {'P', U'Π'},  {'Q', U'Θ'},  {'S', U'Σ'},
        {'V', U'ς'},  {'W', U'Ω'},  {'X', U'Ξ'},  {'Y', U'Ψ'},  {'0', U'0'},  {'7', U'7'},
        {'+', U'+'},  {'(', U'('},  {'=', U'='},  {0xB0, U'°'}, {0xB1, U'±'}, {0xB4, U'×'},
        {0xAE, U'→'}, {0xAC, U'←'}, {0xA5, U'∞'}, {0xD6, U'√'}, {0xE5, U'∑'}, {0xF2, U'∫'},
        {0xB3, U'≥'}, {0xB9, U'≠'}, {0xBB, U'≈'}, {0xB6, U'∂'},
    };
    // Comparing glyph indexes works because the symbol faces are expected to number their glyphs
    // as the native face does. For byte 'a' the index of U+03B1 in the native face must equal
    // sym->glyphs['a'].index.
    for (const char* face : {"scenekit symbol", "scenekit button symbol"}) {
        auto sym = platform::text::Realize(Logical(face, 16));
        ASSERT_TRUE(sym->symbol) << face;
        EXPECT_EQ(sym->tm.tmCharSet, SYMBOL_CHARSET);
        for (const Case& c : cases) {
            FT_UInt want = FT_Get_Char_Index(native, FT_ULong(c.shows));
            // FreeType returns 0 for a character the face lacks; without this check a missing
            // glyph on both sides would pass as a match.
            ASSERT_NE(want, 0u) << std::hex << unsigned(c.shows);
            EXPECT_EQ(sym->glyphs[c.byte].index, want)
                << face << " byte " << std::hex << int(c.byte);
        }
    }
    // The face goes before the library, because closing the library also destroys the faces still
    // open in it.
    FT_Done_Face(native);
    FT_Done_FreeType(lib);

    // Native faces keep the Latin letters.
    auto nat = platform::text::Realize(Logical("scenekit native", 16));
    EXPECT_FALSE(nat->symbol);
    EXPECT_NE(nat->tm.tmCharSet, SYMBOL_CHARSET);
    // The same byte must lead to different glyphs in the two faces.
    EXPECT_NE(nat->glyphs['a'].index,
              platform::text::Realize(Logical("scenekit symbol", 16))->glyphs['a'].index);

    // Drawn: the symbol 'a' differs from the native 'a'.
    Use("scenekit symbol", 20);
    auto alpha = Draw("a");
    Use("scenekit native", 20);
    EXPECT_NE(Draw("a"), alpha);
}

TEST_F(FontFile, NativeFacesDrawCyrillic) {
    // One byte per letter in the Windows-1251 code page, so n is 6.
    const char* text = "\xD4\xE8\xE7\xE8\xEA\xE0";  // "Физика"
    const int n = int(std::strlen(text));
    for (const char* face : {"scenekit native", "scenekit scale", "scenekit button native"}) {
        SCOPED_TRACE(face);
        Use(face, -14);
        auto pixels = Draw(text);
        // Counts only fully black pixels, not greys; more than 30 shows that there is real ink,
        // though not which letters it forms.
        EXPECT_GT(std::count(pixels.begin(), pixels.end(), platform::gdi::kBlackPixel), 30);
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            int w = 0;
            // Goes through unsigned char because plain char may be signed: 0xD4 would then turn
            // into 0xFFFFFFD4 instead of 212.
            UINT c = static_cast<unsigned char>(text[i]);
            ASSERT_TRUE(GetCharWidth(dc_, c, c, &w));
            sum += w;
        }
        SIZE sz{};
        GetTextExtentPoint(dc_, text, n, &sz);
        EXPECT_GT(sz.cx, 0);
        // The extent is exactly the sum of the single widths, so no kerning or rounding may come
        // between the letters.
        EXPECT_EQ(sz.cx, sum);
        // Height -14 fixes the character height at 14, and the cell adds the internal leading:
        // with a leading of 3 the text height must be 17.
        EXPECT_EQ(
            sz.cy, 14 + [&] {
                TEXTMETRIC tm{};
                GetTextMetrics(dc_, &tm);
                return tm.tmInternalLeading;
            }());
    }
    // The scale face is narrower than the native face.
    Use("scenekit native", -14);
    SIZE wide{};
    GetTextExtentPoint(dc_, text, n, &wide);
    Use("scenekit scale", -14);
    SIZE narrow{};
    GetTextExtentPoint(dc_, text, n, &narrow);
    EXPECT_LT(narrow.cx, wide.cx);
}

// Draws one word at both weights with the same height, so differences in ink, average width and
// reported weight come from the weight alone.
TEST_F(FontFile, BoldComesFromTheBoldStyleOfTheFace) {
    Use("scenekit native", -16);
    auto regular = Draw("Bold");
    TEXTMETRIC tm{};
    GetTextMetrics(dc_, &tm);
    Use("scenekit native", -16, DEFAULT_CHARSET, FW_BOLD);
    auto bold = Draw("Bold");
    TEXTMETRIC tmb{};
    GetTextMetrics(dc_, &tmb);
    EXPECT_GT(std::count(bold.begin(), bold.end(), platform::gdi::kBlackPixel),
              std::count(regular.begin(), regular.end(), platform::gdi::kBlackPixel));
    EXPECT_GT(tmb.tmAveCharWidth, tm.tmAveCharWidth);  // the bold file's average width
    EXPECT_EQ(tmb.tmWeight, FW_BOLD);
}

// Neither name exists, so the character set decides the fallback: SYMBOL_CHARSET leads to the
// symbol face the fixture registered, ANSI_CHARSET to System.
TEST_F(FontFile, SymbolCharsetFallsBackToTheSymbolFace) {
    auto f = platform::text::Realize(Logical("No Such Symbols", 16, SYMBOL_CHARSET));
    EXPECT_EQ(f->faceName, "scenekit symbol");
    EXPECT_TRUE(f->symbol);
    auto g = platform::text::Realize(Logical("No Such Face", 16, ANSI_CHARSET));
    EXPECT_EQ(g->faceName, "System");
    EXPECT_FALSE(g->symbol);
}

TEST(FontResource, AFaceWithoutBoldOrItalicFilesIsSynthesised) {
    const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    ASSERT_TRUE(fs::exists(file)) << "fonts-dejavu-extra provides " << file;
    ASSERT_EQ(AddFontResource(file.c_str()), 1);
    auto regular = platform::text::Realize(Logical("DejaVu Serif", -16));
    // The lower-case request must find the same face; faceName below still has the file's
    // spelling.
    auto bold = platform::text::Realize(Logical("dejavu serif", -16, DEFAULT_CHARSET, FW_BOLD));
    LOGFONT italicLf = Logical("DejaVu Serif", -16);
    italicLf.lfItalic = 1;
    auto italic = platform::text::Realize(italicLf);
    EXPECT_EQ(regular->faceName, "DejaVu Serif");
    EXPECT_EQ(bold->faceName, "DejaVu Serif");
    // Adds up the lengths of a glyph's horizontal runs. x1 lies one past the last pixel, so runs 2
    // to 5 and 7 to 8 make 3 + 1 = 4 pixels.
    auto ink = [](const platform::text::RealizedFont& f, unsigned char c) {
        int n = 0;
        for (auto i = f.glyphs[c].runBegin; i < f.glyphs[c].runEnd; ++i) {
            n += f.runs[i].x1 - f.runs[i].x0;
        }
        return n;
    };
    for (unsigned char c : {'H', 'e', 'o'}) {
        EXPECT_GT(ink(*bold, c), ink(*regular, c)) << c;
        // Emboldening may widen the advance or leave it as it is, but must not shrink it; slanting
        // must not change it at all.
        EXPECT_GE(bold->glyphs[c].advance, regular->glyphs[c].advance) << c;
        // The slanted glyph leans right: its top rows start further right than its bottom rows.
        EXPECT_EQ(italic->glyphs[c].advance, regular->glyphs[c].advance) << c;
    }
    const auto& g = italic->glyphs['l'];
    const auto& first = italic->runs[g.runBegin];
    // runEnd is one past the glyph's last run, hence the - 1. The first run is taken as the top of
    // the 'l' and the last as its bottom, so a lean to the right gives the first the larger x0.
    const auto& last = italic->runs[g.runEnd - 1];
    EXPECT_GT(first.x0, last.x0);
    EXPECT_TRUE(RemoveFontResource(file.c_str()));
}

TEST(FontResource, MissingOrBadFilesAddNothing) {
    const lab_testing::TempDir tmp("text_fontfile");
    // Taken before the failing adds, so the comparison at the end catches any face that one of
    // them left behind.
    auto before = platform::fonts::RegisteredFaces();
    std::string missing = (tmp.Path() / "missing.ttf").string();
    EXPECT_EQ(AddFontResource(missing.c_str()), 0);
    EXPECT_FALSE(RemoveFontResource(missing.c_str()));
    EXPECT_EQ(AddFontResource(tmp.Write("empty.fon", "").c_str()), 0);
    EXPECT_EQ(AddFontResource(tmp.Write("text.fon", "not a font at all\n").c_str()), 0);
    // A collection header that promises faces it does not hold.
    std::string ttc("ttcf\0\1\0\0\0\0\0\7\0\0\0\x40", 16);
    // The explicit length above is needed because the header contains zero bytes, the first of
    // which would otherwise end the string after "ttcf".
    EXPECT_EQ(AddFontResource(tmp.Write("bad.ttc", ttc).c_str()), 0);
    EXPECT_EQ(AddFontResource(tmp.Path().string().c_str()), 0);  // a directory
    EXPECT_EQ(AddFontResource(nullptr), 0);
    EXPECT_EQ(AddFontResource(""), 0);
    EXPECT_EQ(platform::fonts::RegisteredFaces(), before);
}

TEST(FontResource, PathsTakeBackslashesAndAnyCase) {
    std::string file = FontFilePath();
    ASSERT_FALSE(file.empty()) << "set LAB_OUTPUT_DIR to the build's output directory";
    fs::path p(file);
    // On Linux a backslash is an ordinary character in a file name and case usually matters, so
    // this path opens the file only if AddFontResource translates it.
    std::string odd = p.parent_path().string() + "\\SCENEKIT.fon";
    ASSERT_EQ(AddFontResource(odd.c_str()), 5);
    EXPECT_TRUE(Registered("scenekit scale"));
    // Removing by the real path what was added by the odd one shows that both spellings lead to
    // one registration.
    EXPECT_TRUE(RemoveFontResource(file.c_str()));  // the same file
    EXPECT_FALSE(Registered("scenekit scale"));
}

}  // namespace
