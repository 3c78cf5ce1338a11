// Legible small text: every glyph of code page 1251 in every face and size the laboratory draws
// with keeps its strokes apart and its ink inside its cell. The test also writes a sheet of all
// those glyphs (text_glyph_sheet.png in the tests' picture folder) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp1251.h"
#include "platform/png.h"
#include "text/realized_font.h"
#include "win/wingdi.h"

namespace {

namespace fs = std::filesystem;
using platform::text::Glyph;
using platform::text::RealizedFont;

// A face at a size the laboratory uses (positive heights are cells, negative characters).
struct UsedFont {
    const char* face;
    int height;
    int weight;
    const char* where;
};

// The laboratory's shared fonts (hostlink's text subsystem), in both weights; the system and
// dialog faces at the sizes of the stock fonts, dialog templates (8 and 9 points), menus, tiny
// captions, gadget windows (6 and 10 points), buttons and the help viewer.
const UsedFont kUsedFonts[] = {
    {"scenekit native", 16, FW_BOLD, "big"},
    {"scenekit native", 16, FW_NORMAL, "big"},
    {"scenekit native", 12, FW_BOLD, "navigator, value boxes"},
    {"scenekit native", 12, FW_NORMAL, "normal"},
    {"scenekit native", 8, FW_NORMAL, "index"},
    {"scenekit native", 8, FW_BOLD, "index"},
    {"scenekit symbol", 16, FW_BOLD, "big"},
    {"scenekit symbol", 16, FW_NORMAL, "big"},
    {"scenekit symbol", 14, FW_NORMAL, "buttons"},
    {"scenekit symbol", 14, FW_BOLD, "buttons"},
    {"scenekit symbol", 12, FW_BOLD, "normal"},
    {"scenekit symbol", 12, FW_NORMAL, "normal"},
    {"scenekit symbol", 8, FW_NORMAL, "index"},
    {"scenekit symbol", 8, FW_BOLD, "index"},
    {"scenekit scale", 11, FW_NORMAL, "rulers"},
    {"scenekit scale", 11, FW_BOLD, "rulers"},
    {"scenekit button native", 10, FW_BOLD, "buttons"},
    {"scenekit button native", 10, FW_NORMAL, "buttons"},
    {"scenekit button symbol", 10, FW_BOLD, "buttons"},
    {"scenekit button symbol", 10, FW_NORMAL, "buttons"},
    {"Arial", 14, FW_NORMAL, "buttons"},
    {"Arial", 14, FW_BOLD, "buttons"},
    {"Arial", 10, FW_NORMAL, "tiny captions"},
    {"Arial", 10, FW_BOLD, "tiny captions"},
    {"Arial", -8, FW_NORMAL, "status bar"},
    {"Arial", -8, FW_BOLD, "status bar"},
    {"Arial", -13, FW_NORMAL, "control bar, help"},
    {"Arial", -13, FW_BOLD, "control bar"},
    {"Arial", -16, FW_BOLD, "help titles"},
    {"Arial", -16, FW_NORMAL, "help"},
    {"System", 16, FW_BOLD, "system font, menus"},
    {"System", 16, FW_NORMAL, "system font"},
    {"MS Sans Serif", 12, FW_NORMAL, "ANSI variable font"},
    {"MS Sans Serif", 12, FW_BOLD, "ANSI variable font"},
    {"MS Sans Serif", -12, FW_BOLD, "dialogs, 9 points"},
    {"MS Sans Serif", -12, FW_NORMAL, "dialogs, 9 points"},
    {"MS Sans Serif", -11, FW_BOLD, "dialogs, 8 points"},
    {"MS Sans Serif", -11, FW_NORMAL, "dialogs, 8 points"},
    {"Courier", 12, FW_NORMAL, "fixed fonts"},
    {"Courier", 16, FW_NORMAL, "fixed fonts"},
};

// The built font file: in LAB_OUTPUT_DIR, else in the output folder beside the tests' folder.
std::string FontFilePath() {
    if (const char* dir = std::getenv("LAB_OUTPUT_DIR"); dir && *dir)
        return std::string(dir) + "/scenekit.FON";
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (exe.parent_path().parent_path() / "out" / "scenekit.FON").string();
}

// The folder the sheet goes to: "pictures" beside the test binary.
fs::path PictureDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::temp_directory_path() : exe.parent_path() / "pictures";
}

std::shared_ptr<RealizedFont> Realize(const UsedFont& u) {
    LOGFONT lf{};
    lf.lfHeight = u.height;
    lf.lfWeight = u.weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, u.face, LF_FACESIZE - 1);
    return platform::text::Realize(lf);
}

std::string Describe(const UsedFont& u) {
    return std::string(u.face) + " " + std::to_string(u.height) +
           (u.weight >= FW_BOLD ? " bold" : "") + " (" + u.where + ")";
}

void PrintTo(const UsedFont& u, std::ostream* os) {
    *os << Describe(u);
}

// The number of separate runs of ink of a glyph on row dy (relative to the baseline).
int RunsOnRow(const RealizedFont& f, unsigned char b, int dy) {
    const Glyph& g = f.glyphs[b];
    std::vector<std::pair<int, int>> spans;
    for (auto i = g.runBegin; i < g.runEnd; ++i) {
        if (f.runs[i].dy == dy)
            spans.emplace_back(f.runs[i].x0, f.runs[i].x1);
    }
    std::sort(spans.begin(), spans.end());
    int count = 0, end = -(1 << 30);
    for (auto [x0, x1] : spans) {
        if (x0 > end)
            ++count;
        end = std::max(end, x1);
    }
    return count;
}

// scenekit.FON added for the suite.
class WithFontFile : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        file_ = FontFilePath();
        ASSERT_TRUE(fs::exists(file_)) << "set LAB_OUTPUT_DIR to the build's output directory";
        ASSERT_EQ(AddFontResource(file_.c_str()), 5);
    }
    static void TearDownTestSuite() { RemoveFontResource(file_.c_str()); }
    static std::string file_;
};
std::string WithFontFile::file_;

class Legibility : public WithFontFile, public ::testing::WithParamInterface<UsedFont> {};
using GlyphSheet = WithFontFile;

TEST_P(Legibility, EveryGlyphKeepsItsInkInsideItsCell) {
    const UsedFont& u = GetParam();
    auto f = Realize(u);
    ASSERT_TRUE(f);
    std::string outside;
    for (int b = 0x20; b < 0x100; ++b) {
        const Glyph& g = f->glyphs[std::size_t(b)];
        if (g.runBegin == g.runEnd)
            continue;
        std::string sides;
        if (g.left < 0)
            sides += " left " + std::to_string(g.left);
        if (g.right > g.advance)
            sides += " right " + std::to_string(g.right - g.advance);
        if (g.top < -int(f->tm.tmAscent))
            sides += " top " + std::to_string(-int(f->tm.tmAscent) - g.top);
        if (g.bottom > int(f->tm.tmDescent))
            sides += " bottom " + std::to_string(g.bottom - int(f->tm.tmDescent));
        if (!sides.empty())
            outside += "\n  " + std::to_string(b) + " '" +
                       platform::Cp1251ToUtf8(std::string(1, char(b))) + "':" + sides;
    }
    EXPECT_TRUE(outside.empty()) << Describe(u) << ", ink outside the cell:" << outside;
}

// A glyph with ink at a large size has ink at every size (the autohinter once lost the full
// stop at 7 pixels to the em).
TEST_P(Legibility, NoGlyphVanishes) {
    const UsedFont& u = GetParam();
    auto f = Realize(u);
    UsedFont large = u;
    large.height = 40;
    auto big = Realize(large);
    ASSERT_TRUE(f && big);
    std::string vanished;
    for (int b = 0x21; b < 0x100; ++b) {
        const Glyph& g = f->glyphs[std::size_t(b)];
        const Glyph& l = big->glyphs[std::size_t(b)];
        if (l.runBegin != l.runEnd && g.runBegin == g.runEnd)
            vanished += " " + std::to_string(b);
    }
    EXPECT_TRUE(vanished.empty()) << Describe(u) << ", glyphs without ink:" << vanished;
}

bool IsLetter(unsigned char b) {
    return platform::Cp1251ToLower(b) != platform::Cp1251ToUpper(b);
}

// The text of the status bar's small font ran together ("Lumetra" read "Lumeba"): at the small
// sizes (up to 9 pixels to the em) a letter's ink ends a column before the next letter's cell
// (figures keep their common width).
TEST_P(Legibility, SmallLettersLeaveAColumnBeforeTheNext) {
    const UsedFont& u = GetParam();
    auto f = Realize(u);
    ASSERT_TRUE(f);
    if (f->ppem > 9)
        GTEST_SKIP() << "hinted to keep their own side bearings";
    std::string touching;
    for (int b = 0x20; b < 0x100; ++b) {
        const Glyph& g = f->glyphs[std::size_t(b)];
        if (IsLetter(static_cast<unsigned char>(b)) && g.runBegin != g.runEnd &&
            g.right >= g.advance) {
            touching += " '" + platform::Cp1251ToUtf8(std::string(1, char(b))) + "'";
        }
    }
    EXPECT_TRUE(touching.empty()) << Describe(u) << ", ink in the last column:" << touching;
}

// A letter with parallel strokes and how many separate strokes cross the row at a fraction of its
// body (x-height for small letters, cap height for capitals; the quarter row for letters with a
// bar across the middle), in the face's own byte (symbol faces show Greek for Latin letters).
// W counts its outer strokes: at the smallest sizes its inner ones meet.
struct Strokes {
    const char* letter;  // UTF-8
    int strokes;
    int quarter;  // 1: the row a quarter down the body, 2: the middle row
    bool capital;
};

const Strokes kNativeStrokes[] = {
    {"и", 2, 2, false}, {"й", 2, 2, false}, {"л", 2, 2, false}, {"м", 2, 2, false},
    {"н", 2, 1, false}, {"п", 2, 2, false}, {"ц", 2, 2, false}, {"ш", 3, 2, false},
    {"щ", 3, 2, false}, {"ы", 2, 2, false}, {"ю", 2, 1, false}, {"m", 3, 2, false},
    {"n", 2, 2, false}, {"u", 2, 2, false}, {"h", 2, 2, false}, {"И", 2, 2, true},
    {"Й", 2, 2, true},  {"Л", 2, 2, true},  {"М", 2, 2, true},  {"Н", 2, 1, true},
    {"П", 2, 2, true},  {"Ц", 2, 2, true},  {"Ш", 3, 2, true},  {"Щ", 3, 2, true},
    {"Ы", 2, 2, true},  {"H", 2, 1, true},  {"M", 2, 2, true},  {"N", 2, 2, true},
    {"U", 2, 2, true},  {"W", 2, 2, true},
};
// Symbol faces: p pi, m mu, P Pi, M Mu, N Nu, H Eta.
const Strokes kSymbolStrokes[] = {
    {"p", 2, 2, false}, {"m", 2, 2, false}, {"P", 2, 2, true},
    {"M", 2, 2, true},  {"N", 2, 2, true},  {"H", 2, 1, true},
};

bool IsSymbolFace(const UsedFont& u) {
    return std::strstr(u.face, "symbol") != nullptr;
}

// At the 12-pixel bold size of the navigator and the value boxes "м" and "и" were solid blocks.
TEST_P(Legibility, ParallelStrokesStayApart) {
    const UsedFont& u = GetParam();
    auto f = Realize(u);
    ASSERT_TRUE(f);
    const bool symbol = IsSymbolFace(u);
    // The top rows of the bodies: of x (nu in symbol faces) and of H (Eta).
    const int xTop = f->glyphs[symbol ? 'n' : 'x'].top;
    const int capTop = f->glyphs['H'].top;
    ASSERT_LT(xTop, 0) << Describe(u);
    ASSERT_LT(capTop, 0) << Describe(u);
    std::vector<Strokes> cases(symbol ? std::begin(kSymbolStrokes) : std::begin(kNativeStrokes),
                               symbol ? std::end(kSymbolStrokes) : std::end(kNativeStrokes));
    std::string merged;
    for (const Strokes& s : cases) {
        std::string bytes = platform::Utf8ToCp1251(s.letter);
        ASSERT_EQ(bytes.size(), 1u);
        const int top = s.capital ? capTop : xTop;
        const int row = top + (-top - 1) * s.quarter / 4;
        const int runs = RunsOnRow(*f, static_cast<unsigned char>(bytes[0]), row);
        if (runs < s.strokes) {
            merged += std::string("\n  ") + s.letter + ": " + std::to_string(runs) + " of " +
                      std::to_string(s.strokes) + " on row " + std::to_string(row);
        }
    }
    EXPECT_TRUE(merged.empty()) << Describe(u) << ", strokes merged:" << merged;
}

// The closed counters of a glyph: regions of background, 4-connected, that the ink surrounds.
int Counters(const RealizedFont& f, unsigned char b) {
    const Glyph& g = f.glyphs[b];
    if (g.runBegin == g.runEnd)
        return 0;
    // The ink with a blank border of one pixel.
    const int w = g.right - g.left + 2, h = g.bottom - g.top + 2;
    std::vector<int> cell(std::size_t(w) * std::size_t(h), 0);  // 1 ink, 2 reached
    for (auto i = g.runBegin; i < g.runEnd; ++i) {
        const auto& r = f.runs[i];
        for (int x = r.x0; x < r.x1; ++x)
            cell[std::size_t(r.dy - g.top + 1) * std::size_t(w) + std::size_t(x - g.left + 1)] = 1;
    }
    auto fill = [&](int x0, int y0) {
        std::vector<std::pair<int, int>> stack{{x0, y0}};
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x >= w || y >= h)
                continue;
            int& c = cell[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (c != 0)
                continue;
            c = 2;
            stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
    };
    fill(0, 0);
    int counters = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (cell[std::size_t(y) * std::size_t(w) + std::size_t(x)] == 0) {
                ++counters;
                fill(x, y);
            }
        }
    }
    return counters;
}

// Letters with closed counters keep them open from 10 pixels to the em up (below, an x-height
// of four or five rows leaves no room for the bar of "е" or the two bowls of "в").
TEST_P(Legibility, CountersStayOpen) {
    const UsedFont& u = GetParam();
    if (IsSymbolFace(u))
        GTEST_SKIP() << "Latin letters show Greek";
    auto f = Realize(u);
    ASSERT_TRUE(f);
    if (f->ppem < 10)
        GTEST_SKIP() << "too small for every counter";
    const struct {
        const char* letters;  // UTF-8
        int counters;
    } kCounters[] = {
        {"abdegopqADOPQR0469абдеёорюяыьъБДОРЮЯЬЪЫ", 1},
        {"B8вфВФ", 2},
    };
    std::string closed;
    for (const auto& c : kCounters) {
        for (unsigned char b : platform::Utf8ToCp1251(c.letters)) {
            const int n = Counters(*f, b);
            if (n < c.counters) {
                closed += " '" + platform::Cp1251ToUtf8(std::string(1, char(b))) + "' " +
                          std::to_string(n);
            }
        }
    }
    EXPECT_TRUE(closed.empty()) << Describe(u) << ", counters closed:" << closed;
}

// The pieces of ink of a glyph, 8-connected.
int Pieces(const RealizedFont& f, unsigned char b) {
    const Glyph& g = f.glyphs[b];
    if (g.runBegin == g.runEnd)
        return 0;
    const int w = g.right - g.left, h = g.bottom - g.top;
    std::vector<int> cell(std::size_t(w) * std::size_t(h), 0);  // 1 ink, 2 reached
    for (auto i = g.runBegin; i < g.runEnd; ++i) {
        const auto& r = f.runs[i];
        for (int x = r.x0; x < r.x1; ++x)
            cell[std::size_t(r.dy - g.top) * std::size_t(w) + std::size_t(x - g.left)] = 1;
    }
    int pieces = 0;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (cell[std::size_t(y0) * std::size_t(w) + std::size_t(x0)] != 1)
                continue;
            ++pieces;
            std::vector<std::pair<int, int>> stack{{x0, y0}};
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                if (x < 0 || y < 0 || x >= w || y >= h)
                    continue;
                int& c = cell[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                if (c != 1)
                    continue;
                c = 2;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) stack.emplace_back(x + dx, y + dy);
                }
            }
        }
    }
    return pieces;
}

// Letters drawn in one piece stay whole: no bar between two stems goes missing (the bars of
// "Н" and "П" were lost once where the coverage between the stems dipped) and no stroke breaks
// (the spine of the scale face's "S"). The zero is left out: the fixed face dots it.
TEST_P(Legibility, LettersStayWhole) {
    const UsedFont& u = GetParam();
    if (IsSymbolFace(u))
        GTEST_SKIP() << "Latin letters show Greek";
    auto f = Realize(u);
    ASSERT_TRUE(f);
    const std::string letters = platform::Utf8ToCp1251(
        "АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЪЬЭЮЯабвгдежзиклмнопрстуфхцчшщъьэюя"
        "ABCDEFGHKLMNOPQRSTUVWXYZabcdefghklmnopqrstuvwxyz123456789");
    std::string broken;
    for (unsigned char b : letters) {
        const int n = Pieces(*f, b);
        if (n != 1)
            broken +=
                " '" + platform::Cp1251ToUtf8(std::string(1, char(b))) + "' " + std::to_string(n);
    }
    EXPECT_TRUE(broken.empty()) << Describe(u) << ", letters in pieces:" << broken;
}

std::string Name(const ::testing::TestParamInfo<UsedFont>& info) {
    std::string n = std::string(info.param.face) + "_" +
                    (info.param.height < 0 ? "m" + std::to_string(-info.param.height)
                                           : std::to_string(info.param.height)) +
                    (info.param.weight >= FW_BOLD ? "_bold" : "");
    for (char& c : n) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(UsedFonts, Legibility, ::testing::ValuesIn(kUsedFonts), Name);

// ---- The sheet ------------------------------------------------------------------------------

constexpr std::uint32_t kSheetPaper = 0xFFFFFF;
constexpr std::uint32_t kCellPaper = 0xE8F0FF;
constexpr std::uint32_t kSheetInk = 0x000000;
constexpr std::uint32_t kOutsideInk = 0xE00000;
constexpr std::uint32_t kLabelInk = 0x505050;

class Sheet {
  public:
    Sheet(int width, int height)
        : w_(width), h_(height), px_(std::size_t(width) * std::size_t(height), kSheetPaper) {}

    void Fill(int x0, int y0, int x1, int y1, std::uint32_t c) {
        for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
            for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) px_[Index(x, y)] = c;
        }
    }
    // One glyph at pen x, baseline y; ink outside the cell [x, x + advance) x [y - ascent,
    // y + descent) in red. Returns the advance.
    int Glyph(const RealizedFont& f, unsigned char b, int x, int y, bool cell) {
        const auto& g = f.glyphs[b];
        if (cell)
            Fill(x, y - f.tm.tmAscent, x + g.advance, y + f.tm.tmDescent, kCellPaper);
        for (auto i = g.runBegin; i < g.runEnd; ++i) {
            const auto& r = f.runs[i];
            const int py = y + r.dy;
            const bool rowOut = r.dy < -f.tm.tmAscent || r.dy >= f.tm.tmDescent;
            for (int px = x + r.x0; px < x + r.x1; ++px) {
                const bool out = rowOut || px < x || px >= x + g.advance;
                if (px >= 0 && px < w_ && py >= 0 && py < h_)
                    px_[Index(px, py)] = out ? kOutsideInk : kSheetInk;
            }
        }
        return g.advance;
    }
    int Text(const RealizedFont& f, const std::string& s, int x, int y, bool cells = false) {
        for (unsigned char b : s) x += Glyph(f, b, x, y, cells) + (cells ? 1 : 0);
        return x;
    }
    bool Write(const fs::path& path) const {
        return platform::WritePng(path.string(), w_, h_, px_.data());
    }
    void Crop(int height) {
        h_ = std::min(h_, height);
        px_.resize(std::size_t(w_) * std::size_t(h_));
    }

  private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(w_) + x; }
    int w_, h_;
    std::vector<std::uint32_t> px_;
};

// Every used font: its name, a sample line as the laboratory draws it, and the 224 glyphs of
// 0x20..0xFF in rows of 32, each on its cell.
TEST_F(GlyphSheet, ShowsEveryUsedFont) {
    LOGFONT labelFont{};
    labelFont.lfHeight = -11;
    std::strcpy(labelFont.lfFaceName, "Arial");
    auto label = platform::text::Realize(labelFont);
    const std::string sample = platform::Utf8ToCp1251(
        "Термодинамика, магнетизм: 12 мкКл, 3 В/м. Lumetra Шкала щи ЩИ MWmw");
    const std::string symbolSample = "abgdpmw ABGDPMW 0123 +-=";
    constexpr int kWidth = 1000;
    Sheet sheet(kWidth, 12000);
    int y = 4;
    for (const UsedFont& u : kUsedFonts) {
        auto f = Realize(u);
        ASSERT_TRUE(f);
        y += int(label->tm.tmAscent);
        sheet.Text(*label, Describe(u), 4, y);
        y += int(label->tm.tmDescent) + 2 + int(f->tm.tmAscent);
        sheet.Text(*f, IsSymbolFace(u) ? symbolSample : sample, 4, y);
        y += int(f->tm.tmDescent) + 3;
        for (int row = 0; row < 7; ++row) {
            y += int(f->tm.tmAscent);
            int x = 4;
            for (int col = 0; col < 32; ++col) {
                x +=
                    sheet.Glyph(*f, static_cast<unsigned char>(0x20 + row * 32 + col), x, y, true) +
                    2;
            }
            y += int(f->tm.tmDescent) + 2;
        }
        y += 8;
    }
    sheet.Crop(y);
    std::error_code ec;
    fs::create_directories(PictureDir(), ec);
    const fs::path path = PictureDir() / "text_glyph_sheet.png";
    EXPECT_TRUE(sheet.Write(path)) << path;
    std::printf("glyph sheet: %s\n", path.c_str());
}

}  // namespace
