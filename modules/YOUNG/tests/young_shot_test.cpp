// simshot pictures of Young's double-slit experiment: the opening scheme and graph where the
// resource geometry puts them; the fringe period measured down one column of the strip against
// lambda L / d at the graph's 40 pixels a millimetre; the bands recolouring the light and moving
// the slits; the spacing mark of the widest fringes inside the window; a change and its undoing
// giving the opening picture again. The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <string>
#include <vector>

#include "module_testing/kept_shot_test.h"
#include "scenekit_optics/spectrum.h"
#include "simshot/picture.h"
#include "young_ids.h"

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t grey = 0x808080;
constexpr std::uint32_t white = 0xFFFFFF;

// Client rectangles of the resource script.
constexpr TShotArea schemeArea{7, 7, 231, 287};
constexpr TShotArea graphArea{240, 7, 383, 287};
constexpr TShotArea valuesArea{203, 294, 385, 363};
// Scheme and graph are 280 high: the centre line is row 140 of each.
constexpr int centreRow = 140;
// The wavelength band at (5, 294), its box 80 wide: the spectrum slider from x = 87, 111 wide,
// its coordinates 17 .. 93 for 380 .. 760 nm, 5 nm a pixel.
const std::string wave380 = "click 104 303";
const std::string wave760 = "click 180 303";
const std::string wave450 = "click 118 303";
// The slit band's slider row at the bottom of (5, 331, 198, 363): a click gives it the focus,
// Home and End its ends (1.0 and 3.0 mm), Page Up ten steps (1.0 mm).
const std::string slits1 = "click 140 357; key Home";
const std::string slits3 = "click 140 357; key End";
const std::string rest = "step 2; move 2 2";

constexpr double pixelsPerMm = 40;
constexpr double screenDistance = 4;  // m

std::uint32_t Rgb(TColor c) {
    return (std::uint32_t(c.Red()) << 16) | (std::uint32_t(c.Green()) << 8) | c.Blue();
}

// A point of the scheme or the graph in their own window coordinates.
std::uint32_t SchemeAt(const TShotPicture& p, int x, int y) {
    return p.At(schemeArea.left + x, schemeArea.top + y);
}
std::uint32_t GraphAt(const TShotPicture& p, int x, int y) {
    return p.At(graphArea.left + x, graphArea.top + y);
}

int Brightness(std::uint32_t c) {
    return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
}

// The rows of the maxima and minima of the strip's brightness down column x of the graph (rows
// 20 .. 259), a run of equal rows counted at its middle.
std::vector<double> Extremes(const TShotPicture& p, int x) {
    struct TRun {
        int value, first, last;
    };
    std::vector<TRun> runs;
    for (int y = 20; y < 260; ++y) {
        const int b = Brightness(GraphAt(p, x, y));
        if (!runs.empty() && runs.back().value == b) {
            runs.back().last = y;
        } else {
            runs.push_back({b, y, y});
        }
    }
    std::vector<double> rows;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) {
        const bool max = runs[i].value > runs[i - 1].value && runs[i].value > runs[i + 1].value;
        const bool min = runs[i].value < runs[i - 1].value && runs[i].value < runs[i + 1].value;
        if (max || min) {
            rows.push_back((runs[i].first + runs[i].last) / 2.0);
        }
    }
    return rows;
}

class YoungShot : public module_testing::TKeptShotTest {
  protected:
    YoungShot() : TKeptShotTest(YOUNG_MODULE, YOUNG_SHOT_DIR, 2) {}
};

TEST_F(YoungShot, OpensWithTheSchemeTheFringesAndTheReadOut) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 3950 ph.op.young \"Интерференционный опыт Юнга\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 390 368"), std::string::npos) << r.out;
    const std::uint32_t blue = Rgb(TSpectrum::ColorFromWave(450));

    // Eight arrows of incident light at rows 280 i / 9.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(SchemeAt(*p, 8, i * 280 / 9), blue) << i;
    }
    // The entrance slit about row 140; the double slit at 120 and 160 (20 pixels a millimetre);
    // the observation screen from x = 214.
    EXPECT_EQ(SchemeAt(*p, 23, 100), grey);
    EXPECT_NE(SchemeAt(*p, 23, centreRow), grey);
    EXPECT_EQ(SchemeAt(*p, 71, 100), grey);
    EXPECT_EQ(SchemeAt(*p, 71, centreRow), grey);
    EXPECT_NE(SchemeAt(*p, 71, 120), grey);
    EXPECT_NE(SchemeAt(*p, 71, 160), grey);
    EXPECT_EQ(SchemeAt(*p, 215, 50), grey);
    EXPECT_EQ(SchemeAt(*p, 213, 50), black);
    // Wavefronts in the light's colour between the screens, the marks in white.
    EXPECT_GT(p->Count(schemeArea.left + 80, schemeArea.top + 20, schemeArea.left + 200,
                       schemeArea.top + 260, blue),
              300);
    EXPECT_EQ(SchemeAt(*p, 65, 110), white);   // the arrow onto the upper slit
    EXPECT_EQ(SchemeAt(*p, 150, 270), white);  // L under the screens

    // The strip and the profile: full colour on the centre line, rows 20 .. 259 only.
    for (int x = 10; x < 40; ++x) {
        EXPECT_EQ(GraphAt(*p, x, centreRow), blue) << x;
        EXPECT_EQ(GraphAt(*p, x, 19), black) << x;
        EXPECT_EQ(GraphAt(*p, x, 260), black) << x;
    }
    // The profile beside the intensity axis, which lies on the centre line: 30 cos^2 (pi / 36)
    // = 29.77 pixels long one row below it.
    EXPECT_EQ(GraphAt(*p, 75, centreRow + 1), blue);
    EXPECT_EQ(GraphAt(*p, 104, centreRow + 1), blue);
    EXPECT_NE(GraphAt(*p, 105, centreRow + 1), blue);
    EXPECT_EQ(GraphAt(*p, 100, centreRow), white);
    // Half a period (18 rows) off the centre the strip is black and the profile one pixel.
    EXPECT_EQ(GraphAt(*p, 20, centreRow - 18), black);
    EXPECT_EQ(GraphAt(*p, 75, centreRow - 18), blue);
    EXPECT_NE(GraphAt(*p, 77, centreRow - 18), blue);
    // The spacing mark's dashes at the centre and one period (36 pixels) above it.
    for (int x = 109; x < 119; ++x) {
        EXPECT_EQ(GraphAt(*p, x, centreRow), white) << x;
        EXPECT_EQ(GraphAt(*p, x, centreRow - 36), white) << x;
    }
    // Text in the read-out.
    EXPECT_GT(p->CountDark(valuesArea.left + 10, valuesArea.top + 5, valuesArea.right - 10,
                           valuesArea.bottom - 5),
              150);
}

TEST_F(YoungShot, TheStripsPeriodOverTheScaleIsTheFringeSpacing) {
    struct TCase {
        const char* name;
        std::string script;
        int nm;
        double mm;
    };
    const TCase cases[] = {
        {"fringes_450_2", rest, 450, 2.0},
        {"fringes_760_1", slits1 + "; " + wave760 + "; " + rest, 760, 1.0},
        {"fringes_380_3", slits3 + "; " + wave380 + "; " + rest, 380, 3.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRun r;
        const auto p = Script(c.name, c.script, r);
        ASSERT_TRUE(p.has_value()) << r.out;
        const std::vector<double> rows = Extremes(*p, 25);
        // Maxima and zeros alternate half a period apart.
        ASSERT_GE(rows.size(), 3u) << r.out;
        const double period = 2 * (rows.back() - rows.front()) / double(rows.size() - 1);
        const double spacing = c.nm * 1e-6 * screenDistance * 1e3 / c.mm;
        EXPECT_NEAR(period / pixelsPerMm, spacing, 0.03) << period;
        // The centre line is a maximum in the spectrum colour of the light.
        EXPECT_EQ(GraphAt(*p, 25, centreRow), Rgb(TSpectrum::ColorFromWave(c.nm)));
    }
}

TEST_F(YoungShot, TheWidestFringesKeepTheirSpacingMarkInsideTheWindow) {
    TRun r0, r;
    const auto opening = Script("mark_opening", rest, r0);
    const auto p = Script("mark_760_1", slits1 + "; " + wave760 + "; " + rest, r);
    ASSERT_TRUE(opening.has_value() && p.has_value()) << r.out;
    ASSERT_NE(r.out.find("ICChanged 3954 760 1"), std::string::npos) << r.out;
    ASSERT_NE(r.out.find("FCChanged 3956 1 1"), std::string::npos) << r.out;
    // One period is 121.6 pixels: the upper dash at row 18, its arrow from the window's top.
    for (int x = 109; x < 119; ++x) {
        EXPECT_EQ(GraphAt(*p, x, 18), white) << x;
    }
    for (int y = 0; y < 18; ++y) {
        EXPECT_EQ(GraphAt(*p, 114, y), white) << y;
    }
    // Its label "Δl" is whole: as many white pixels right of the dash as at the opening, where
    // it stands well inside.
    const auto labelInk = [](const TShotPicture& q, int top, int bottom) {
        return q.Count(graphArea.left + 120, graphArea.top + top, graphArea.right,
                       graphArea.top + bottom, white);
    };
    const int whole = labelInk(*opening, 70, 104);
    EXPECT_GT(whole, 10);
    EXPECT_EQ(labelInk(*p, 0, 18), whole);
}

TEST_F(YoungShot, TheWavelengthRecoloursTheLightAndTheSlitBandMovesTheSlits) {
    TRun r;
    const auto p = Script("red_close_slits", wave760 + "; " + slits1 + "; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    const std::uint32_t red = Rgb(TSpectrum::ColorFromWave(760));
    EXPECT_EQ(red, 0x660000u);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(SchemeAt(*p, 8, i * 280 / 9), red) << i;
    }
    EXPECT_GT(p->Count(schemeArea.left + 80, schemeArea.top + 20, schemeArea.left + 200,
                       schemeArea.top + 260, red),
              200);
    // d = 1 mm: the slits at 130 and 150, the grey between them only 16 pixels.
    EXPECT_EQ(SchemeAt(*p, 71, 120), grey);
    EXPECT_NE(SchemeAt(*p, 71, 130), grey);
    EXPECT_EQ(SchemeAt(*p, 71, centreRow), grey);
    EXPECT_NE(SchemeAt(*p, 71, 150), grey);
    EXPECT_EQ(SchemeAt(*p, 71, 160), grey);
    // Screens and marks keep their colours.
    EXPECT_EQ(SchemeAt(*p, 23, 100), grey);
    EXPECT_EQ(SchemeAt(*p, 150, 270), white);
    EXPECT_EQ(GraphAt(*p, 25, centreRow), red);
}

TEST_F(YoungShot, AChangeUndoneGivesTheOpeningPictureAgain) {
    TRun r0, r;
    const auto opening = Script("undo_opening", rest, r0);
    const auto back = Script(
        "undo_back",
        wave760 + "; " + slits1 + "; step 2; " + wave450 + "; " + slits1 + "; key pgup; " + rest,
        r);
    ASSERT_TRUE(opening.has_value() && back.has_value()) << r.out;
    ASSERT_NE(r.out.find("ICChanged 3954 450 1"), std::string::npos) << r.out;
    ASSERT_NE(r.out.find("FCChanged 3956 2 1"), std::string::npos) << r.out;
    EXPECT_TRUE(opening->SameArea(*back, schemeArea));
    EXPECT_TRUE(opening->SameArea(*back, graphArea));
    EXPECT_TRUE(opening->SameArea(*back, valuesArea));
}

}  // namespace
