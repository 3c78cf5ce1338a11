// simshot pictures of the photoelectric simulation: the opening scheme, graph, table and bands
// where the resource geometry puts them; a click on the spectrum strip recolouring the lamp and
// flattening the curve below the red limit; a click on the source symbol moving the marker onto
// the axis. The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <filesystem>
#include <string>

#include "lightquanta_ids.h"
#include "scenekit_optics/spectrum.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t red = 0xFF0000;

// The scheme at (5, 5), the graph at (200, 5) with its origin at (84, 130).
constexpr int sx = 5, sy = 5;
constexpr int ox = 200 + 84, oy = 5 + 130;
constexpr TShotArea gap{sx + 47, sy + 70, sx + 149, sy + 93};
constexpr TShotArea table{240, 160, 340, 208};
constexpr TShotArea aboveAxis{ox - 72, oy - 100, ox + 84, oy - 3};
// The wavelength band at (5, 176), its box 70 wide: the spectrum slider from x = 77, its
// coordinates 17 .. 100 for 380 .. 760 nm.
constexpr int stripX = 77, stripY = 176 + 9;

const std::string rest = "move 2 248";

std::uint32_t Rgb(TColor c) {
    return (std::uint32_t(c.Red()) << 16) | (std::uint32_t(c.Green()) << 8) | c.Blue();
}

bool IsGreenish(std::uint32_t c) {
    return ((c >> 8) & 0xFF) > 100 && (c >> 16) < 80 && (c & 0xFF) < 80;
}

int GreenAboveAxis(const TShotPicture& p) {
    int n = 0;
    for (int y = aboveAxis.top; y < aboveAxis.bottom; ++y) {
        for (int x = aboveAxis.left; x < aboveAxis.right; ++x) {
            n += IsGreenish(p.At(x, y));
        }
    }
    return n;
}

class LightquantaShot : public module_testing::TKeptShotTest {
  protected:
    LightquantaShot() : TKeptShotTest(LIGHTQUANTA_MODULE, LIGHTQUANTA_SHOT_DIR, 30) {}
};

TEST_F(LightquantaShot, OpensWithTheSchemeTheCurveTheTableAndTheBands) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 200 ph.at.lightquanta \"Фотоэффект\""), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 390 250"), std::string::npos) << r.out;
    // The lamp and two rays in the colour of 540 nm.
    EXPECT_EQ(p->At(sx + 73, sy + 20), green);
    EXPECT_GT(p->Count(sx + 60, sy + 10, sx + 130, sy + 70, green), 80);
    // The white gap between the plates, with electrons after 30 steps.
    EXPECT_GT(p->Count(gap, white), 2000);
    EXPECT_GT(p->Count(gap, black), 0);
    EXPECT_EQ(p->At(gap.left - 2, sy + 81), black);   // anode
    EXPECT_NE(p->At(gap.right + 1, sy + 81), white);  // cathode
    // The curve rises above the axis, the marker at (36, -40).
    EXPECT_GT(GreenAboveAxis(*p), 150);
    EXPECT_EQ(p->At(ox + 36, oy - 40), red);
    // Three lines of text in the table.
    for (int line : {13, 27, 41}) {
        EXPECT_GT(p->CountDark(table.left + 8, table.top + line - 9, table.right - 4,
                               table.top + line + 2),
                  15)
            << line;
    }
}

TEST_F(LightquantaShot, TheRedEndOfTheStripDarkensTheLampAndFlattensTheCurve) {
    TRun r;
    const auto p = Script("red_limit",
                          "click " + std::to_string(stripX + 100) + " " + std::to_string(stripY) +
                              "; step 3; " + rest,
                          r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("ICChanged 205 760 1"), std::string::npos) << r.out;
    EXPECT_EQ(p->At(sx + 73, sy + 20), Rgb(TSpectrum::ColorFromWave(760)));
    EXPECT_EQ(GreenAboveAxis(*p), 0);
    // The marker on the axis at U = 1.5 V.
    EXPECT_EQ(p->At(ox + 36, oy), red);
}

TEST_F(LightquantaShot, TheSourceSymbolPutsTheMarkerOnTheAxis) {
    TRun r;
    const auto p = Script(
        "reversed",
        "click " + std::to_string(sx + 122) + " " + std::to_string(sy + 152) + "; step 3; " + rest,
        r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("PCChanged 216"), std::string::npos) << r.out;
    EXPECT_EQ(p->At(ox - 36, oy), red);
    EXPECT_NE(p->At(ox + 36, oy - 40), red);
    // The long plate of the source at the right.
    EXPECT_EQ(p->At(sx + 125, sy + 146), black);
    EXPECT_EQ(p->At(sx + 120, sy + 146), white);
}

}  // namespace
