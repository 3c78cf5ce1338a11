// simshot pictures of the gas test module, proving scenekit_thermo by what it draws: the gas
// moving in its black vessel, the pressure arrow and the energy chart following the band, and
// the thermometer's mercury following its buttons. The pictures stay beside the test.
#include <cstdint>
#include <filesystem>
#include <string>

#include "simshot/picture.h"
#include "thermosims_ids.h"

namespace {

constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, yellow = 0xFFFF00, green = 0x00FF00;
constexpr std::uint32_t red = 0xFF0000, blue = 0x0000FF, lightGrey = 0xC0C0C0;

using TArea = TShotArea;
// Client rectangles of the resource script.
constexpr TArea gasWindow{5, 5, 135, 185};
constexpr TArea arrowWindow{145, 5, 245, 135};
// The arrow's tip in the client area.
constexpr int tipX = 145 + 50, tipY = 5 + 120;
// The thermometer's mercury column (tube x 39) and the bulb's row, client coordinates; the
// column's top is 91 - 3 x (T - 50) / 10 of the tube.
constexpr int mercuryX = 325 + 39;
int MercuryY(int kelvin) {
    return 5 + 91 - 3 * (kelvin - 50) / 10;
}
// The chart's origin: the panel's object area at (0, 210) (its caption above), the graph 5
// pixels in, its origin 110 right of and 16 below the graph's corner.
constexpr int chartX = 0 + 5 + 110, chartY = 210 + 5 + 16;

// The band's increment arrow and the thermometer's + button (21 x 12 in the bottom right
// corner of the tube's 121 pixels).
const std::string bandUp = "click 309 175";
const std::string thermoUp = "click 370 120";

class ThermoSimsShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Script(const std::string& name, int steps,
                                       const std::string& script, TRun& r) {
        auto p = Shoot(THERMOSIMS_MODULE,
                       "--steps " + std::to_string(steps) + " --script '" + script + "'", r);
        std::error_code ignored;
        std::filesystem::copy_file(dir / ("shot" + std::to_string(shots) + ".png"),
                                   std::filesystem::path(THERMOSIMS_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
    // The arrow's top: the highest row of its yellow or green above the tip.
    static int ArrowTop(const TShotPicture& p) {
        for (int y = arrowWindow.top; y < tipY; ++y) {
            for (int x = tipX - 3; x <= tipX + 3; ++x) {
                if (p.At(x, y) == yellow || p.At(x, y) == green) {
                    return y;
                }
            }
        }
        return -1;
    }
};

TEST_F(ThermoSimsShot, OpensWithTheGasTheArrowTheThermometerAndZeroBars) {
    TRun r;
    const auto p = Script("opening", 3, "move 1 195", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 7500 ph.test.thermo"), std::string::npos) << r.out;
    // A black vessel with its 60 molecules (some may share a pixel).
    const int molecules = p->Count(gasWindow, white);
    EXPECT_GE(molecules, 50);
    EXPECT_LE(molecules, 60);
    EXPECT_GT(p->Count(gasWindow, black), 130 * 180 - 100);
    // The arrow of length 20 stands on its tip.
    EXPECT_EQ(p->At(tipX, tipY), green);
    EXPECT_EQ(ArrowTop(*p), tipY - 20);
    // The thermometer at 250 K.
    EXPECT_EQ(p->At(mercuryX, MercuryY(250)), lightGrey);
    EXPECT_EQ(p->At(mercuryX, MercuryY(250) - 1), white);
    // Three bars of one pixel at the axis.
    for (const int y : {9, 26, 43}) {
        EXPECT_TRUE(p->DarkNear(chartX, chartY + y, 0)) << y;
        EXPECT_EQ(p->At(chartX + 1, chartY + y), white) << y;
    }
}

TEST_F(ThermoSimsShot, TheGasMovesFromStepToStep) {
    TRun r1, r2;
    const auto a = Script("gas_a", 3, "move 1 195", r1);
    const auto b = Script("gas_b", 4, "move 1 195", r2);
    ASSERT_TRUE(a && b) << r1.out << r2.out;
    EXPECT_FALSE(a->SameArea(*b, gasWindow));
    EXPECT_TRUE(a->SameArea(*b, arrowWindow));
}

TEST_F(ThermoSimsShot, TheBandLengthensTheArrowAndFeedsTheChart) {
    TRun r;
    const auto p = Script("band_up", 2, bandUp + "; wait 600; step 1; move 1 195", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 7505 25 1"), std::string::npos) << r.out;
    EXPECT_EQ(ArrowTop(*p), tipY - 25);
    // dQ = 25, A = 12, dU = 13: red to x = 24, blue to 11, grey to 12.
    EXPECT_EQ(p->At(chartX + 24, chartY + 9), red);
    EXPECT_NE(p->At(chartX + 26, chartY + 9), red);
    EXPECT_EQ(p->At(chartX + 11, chartY + 26), blue);
    EXPECT_NE(p->At(chartX + 13, chartY + 26), blue);
    EXPECT_EQ(p->At(chartX + 12, chartY + 43), 0x808080u);
    EXPECT_NE(p->At(chartX + 14, chartY + 43), 0x808080u);
}

TEST_F(ThermoSimsShot, TheThermometersButtonRaisesTheMercuryByOneStep) {
    TRun r;
    const auto p = Script("thermo_up", 2, thermoUp + "; wait 600; step 1; move 1 195", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 7508 260 1"), std::string::npos) << r.out;
    EXPECT_EQ(p->At(mercuryX, MercuryY(260)), lightGrey);
    EXPECT_EQ(p->At(mercuryX, MercuryY(260) - 1), white);
}

}  // namespace
