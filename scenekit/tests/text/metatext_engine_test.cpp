// The engine's settings last for one drawing; what a pass leaves in the DC; drawing before the
// shared fonts exist.
#include <gtest/gtest.h>

#include "hostlink/colour.h"
#include "hostlink/text_subsystem.h"
#include "metatext_canvas.h"
#include "scenekit/metatext.h"
#include "scenekit/metatext_palette.h"
#include "win/windows.h"

namespace {

using MetaTextEngine = MetaTextCanvas;

// Turns a shared font into the handle that GetCurrentObject returns, so the two can be compared.
// It dereferences the pointer, so the shared fonts must exist by then.
HGDIOBJ FontHandle(const TFont* font) {
    return HGDIOBJ(*font);
}

TEST_F(MetaTextEngine, SettingsHoldForOneDrawingAndSurviveMeasuring) {
    const TColor brown = metaTextPalette[6].colour;
    const TColor blue = metaTextPalette[1].colour;
    // Measured by an engine without settings, this is the box that the reused engine must come
    // back to after its drawing.
    const TRect textBox = TMetaTextEngine("ab{S}c{4}").GetBox(dc, TPoint(20, 50));
    TMetaTextEngine buttonOnly("ab{S}c{4}");
    buttonOnly.SetMetaTextFontsSet(TMetaTextEngine::fsButton);
    const TRect buttonBox = buttonOnly.GetBox(dc, TPoint(20, 50));
    // If both font sets gave the same box, the later box checks could not tell which set was in
    // use.
    ASSERT_NE(textBox, buttonBox);

    // The uniform colour wins over both the default colour and the {4} in the markup, so brown is
    // expected throughout.
    TMetaTextEngine engine("ab{S}c{4}");
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsButton);
    engine.SetMetaTextUniformColor(brown);
    engine.SetMetaTextDefaultColor(blue);
    // The second pass would return textBox if measuring used up the settings as drawing does.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(engine.GetBox(dc, TPoint(20, 50)), buttonBox);
        EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), FontHandle(TTextSubsystem::btnSymbolFont));
        EXPECT_EQ(dc.GetTextColor(), brown);
    }

    engine.Draw(dc, TPoint(20, 50));
    EXPECT_EQ(Changed(), buttonBox);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), FontHandle(TTextSubsystem::btnSymbolFont));
    EXPECT_EQ(dc.GetTextColor(), brown);

    // Back to the text fonts, markup colours and TColour::frg.
    EXPECT_EQ(engine.GetBox(dc, TPoint(20, 50)), textBox);
    // Without this, Changed() would still include the pixels of the button-font drawing.
    Clear();
    engine.Draw(dc, TPoint(20, 50));
    EXPECT_EQ(Changed(), textBox);
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), FontHandle(TTextSubsystem::snFont));
    // The closing {4} has no text after it, yet it still sets the DC's text colour.
    EXPECT_EQ(dc.GetTextColor(), metaTextPalette[4].colour);

    // The default colour alone starts the text and yields to colour commands.
    TMetaTextEngine withDefault("ab");
    withDefault.SetMetaTextDefaultColor(blue);
    withDefault.Draw(dc, TPoint(20, 50));
    EXPECT_EQ(dc.GetTextColor(), blue);
    withDefault.Draw(dc, TPoint(20, 50));
    EXPECT_EQ(dc.GetTextColor(), TColour::frg);
}

TEST_F(MetaTextEngine, APassLeavesFontColourAndAlignmentAndPutsThePenBack) {
    const TPen own(TColor(9, 9, 9));
    dc.SelectObject(own);
    const HGDIOBJ pen = dc.GetCurrentObject(OBJ_PEN);
    // font is the address of the shared pointer, which is read only when the check is made.
    struct StateCase {
        const char* markup;
        TFont* const* font;
        TColor colour;
        unsigned align;
    };
    // What is left behind is the state at the end of the markup: {Act3} followed by 4 ends
    // centred, top-aligned and in palette colour 4, and an unclosed {_} ends in the index font.
    const StateCase cases[] = {
        {"ab", &TTextSubsystem::nnFont, TColour::frg, TA_BASELINE | TA_UPDATECP},
        {"{Ar}a{S}b{.r03!}", &TTextSubsystem::snFont, TColour::frg,
         TA_RIGHT | TA_BASELINE | TA_UPDATECP},
        {"{Act3}a{sb}b{.r03!4}{&x}{-04}y{>}", &TTextSubsystem::nbFont, metaTextPalette[4].colour,
         TA_CENTER | TA_TOP | TA_UPDATECP},
        {"{_}1{cg}", &TTextSubsystem::niFont, TColour::green, TA_BASELINE | TA_UPDATECP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        TMetaTextEngine engine(c.markup);
        for (int drawing = 0; drawing < 2; ++drawing) {
            // Each pass leaves its own alignment and colour, so both are overwritten first;
            // otherwise the drawing pass could succeed on what measuring left.
            dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
            dc.SetTextColor(TColor(7, 7, 7));
            if (drawing) {
                engine.Draw(dc, TPoint(100, 100));
            } else {
                engine.GetBox(dc, TPoint(100, 100));
            }
            EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), FontHandle(*c.font));
            EXPECT_EQ(dc.GetTextColor(), c.colour);
            EXPECT_EQ(dc.GetTextAlign(), c.align);
            EXPECT_EQ(dc.GetCurrentObject(OBJ_PEN), pen);
        }
    }
}

// Before the first TEnvironment there are no shared fonts: text is written in the DC's font.
class MetaTextWithoutFonts : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order: dc goes before the bitmap selected into it, and the
    // session outlasts them all.
    platform::harness::Session session;
    TScreenDC screen;
    TBitmap bitmap{screen, 200, 100};
    TMemoryDC dc{screen};
};

TEST_F(MetaTextWithoutFonts, TextIsWrittenInTheFontOfTheDc) {
    // Stops the test if the shared fonts already exist, since the fallback would then not be
    // exercised.
    ASSERT_EQ(TTextSubsystem::nnFont, nullptr);
    dc.SelectObject(bitmap);
    const TBrush canvas(TColor(1, 2, 3));
    dc.FillRect(TRect(0, 0, 200, 100), canvas);
    // Opaque white cells make even blank parts of a glyph's cell differ from the canvas colour.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(TColor(255, 255, 255));
    const HGDIOBJ font = dc.GetCurrentObject(OBJ_FONT);

    TMetaTextEngine engine("ab{S}c{_}1{~sb}d{&x}yz{L}e");
    const TRect box = engine.GetBox(dc, TPoint(20, 40));
    engine.Draw(dc, TPoint(20, 40));
    EXPECT_EQ(dc.GetCurrentObject(OBJ_FONT), font);
    ASSERT_FALSE(box.IsEmpty());
    // Starts inside out, so the first differing pixel sets all four edges: a pixel at (20, 30)
    // gives (20, 30, 21, 31).
    TRect drawn(200, 100, 0, 0);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (dc.GetPixel(x, y) != TColor(1, 2, 3)) {
                drawn |= TRect(x, y, x + 1, y + 1);
            }
        }
    }
    EXPECT_EQ(box, drawn);
}

}  // namespace
