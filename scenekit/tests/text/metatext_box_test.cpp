// The markup engine's box against the pixels it draws, plain and aligned, for markup of the
// laboratory's own strings; texts cut off inside a command.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "metatext_canvas.h"
#include "scenekit/metatext.h"
#include "scenekit/metatext_draw.h"
#include "win/windows.h"

namespace {

// Text cells are drawn opaque, so a run covers exactly its cell. A stroke's box also holds its
// end point, which LineTo leaves unpainted; slack is how far the box reaches beyond the drawn
// pixels (left, top, right, bottom) where such an end point sticks out of everything else.
struct BoxCase {
    const char* markup;  // UTF-8
    TRect slack;
};

const BoxCase kBoxCases[] = {
    {"abc", {}},
    {"{S}j{N_}0{~} = 12.5{^}o", {}},
    {"{S}E{N} = 350.0 В", {}},
    {"{S}j{N} = 1.25{E}-1{~} В", {}},
    {"E = 4.75{E}-1{~} В/м", {}},
    {"q{_}1{~} = 12 мкКл", {}},
    {"F{^}-1{_}2{~} = 2.5 дптр", {}},
    {"T = 300{^}o{~} C", {}},
    // The head's upper stroke ends one pixel above what it paints.
    {"m{-12}g{>}", {0, 1, 0, 0}},
    {"{-11}{clred}a{>}", {0, 1, 0, 0}},
    {"{r03cs}{-11}v{>}", {0, 1, 0, 0}},
    {"{&С}тарт", {}},
    {"С{&т}оп", {}},
    {"В{&ы}бор", {}},
    {"С{&б}рос", {}},
    {"{&Д}", {0, 0, 1, 0}},  // the underline's end lies just right of the letter
    {"{&Э}квипотенциали{}", {}},
    // The fraction bar ends where "кг" ends, past which only the bar's end point lies.
    {"m=1.250{u04 m . Ad}кг{! j At r02}м", {0, 0, 1, 0}},
    {"V, {u04 m . Ad}км{! j At r02} с", {0, 0, 1, 0}},
    {"{S}r{N}=1.000 {u04 m . Ad}кг{! j n14}м{^}3", {0, 0, 1, 0}},
    {"Y=20{E}9{~}{u04 m . Ad r01}Н  {! j n14}м{^}2", {0, 0, 1, 0}},
    {"{m. r03 ! n09 r02 ! r03 u22 ! r10 ! j} {r07 m. Ad}T {! j At }м {A}, {m . Ad}м{! j At } с",
     {}},
    {" {S}D{N}l ={u03.u02} {S}l{N} * L{n02!n10l16}d{u07r08}= 1.25 мм", {}},
    {"{r33mAr}12.34{jr03A}", {}},
    {"t{x10}={r33mAr}2.50{jr03A}с", {}},
    {"{S}j{N x10}={r38mAr}45.00{jr01A}{^}o", {}},
    {"{clred S}j{N},{^}o{~};{r05 cg}v,*10{^}-1{~}м/с", {}},
    {"{0Ac}P", {}},
    {"{S}D{Nsb}Q", {}},
    {"{si}1.5", {}},
    {"ab{L}cd{L}ef", {}},
    {"{{}", {}},
    {"a{}b", {}},
    {"{sb}A{si}b{S}c{sb}d{sx}e", {}},
};

TRect Grown(const TRect& drawn, const TRect& slack) {
    return TRect(drawn.left - slack.left, drawn.top - slack.top, drawn.right + slack.right,
                 drawn.bottom + slack.bottom);
}

// The box b measured at (0, 0) placed on p: by its left or right edge or its middle, its top or
// bottom edge or its middle, the middles halved with truncation toward zero.
TRect Placed(const TRect& b, const TPoint& p, unsigned align) {
    int x = p.x - b.left;
    if ((align & TA_CENTER) == TA_RIGHT) {
        x = p.x - b.right;
    } else if ((align & TA_CENTER) == TA_CENTER) {
        x = p.x - (b.left + b.right + 1) / 2;
    }
    int y = p.y - b.top;
    if ((align & TA_BASELINE) == TA_BOTTOM) {
        y = p.y - b.bottom;
    } else if ((align & TA_BASELINE) == TA_BASELINE) {
        y = p.y - (b.top + b.bottom + 1) / 2;
    }
    return b.OffsetBy(x, y);
}

using MetaTextBox = MetaTextCanvas;

TEST_F(MetaTextBox, BoxIsWhatTheTextDraws) {
    for (const auto& c : kBoxCases) {
        SCOPED_TRACE(c.markup);
        Clear();
        TMetaTextEngine engine(Cp(c.markup));
        const TRect box = engine.GetBox(dc, TPoint(60, 100));
        engine.Draw(dc, TPoint(60, 100));
        ASSERT_FALSE(box.IsEmpty());
        EXPECT_EQ(box, Grown(Changed(), c.slack));
    }
}

TEST_F(MetaTextBox, AlignedBoxIsWhatTheTextDrawsAndSitsOnThePoint) {
    const TPoint p(200, 100);
    const unsigned alignments[] = {
        TA_LEFT | TA_TOP,      TA_RIGHT | TA_TOP,      TA_CENTER | TA_TOP,
        TA_LEFT | TA_BOTTOM,   TA_RIGHT | TA_BOTTOM,   TA_CENTER | TA_BOTTOM,
        TA_LEFT | TA_BASELINE, TA_RIGHT | TA_BASELINE, TA_CENTER | TA_BASELINE,
    };
    for (const auto& c : kBoxCases) {
        for (unsigned align : alignments) {
            SCOPED_TRACE(std::string(c.markup) + " align " + std::to_string(align));
            Clear();
            TMetaTextEngine engine(Cp(c.markup));
            const TRect box = engine.GetBox(dc, p, align);
            engine.Draw(dc, p, align);
            EXPECT_EQ(box, Grown(Changed(), c.slack));
            EXPECT_EQ(box, Placed(engine.GetBox(dc, TPoint(0, 0)), p, align));
        }
    }
}

TEST_F(MetaTextBox, OneCallHelpersDrawAndMeasureLikeAFreshEngine) {
    const std::string text = Cp("{S}j{N_}0{~} = 12.5{^}o");
    for (unsigned align : {0u, unsigned(TA_CENTER | TA_BASELINE), unsigned(TA_RIGHT | TA_BOTTOM)}) {
        SCOPED_TRACE(align);
        Clear();
        const TRect box = GetMetaTextBox(dc, TPoint(150, 80), text.c_str(), align);
        EXPECT_EQ(box, TMetaTextEngine(text).GetBox(dc, TPoint(150, 80), align));
        DrawMetaText(dc, TPoint(150, 80), text.c_str(), align);
        EXPECT_EQ(box, Changed());
    }
    Clear();
    const TRect box = GetMetaTextBox(dc, TPoint(20, 50), text.c_str());
    DrawMetaText(dc, TPoint(20, 50), text.c_str());
    EXPECT_EQ(box, Changed());
}

TEST_F(MetaTextBox, EmptyAndNullTextsDrawNothingAndMeasureEmpty) {
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        Clear();
        EXPECT_TRUE(GetMetaTextBox(dc, TPoint(30, 30), text).IsEmpty());
        EXPECT_TRUE(GetMetaTextBox(dc, TPoint(30, 30), text, TA_CENTER | TA_BASELINE).IsEmpty());
        DrawMetaText(dc, TPoint(30, 30), text);
        DrawMetaText(dc, TPoint(30, 30), text, TA_RIGHT);
        EXPECT_TRUE(Untouched());
    }
    // A NUL ends the text even when bytes follow it.
    TMetaTextEngine engine(std::string("\0abc", 4));
    EXPECT_TRUE(engine.GetBox(dc, TPoint(30, 30)).IsEmpty());
    engine.Draw(dc, TPoint(30, 30));
    EXPECT_TRUE(Untouched());
}

std::vector<COLORREF> Pixels(const TDC& dc, int w, int h) {
    std::vector<COLORREF> out;
    out.reserve(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            out.push_back(dc.GetPixel(x, y));
        }
    }
    return out;
}

// Each text ends inside a command's look-ahead; behind its NUL come bytes that would finish the
// command and draw more, were the engine to read past the end. Every one draws just "ab".
TEST_F(MetaTextBox, ACommandCutOffByTheEndReadsNothingBeyondIt) {
    TMetaTextEngine reference("ab");
    const TRect expectedBox = reference.GetBox(dc, TPoint(40, 60));
    reference.Draw(dc, TPoint(40, 60));
    const auto expected = Pixels(dc, kWidth, kHeight);

    const char* cut[] = {"ab{r3", "ab{r",  "ab{x0", "ab{y",  "ab{l1", "ab{n",  "ab{u2",
                         "ab{-1", "ab{-",  "ab{s",  "ab{&",  "ab{c",  "ab{cl", "ab{clb",
                         "ab{A",  "ab{Ar", "ab{j",  "ab{j3", "ab{m",  "ab{",   "ab{S",
                         "ab{~",  "ab{L",  "ab{.",  "ab{Sr"};
    for (const char* text : cut) {
        SCOPED_TRACE(text);
        Clear();
        std::string withTail(text);
        withTail.push_back('\0');
        withTail += "2b}WWWW{!}";
        TMetaTextEngine engine(withTail);
        EXPECT_EQ(engine.GetBox(dc, TPoint(40, 60)), expectedBox);
        engine.Draw(dc, TPoint(40, 60));
        EXPECT_TRUE(Pixels(dc, kWidth, kHeight) == expected);
    }
}

// Random markup never fails, and its box holds every pixel it draws. Some glyphs of the
// laboratory's fonts reach up to two pixels beyond their cell, which the box (the text extent)
// does not cover.
TEST_F(MetaTextBox, RandomMarkupIsDrawnWithinItsBox) {
    const std::string alphabet =
        "{{{{}}}NSs_^~ELxyrlnumj.!-|>&Acadtbf0123456789 0123456789abXYZ\xE0\xFF";
    std::mt19937 random(1251);
    for (int n = 0; n < 200; ++n) {
        std::string text;
        const int length = 1 + int(random() % 40);
        for (int i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        SCOPED_TRACE(text);
        Clear();
        TMetaTextEngine engine(text);
        const TRect box = engine.GetBox(dc, TPoint(150, 100));
        engine.Draw(dc, TPoint(150, 100));
        const TRect drawn = Changed();
        if (drawn.IsEmpty()) {
            continue;
        }
        EXPECT_TRUE(TRect(box).Inflate(2, 0).Contains(drawn)) << box << " " << drawn;
    }
}

}  // namespace
