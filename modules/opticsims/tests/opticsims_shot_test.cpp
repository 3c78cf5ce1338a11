// simshot pictures of the optics test module: the lens, the mirror, the rays and the object
// arrow where their geometry puts them; the wavelength band's spectrum strip column by column
// and its thumb; a click and a drag on the strip reported to the host and colouring the ray.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "opticsims_ids.h"
#include "scenekit_optics/spectrum.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t cyan = 0x00FFFF;
constexpr std::uint32_t yellow = 0xFFFF00;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t lightGrey = 0xC0C0C0;

// The scheme's origin in the client area: rectangle (5, 5, ...) plus the origin (20, 75).
constexpr int ox = 25, oy = 80;
// The lens at x = 100: R = 250, h = 40, t = 2, so row 0 spans -8 .. 8.
constexpr int lensX = ox + 100;
// The band at (5, 165), its box 100 wide: the spectrum slider from x = 107, 288 wide and 18
// high; the strip 18 in from either end (252 columns from x = 125), rows 1 .. 16.
constexpr int stripLeft = 125, stripWidth = 252, stripTop = 166, stripBottom = 182;
constexpr TShotArea valueBox{5, 165, 105, 197};
// The thumb's coordinates run 17 .. 270 of the slider for 380 .. 760 nm; its tip stands 6
// pixels above the slider's bottom.
constexpr int sliderLeft = 107, thumbTipY = 165 + 18 - 6;
int ThumbX(int nm) {
    return sliderLeft + 17 + int(std::floor(253.0 * (nm - 380) / 380 + 0.5));
}

std::uint32_t Rgb(TColor c) {
    return (std::uint32_t(c.Red()) << 16) | (std::uint32_t(c.Green()) << 8) | c.Blue();
}

class OpticSimsShot : public module_testing::TKeptShotTest {
  protected:
    OpticSimsShot() : TKeptShotTest(OPTICSIMS_MODULE, OPTICSIMS_SHOT_DIR, 2) {}
};

TEST_F(OpticSimsShot, TheSchemeShowsLensMirrorRaysAndObject) {
    TRun r;
    const auto p = Script("opening", "move 2 205", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 7500 ph.test.optics"), std::string::npos) << r.out;
    // The lens: row 0 from -8 to 8, the rims at +-40 on its centre line.
    EXPECT_EQ(p->At(lensX - 8, oy), cyan);
    EXPECT_EQ(p->At(lensX + 8, oy), cyan);
    EXPECT_EQ(p->At(lensX - 9, oy), black);
    EXPECT_EQ(p->At(lensX + 9, oy), black);
    EXPECT_EQ(p->At(lensX, oy - 40), cyan);
    EXPECT_EQ(p->At(lensX, oy + 40), cyan);
    EXPECT_EQ(p->At(lensX, oy - 41), black);
    EXPECT_EQ(p->At(lensX, oy + 41), black);
    // The mirror: its vertex at x = 300, its rims 6 pixels to the left at +-50 (R = 200).
    EXPECT_TRUE(p->Near(ox + 300, oy, cyan, 1));
    EXPECT_FALSE(p->Near(ox + 300, oy - 48, cyan, 1));
    EXPECT_TRUE(p->Near(ox + 294, oy - 49, cyan, 1));
    EXPECT_TRUE(p->Near(ox + 294, oy + 49, cyan, 1));
    // The incoming ray at height -30 up to the lens, yellow, with its head at x = 50.
    EXPECT_EQ(p->At(ox + 20, oy - 30), yellow);
    EXPECT_TRUE(p->Near(ox + 48, oy - 32, yellow, 1));
    // The ray behind the lens in the colour of 540 nm, heading for the axis at x = 200.
    EXPECT_TRUE(p->Near(ox + 150, oy - 15, green, 1));
    EXPECT_TRUE(p->Near(ox + 190, oy - 3, green, 1));
    // The object arrow, red, on the axis at the origin.
    EXPECT_GT(p->Count(ox - 3, oy - 30, ox + 4, oy, red), 40);
}

TEST_F(OpticSimsShot, TheSpectrumStripShowsEachColumnsWavelengthAndTheThumb) {
    TRun r;
    const auto p = Script("band", "move 2 205", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    for (int d = 0; d < stripWidth; ++d) {
        const std::uint32_t c =
            Rgb(TSpectrum::ColorFromWave(TSpectrum::WaveOfStrip(d, stripWidth)));
        ASSERT_EQ(p->At(stripLeft + d, stripTop + 2), c) << d;
    }
    // The ends and the table's green row, by their own values.
    EXPECT_EQ(p->At(stripLeft, stripTop + 2), 0x800080u);
    EXPECT_EQ(p->At(stripLeft + 106, stripTop + 2), green);
    EXPECT_EQ(p->At(stripLeft + stripWidth - 1, stripTop + 2), 0x660000u);
    // Black beside the strip, inside the slider's frame.
    EXPECT_EQ(p->At(stripLeft - 2, stripTop + 2), black);
    EXPECT_EQ(p->At(stripLeft + stripWidth + 1, stripTop + 2), black);
    // The thumb's white tip on 540 nm and its grey body under it.
    const int x = ThumbX(540);
    EXPECT_EQ(p->At(x, thumbTipY), white);
    EXPECT_EQ(p->At(x, thumbTipY + 3), lightGrey);
    EXPECT_NE(p->At(x - 3, thumbTipY), white);
    // "λ = 540 нм" in the box.
    EXPECT_GT(p->CountDark(valueBox.left + 10, valueBox.top + 8, valueBox.right - 10,
                           valueBox.bottom - 8),
              30);
}

TEST_F(OpticSimsShot, AClickOnTheStripChoosesAWavelengthAndColoursTheRay) {
    TRun r0, r;
    const auto opening = Script("before_click", "move 2 205", r0);
    // Coordinate 200 of the slider: 380 + 380 x 183 / 253, rounded, = 655 nm.
    const auto p =
        Script("red", "click " + std::to_string(sliderLeft + 200) + " 170; move 2 205", r);
    ASSERT_TRUE(opening.has_value() && p.has_value()) << r.out;
    EXPECT_NE(r.out.find("ICChanged 7520 655 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ICChanged 7520 655 1"), std::string::npos) << r.out;
    EXPECT_TRUE(p->Near(ox + 150, oy - 15, red, 1));
    EXPECT_FALSE(p->Near(ox + 150, oy - 15, green, 2));
    EXPECT_EQ(p->At(ThumbX(655), thumbTipY), white);
    EXPECT_FALSE(opening->SameArea(*p, valueBox));
}

TEST_F(OpticSimsShot, DraggingTheThumbReportsWhileMovingAndAtTheRelease) {
    TRun r;
    const int x = ThumbX(540);
    const auto p = Script("dragged",
                          "down " + std::to_string(x) + " 178; move " + std::to_string(x + 20) +
                              " 178; move " + std::to_string(x + 40) + " 178; up " +
                              std::to_string(x + 40) + " 178; move 2 205",
                          r);
    ASSERT_TRUE(p.has_value()) << r.out;
    // Coordinates 144 and 164 of the slider: 380 + 380 x 127 / 253 and 380 + 380 x 147 / 253,
    // rounded.
    EXPECT_NE(r.out.find("ICChanged 7520 571 0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("ICChanged 7520 601 0\nICChanged 7520 601 1\n"), std::string::npos)
        << r.out;
    EXPECT_EQ(p->At(ThumbX(601), thumbTipY), white);
    EXPECT_TRUE(p->Near(ox + 150, oy - 15, Rgb(TSpectrum::ColorFromWave(601)), 1));
}

}  // namespace
