// simshot pictures of both wave simulations: the opening pictures, a run, the radio sets, a
// band and the hints, checked at places that follow from the resource geometry. The pictures
// stay in the test's binary folder for review.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ripples_ids.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t lightGrey = 0xC0C0C0;
constexpr std::uint32_t grey = 0x808080;
constexpr std::uint32_t red = 0xFF0000;

// Mechanical waves: the two pictures (client rectangles), their middle rows, the controls.
constexpr TShotArea upper{5, 17, 395, 98};
constexpr TShotArea lower{5, 115, 395, 196};
constexpr int upperMid = 17 + 40, lowerMid = 115 + 40;
const std::string run1 = "click 362 218";
const std::string init1 = "click 362 247";
const std::string gas1 = "click 176 243";
const std::string water1 = "click 176 263";
const std::string amplitudeDown = "click 93 231; wait 600";

// Wave speeds: the wave window, the graph window and the graphs' origin in the client area.
constexpr TShotArea waves{5, 9, 395, 90};
constexpr TShotArea graph{190, 100, 395, 295};
constexpr int originX = 190 + 25, originY = 100 + 177;
constexpr int wavesMid = 9 + 40;
const std::string run2 = "click 53 279";
const std::string rope2 = "click 40 198";
const std::string gas2 = "click 40 240";
const std::string rest = "move 395 5";

// The distinct rows of a colour in a column, a measure of how far a wave spreads.
int RowsOfColour(const TShotPicture& p, const TShotArea& a, int x, std::uint32_t colour) {
    return p.Count(x, a.top, x + 1, a.bottom, colour);
}

class RipplesShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Script(int sim, const std::string& name, const std::string& script,
                                       TRun& r) {
        auto p = Shoot(RIPPLES_MODULE,
                       "--sim " + std::to_string(sim) + " --steps 2 --script '" + script + "'", r);
        const auto shot = dir / ("shot" + std::to_string(shots) + ".png");
        std::error_code ignored;
        std::filesystem::copy_file(shot, std::filesystem::path(RIPPLES_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
};

TEST_F(RipplesShot, TheMechanicalWavesOpenWithTheRopeAtRest) {
    TRun r;
    const auto p = Script(0, "waves_opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 1210 ph.wv.ripples.1 \"Механические волны\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("simulation 1: 1300 ph.wv.ripples.2 \"Продольные и поперечные волны\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 280"), std::string::npos) << r.out;
    // A straight rope in both pictures from the hand (x 5 + 40) to the right end.
    for (const auto& [a, mid] : {std::pair{upper, upperMid}, std::pair{lower, lowerMid}}) {
        EXPECT_GT(p->Count(a, white), 25000);
        for (const int x : {60, 200, 390}) {
            EXPECT_TRUE(p->Near(x, mid, magenta, 1)) << x;
            EXPECT_EQ(RowsOfColour(*p, a, x, magenta), RowsOfColour(*p, a, 200, magenta)) << x;
        }
        // The hand left of the rope's start.
        EXPECT_GT(p->CountDark(5 + 8, a.top + 20, 5 + 40, a.bottom - 3), 20);
    }
    // The captions above the pictures.
    EXPECT_GT(p->CountDark(5, 5, 100, 17), 40);
    EXPECT_GT(p->CountDark(5, 103, 120, 115), 40);
    // The rope's item chosen.
    EXPECT_TRUE(p->DarkNear(172, 222, 1));
    EXPECT_FALSE(p->DarkNear(172, 243, 0));
}

TEST_F(RipplesShot, ARunMovesBothPicturesAndChoiceStopsThem) {
    TRun r1, r2;
    const auto running = Script(0, "waves_running", run1 + "; step 30; " + rest, r1);
    ASSERT_TRUE(running.has_value()) << r1.out;
    EXPECT_NE(r1.out.find("BCChanged 1225 0 1"), std::string::npos) << r1.out;
    // The harmonic wave covers 32 rows of the lower picture, the pulse as many of the upper.
    int spread = 0;
    for (int y = lower.top; y < lower.bottom; ++y) {
        spread += running->Count(45, y, 390, y + 1, magenta) > 0;
    }
    EXPECT_GE(spread, 30);
    // The speed arrow's label over the pulse.
    EXPECT_GT(running->CountDark(upper.left + 40, upper.top + 3, upper.right - 3, upper.top + 30),
              20);

    const auto stopped =
        Script(0, "waves_stopped", run1 + "; step 30; " + init1 + "; step 3; " + rest, r2);
    ASSERT_TRUE(stopped.has_value()) << r2.out;
    EXPECT_NE(r2.out.find("BCChanged 1226 0 1"), std::string::npos) << r2.out;
}

TEST_F(RipplesShot, TheRadioSetShowsTheGasAndTheWater) {
    TRun r1, r2;
    const auto gas = Script(0, "waves_gas", gas1 + "; step 2; " + rest, r1);
    ASSERT_TRUE(gas.has_value()) << r1.out;
    EXPECT_NE(r1.out.find("ICChanged 1220 1 1"), std::string::npos) << r1.out;
    for (const TShotArea& a : {upper, lower}) {
        EXPECT_GT(gas->Count(a, green), 12000);
        EXPECT_EQ(gas->Count(a, magenta), 0);
    }
    const auto water = Script(0, "waves_water", water1 + "; step 2; " + rest, r2);
    ASSERT_TRUE(water.has_value()) << r2.out;
    EXPECT_NE(r2.out.find("ICChanged 1220 2 1"), std::string::npos) << r2.out;
    for (const TShotArea& a : {upper, lower}) {
        EXPECT_GT(water->Count(a, blue), 6000);
        EXPECT_EQ(water->Count(a, green), 0);
    }
    // Water only below its rest level.
    EXPECT_EQ(water->Count(130, lower.top + 3, 390, lowerMid - 1, blue), 0);
}

TEST_F(RipplesShot, TheAmplitudeBandAndTheHints) {
    TRun r;
    const auto p = Script(0, "waves_amplitude",
                          amplitudeDown + "; step 1; move 200 60; step 2; move 200 160; step 2", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 1217 0.35 1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hint: Импульс в тросе"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("hint: Гармонические колебания троса"), std::string::npos) << r.out;
}

TEST_F(RipplesShot, TheWaveSpeedsOpenWithTheSolidAndItsGraph) {
    TRun r;
    const auto p = Script(1, "speeds_opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("size 400 300"), std::string::npos) << r.out;
    // The light grey bar at rest, the hammer left of it.
    EXPECT_EQ(p->At(200, wavesMid), lightGrey);
    EXPECT_EQ(p->At(380, wavesMid), lightGrey);
    EXPECT_EQ(p->Count(waves, grey) > 0, true);
    // The cross at sqrt 20 km/s, 67 pixels up and right of the origin, on the green line.
    EXPECT_TRUE(p->Near(originX + 67, originY - 67, red, 1));
    EXPECT_GT(p->Count(graph, red), 20);
    EXPECT_GT(p->Count(originX + 100, originY - 110, originX + 160, originY - 95, 0x008000), 20);
    // The solid's item chosen.
    EXPECT_TRUE(p->DarkNear(20, 219, 1));
}

TEST_F(RipplesShot, AWaveSpeedRunAndTheRopesGraph) {
    TRun r1, r2;
    const auto running = Script(1, "speeds_running", run2 + "; step 5; " + rest, r1);
    ASSERT_TRUE(running.has_value()) << r1.out;
    EXPECT_NE(r1.out.find("BCChanged 1315 0 1"), std::string::npos) << r1.out;
    EXPECT_GT(running->Count(waves, grey), 200);

    const auto rope = Script(1, "speeds_rope", rope2 + "; step 2; " + rest, r2);
    ASSERT_TRUE(rope.has_value()) << r2.out;
    EXPECT_NE(r2.out.find("ICChanged 1310 0 1"), std::string::npos) << r2.out;
    EXPECT_TRUE(rope->Near(200, wavesMid, magenta, 1));
    // sqrt 40 m/s: the cross 76 pixels out.
    EXPECT_TRUE(rope->Near(originX + 76, originY - 76, red, 1));
    EXPECT_FALSE(rope->Near(originX + 67, originY - 67, red, 1));
}

TEST_F(RipplesShot, TheGasGraphAndItsPicture) {
    TRun r;
    const auto p = Script(1, "speeds_gas", gas2 + "; step 2; " + run2 + "; step 8; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("ICChanged 1310 2 1"), std::string::npos) << r.out;
    // sqrt 18 m/s: 93 pixels out; the running gas shades its green.
    EXPECT_TRUE(p->Near(originX + 93, originY - 93, red, 1));
    int shades = 0;
    for (int x = 130; x < 390; x += 4) {
        const std::uint32_t c = p->At(x, wavesMid);
        shades += c != green && ((c >> 8) & 0xFF) == 0xFF;
    }
    EXPECT_GT(shades, 10);
}

}  // namespace
