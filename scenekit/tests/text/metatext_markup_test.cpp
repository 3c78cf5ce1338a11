// What each markup command does: traced through recording callbacks (every run advances 10
// pixels a character), and on real pixels for strokes, arrows, accelerators and colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hostlink/colour.h"
#include "hostlink/text_subsystem.h"
#include "metatext_canvas.h"
#include "scenekit/metatext.h"
#include "scenekit/metatext_palette.h"
#include "win/windows.h"

namespace {

struct TraceItem {
    bool isLine;
    std::string chars;
    TPoint from;  // where a run or stroke starts: the DC's current position
    TPoint to;
    HGDIOBJ font;
    TColor colour;  // text colour of a run, pen colour of a stroke
    unsigned align;
};

std::vector<TraceItem>* trace = nullptr;

void TraceTextOut(TDC& dc, const TPoint&, const char* chars, int count, TRect&) {
    if (count == 0) {
        return;
    }
    const TPoint cp = dc.GetCurrentPosition();
    const unsigned align = dc.GetTextAlign();
    trace->push_back({false, std::string(chars, std::size_t(count)), cp, cp,
                      dc.GetCurrentObject(OBJ_FONT), dc.GetTextColor(), align});
    const int advance = 10 * count;
    if ((align & TA_CENTER) == TA_LEFT) {
        dc.MoveTo(cp.x + advance, cp.y);
    } else if ((align & TA_CENTER) == TA_RIGHT) {
        dc.MoveTo(cp.x - advance, cp.y);
    }
}

void TraceLineOut(TDC& dc, int x, int y, TRect&) {
    LOGPEN pen{};
    ::GetObject(dc.GetCurrentObject(OBJ_PEN), sizeof pen, &pen);
    trace->push_back(
        {true, {}, dc.GetCurrentPosition(), TPoint(x, y), nullptr, TColor(pen.lopnColor), 0});
    dc.MoveTo(x, y);
}

std::string FontName(HGDIOBJ font) {
    const std::pair<TFont*, const char*> known[] = {
        {TTextSubsystem::nnFont, "nn"},          {TTextSubsystem::snFont, "sn"},
        {TTextSubsystem::niFont, "ni"},          {TTextSubsystem::siFont, "si"},
        {TTextSubsystem::nbFont, "nb"},          {TTextSubsystem::sbFont, "sb"},
        {TTextSubsystem::btnNativeFont, "b1n"},  {TTextSubsystem::btnSymbolFont, "b1s"},
        {TTextSubsystem::btn2NativeFont, "b2n"}, {TTextSubsystem::btn2SymbolFont, "b2s"},
    };
    for (const auto& [f, name] : known) {
        if (f != nullptr && HGDIOBJ(*f) == font) {
            return name;
        }
    }
    return "?";
}

class MetaTextMarkup : public MetaTextCanvas {
  protected:
    void SetUp() override {
        MetaTextCanvas::SetUp();
        trace = &items;
    }
    void TearDown() override { trace = nullptr; }

    // Runs the parser from (100, 100) with the recording callbacks.
    void Parse(TMetaTextEngine& engine) {
        items.clear();
        TRect box;
        engine.MetaTextOutBase(dc, TPoint(100, 100), engine.GetText().c_str(), TraceTextOut,
                               TraceLineOut, box);
    }
    void Parse(const std::string& text) {
        TMetaTextEngine engine(text);
        Parse(engine);
    }

    // "chars@x,y/font" for every run, blank-separated.
    std::string Runs() const {
        std::string out;
        for (const auto& i : items) {
            if (!i.isLine) {
                out += (out.empty() ? "" : " ") + i.chars + "@" + std::to_string(i.from.x) + "," +
                       std::to_string(i.from.y) + "/" + FontName(i.font);
            }
        }
        return out;
    }
    // "x,y-x,y" for every stroke.
    std::string Lines() const {
        std::string out;
        for (const auto& i : items) {
            if (i.isLine) {
                out += (out.empty() ? "" : " ") + std::to_string(i.from.x) + "," +
                       std::to_string(i.from.y) + "-" + std::to_string(i.to.x) + "," +
                       std::to_string(i.to.y);
            }
        }
        return out;
    }
    std::vector<TColor> Colours(bool lines) const {
        std::vector<TColor> out;
        for (const auto& i : items) {
            if (i.isLine == lines) {
                out.push_back(i.colour);
            }
        }
        return out;
    }

    std::vector<TraceItem> items;
};

struct RunCase {
    const char* markup;
    const char* runs;
};

TEST_F(MetaTextMarkup, IndicesExponentsAndFonts) {
    const RunCase cases[] = {
        // Subscript half the index size below, superscript from the same remembered baseline.
        {"A{_}1{^}2{~}B", "A@100,100/nn 1@110,104/ni 2@120,95/ni B@130,100/nn"},
        {"x{^}2{_}3{~}y", "x@100,100/nn 2@110,95/ni 3@120,104/ni y@130,100/nn"},
        {"x{_}0{~}", "x@100,100/nn 0@110,104/ni"},
        {"3.0{E}9{~}", "3.0@100,100/nn *10@130,100/nn 9@160,95/ni"},
        {"{S}j{N_}0{~} = 1", "j@100,100/sn 0@110,104/ni  = 1@120,100/nn"},
        {"{_S}0", "0@100,104/si"},
        {"{S_}0", "0@100,104/ni"},
        {"{_}a{N}b{S}c{~}d", "a@100,104/ni b@110,104/ni c@120,104/si d@130,100/nn"},
        {"{S}a{~}b", "a@100,100/sn b@110,100/nn"},
        {"{sb}A{si}b{Ssb}C{sx}d{Nsi}e",
         "A@100,100/nb b@110,100/ni C@120,100/sb d@130,100/sn "
         "e@140,100/ni"},
        {"{~}a", "a@100,100/nn"},
        // New lines: one font size plus one apart, index mode and the symbol font end.
        {"ab{L}cd{_S}2{L}e", "ab@100,100/nn cd@100,113/nn 2@120,117/si e@100,126/nn"},
        {"{y20}a{L}b", "a@100,120/nn b@100,113/nn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Parse(c.markup);
        EXPECT_EQ(Runs(), c.runs);
    }
}

TEST_F(MetaTextMarkup, ButtonSetsTakeTheirFontsAndSize) {
    TMetaTextEngine button("x{^}2{~}{S}a{L}b");
    button.SetMetaTextFontsSet(TMetaTextEngine::fsButton);
    Parse(button);
    // The exponent rises by the set's size (14): 100 - 14 + 4 + 3.
    EXPECT_EQ(Runs(), "x@100,100/b1n 2@110,93/ni a@120,100/b1s b@100,115/b1n");

    TMetaTextEngine second("x{S}a");
    second.SetMetaTextFontsSet(TMetaTextEngine::fsButton2);
    Parse(second);
    EXPECT_EQ(Runs(), "x@100,100/b2n a@110,100/b2s");

    // Values other than the three sets change nothing.
    second.SetMetaTextFontsSet(TMetaTextEngine::TFontsSet(3));
    second.SetMetaTextFontsSet(TMetaTextEngine::TFontsSet(-1));
    Parse(second);
    EXPECT_EQ(Runs(), "x@100,100/b2n a@110,100/b2s");
}

TEST_F(MetaTextMarkup, MovesMarksAndAlignment) {
    const RunCase cases[] = {
        {"{x05y07}a{r10}b{l03}c{n02}d{u04}e",
         "a@105,107/nn b@125,107/nn c@132,107/nn d@142,109/nn e@152,105/nn"},
        {"{m}a{m}b{j}c{j}d", "a@100,100/nn b@110,100/nn c@110,100/nn d@100,100/nn"},
        {"{m3}ab{j3x}{n05}c", "ab@100,100/nn c@100,105/nn"},
        {"{m5}a{u10}{j5y}b", "a@100,100/nn b@110,100/nn"},
        // Unset slots and an empty stack give the start point.
        {"ab{j7}c", "ab@100,100/nn c@100,100/nn"},
        {"ab{r05j}c", "ab@100,100/nn c@100,100/nn"},
        // Right-aligned at 33 pixels, then on 3 pixels right of that point, left-aligned.
        {"{r33mAr}12.34{jr03A}c", "12.34@133,100/nn c@136,100/nn"},
        {"{Ac}ab{x00}{Ar}c", "ab@100,100/nn c@100,100/nn"},
        // Blanks and unknown characters are skipped; a literal brace in the selected font.
        {"{ Q?z }a{{}b{}c{{{}",
         "a@100,100/nn {@110,100/nn b@120,100/nn c@130,100/nn "
         "{@140,100/nn {@150,100/nn"},
        {"}a}", "}a}@100,100/nn"},
        // Without "}" the rest is commands.
        {"a{r10b c", "a@100,100/nn"},
        // Two digits are read whatever they are.
        {"{r0a}x", "x@149,100/nn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Parse(c.markup);
        EXPECT_EQ(Runs(), c.runs);
    }

    Parse("{Ar}a{Act}b{Ad}c{A}d{Arx05}e");
    std::vector<unsigned> aligns;
    for (const auto& i : items) {
        aligns.push_back(i.align);
    }
    const std::vector<unsigned> expected = {
        TA_RIGHT | TA_BASELINE | TA_UPDATECP, TA_CENTER | TA_TOP | TA_UPDATECP,
        TA_LEFT | TA_BOTTOM | TA_UPDATECP, TA_LEFT | TA_BASELINE | TA_UPDATECP,
        TA_RIGHT | TA_BASELINE | TA_UPDATECP};
    EXPECT_EQ(aligns, expected);
}

TEST_F(MetaTextMarkup, TheMarkStackHoldsTenPoints) {
    std::string text;
    for (int i = 1; i <= 11; ++i) {
        char push[16];
        std::snprintf(push, sizeof push, "{x%02dm}", i);
        text += push;
    }
    for (int i = 0; i < 11; ++i) {
        text += "{j}p";
    }
    Parse(text);
    std::vector<int> xs;
    for (const auto& i : items) {
        xs.push_back(i.from.x - 100);
    }
    // The eleventh push replaced the tenth point; an empty stack gives the first point again.
    EXPECT_EQ(xs, (std::vector<int>{11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1}));
}

TEST_F(MetaTextMarkup, StrokesBarsArrowsAndAccelerators) {
    struct LineCase {
        const char* markup;
        const char* lines;
        const char* runs;
    };
    const LineCase cases[] = {
        {"{.}ab{!}", "100,100-120,100", "ab@100,100/nn"},
        {"{.r10!u10!l10!}", "100,100-110,100 110,100-110,90 110,90-100,90", ""},
        // A vector sign over the text since "-", then back on the baseline.
        {"m{-12}g{>}x", "110,88-120,88 120,88-117,85 120,88-117,91",
         "m@100,100/nn g@110,100/nn x@120,100/nn"},
        // After a bar the next run stands at the bar's height until something moves.
        {"{-05}ab{|}c{r00}d", "100,95-120,95", "ab@100,100/nn c@120,95/nn d@130,100/nn"},
        {"{|}a", "100,100-100,100", "a@100,100/nn"},
        {"{-03u02}ab{>}", "100,97-120,97 120,97-117,94 120,97-117,100", "ab@100,98/nn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        Parse(c.markup);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Runs(), c.runs);
    }

    // The accelerator underlines the next character, one pixel from its left to its width.
    const std::string start = Cp("{&С}тарт");
    Parse(start);
    dc.SelectObject(*TTextSubsystem::nnFont);
    const int w = dc.GetTextExtent(Cp("С").c_str(), 1).cx;
    EXPECT_EQ(Lines(), "99,101-" + std::to_string(100 + w) + ",101");
    EXPECT_EQ(Runs(), Cp("С@100,100/nn тарт@110,100/nn"));

    // ... in the font selected at that moment, also when another one is pending.
    Parse("a{S&b}c");
    dc.SelectObject(*TTextSubsystem::nnFont);
    const int wb = dc.GetTextExtent("b", 1).cx;
    EXPECT_EQ(Lines(), "109,101-" + std::to_string(110 + wb) + ",101");
    EXPECT_EQ(Runs(), "a@100,100/nn b@110,100/nn c@120,100/sn");
}

TEST_F(MetaTextMarkup, ColourCommandsDigitsNamesAndLetters) {
    // Distinct environment colours, so that every letter shows which one it took: the letters
    // B F b f g r s y get red levels 1 to 8.
    TColor* const letters[] = {&TColour::bkg,   &TColour::frg, &TColour::bkGray, &TColour::frGray,
                               &TColour::green, &TColour::red, &TColour::blue,   &TColour::yellow};
    struct Restore {
        TColor* const* slots;
        TColor saved[8];
        ~Restore() {
            for (int i = 0; i < 8; ++i) {
                *slots[i] = saved[i];
            }
        }
    } restore{letters, {}};
    for (int i = 0; i < 8; ++i) {
        restore.saved[i] = *letters[i];
        *letters[i] = TColor(i + 1, 0, 0);
    }

    const auto& p = metaTextPalette;
    struct ColourCase {
        const char* command;
        TColor colour;
    };
    const ColourCase cases[] = {
        {"", TColor(2, 0, 0)},  // TColour::frg to begin with
        {"0", p[0].colour},
        {"5", p[5].colour},
        {"9", p[9].colour},
        {"a", p[10].colour},
        {"b", p[11].colour},
        {"d", p[13].colour},
        {"e", p[14].colour},
        {"f", p[15].colour},
        {"cblack", p[0].colour},
        {"cblue", p[1].colour},
        {"cbrown", p[6].colour},
        {"clblue", p[9].colour},
        {"clred", p[12].colour},
        {"cred", p[4].colour},
        {"clmagenta", p[13].colour},
        {"cwhite", p[15].colour},
        {"cyellow", p[14].colour},
        {"cdgray", p[8].colour},
        {"cB", TColor(1, 0, 0)},
        {"cF", TColor(2, 0, 0)},
        {"cb", TColor(3, 0, 0)},
        {"cf", TColor(4, 0, 0)},
        {"cg", TColor(5, 0, 0)},
        {"cr", TColor(6, 0, 0)},
        {"cs", TColor(7, 0, 0)},
        {"cy", TColor(8, 0, 0)},
        // No name, no letter: the character is the next command.
        {"cq", TColor(2, 0, 0)},
        {"c12", p[2].colour},
        {"c4", p[4].colour},
        {"cc4", p[4].colour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Parse(std::string("{") + c.command + "}a");
        EXPECT_EQ(Colours(false), std::vector<TColor>{c.colour});
    }
}

TEST_F(MetaTextMarkup, StrokesTakeTheTextColourAndFollowColourChanges) {
    const auto& p = metaTextPalette;
    Parse("{.}ab{!4}cd{!clred}{r03!}");
    EXPECT_EQ(Colours(true), (std::vector<TColor>{TColour::frg, p[4].colour, p[12].colour}));

    Parse("{3.}ab{!}");
    EXPECT_EQ(Colours(true), std::vector<TColor>{p[3].colour});

    // A default colour only starts the text; a uniform one holds for text and strokes.
    TMetaTextEngine withDefault("a{.}{r05!}{4}b{r05!}");
    withDefault.SetMetaTextDefaultColor(p[10].colour);
    Parse(withDefault);
    EXPECT_EQ(Colours(false), (std::vector<TColor>{p[10].colour, p[4].colour}));
    EXPECT_EQ(Colours(true), (std::vector<TColor>{p[10].colour, p[4].colour}));

    TMetaTextEngine uniform("a{.}{r05!}{4}b{clred r05!}{cr}c");
    uniform.SetMetaTextDefaultColor(p[10].colour);
    uniform.SetMetaTextUniformColor(p[6].colour);
    Parse(uniform);
    EXPECT_EQ(Colours(false), std::vector<TColor>(3, p[6].colour));
    EXPECT_EQ(Colours(true), std::vector<TColor>(2, p[6].colour));
}

TEST_F(MetaTextMarkup, DrawingPaintsStrokesArrowsAndUnderlinesInTheTextColour) {
    dc.SetBkMode(TRANSPARENT);
    const TColor red = metaTextPalette[12].colour;

    // Vector sign: bar at 12 above the baseline and a head of two 3-pixel strokes.
    TMetaTextEngine vector("{clred}m{-12}g{>}");
    vector.Draw(dc, TPoint(50, 60));
    const int barLeft = TMetaTextEngine("m").GetBox(dc, TPoint(50, 60)).right;
    const int barRight = TMetaTextEngine("mg").GetBox(dc, TPoint(50, 60)).right;
    for (int x = barLeft; x <= barRight; ++x) {
        EXPECT_EQ(dc.GetPixel(x, 48), red) << x;
    }
    EXPECT_NE(dc.GetPixel(barLeft - 1, 48), red);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_EQ(dc.GetPixel(barRight - d, 48 - d), red);
        EXPECT_EQ(dc.GetPixel(barRight - d, 48 + d), red);
    }
    // LineTo leaves the strokes' ends unpainted.
    EXPECT_NE(dc.GetPixel(barRight - 3, 45), red);
    EXPECT_NE(dc.GetPixel(barRight - 3, 51), red);
    EXPECT_NE(dc.GetPixel(barRight + 1, 48), red);

    // Accelerator: one pixel left of the letter to its right edge, a pixel below the baseline.
    Clear();
    dc.SetBkMode(TRANSPARENT);
    const std::string accel = Cp("{&С}тарт");
    TMetaTextEngine(accel).Draw(dc, TPoint(50, 60));
    dc.SelectObject(*TTextSubsystem::nnFont);
    const int w = dc.GetTextExtent(Cp("С").c_str(), 1).cx;
    for (int x = 49; x < 50 + w; ++x) {
        EXPECT_EQ(dc.GetPixel(x, 61), TColour::frg) << x;
    }
    EXPECT_NE(dc.GetPixel(48, 61), TColour::frg);

    // Every changed pixel of a uniform drawing is the uniform colour.
    Clear();
    dc.SetBkMode(TRANSPARENT);
    TMetaTextEngine uniform("{clred}W{.r05!}{&X}{-12}{cg}v{>}");
    uniform.SetMetaTextUniformColor(metaTextPalette[2].colour);
    uniform.Draw(dc, TPoint(50, 60));
    int painted = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const TColor c = dc.GetPixel(x, y);
            if (c != kCanvas) {
                ++painted;
                ASSERT_EQ(c, metaTextPalette[2].colour) << x << "," << y;
            }
        }
    }
    EXPECT_GT(painted, 20);
}

}  // namespace
