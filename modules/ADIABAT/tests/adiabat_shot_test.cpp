// simshot pictures of the adiabatic process: the opening state, a compression under way, a full
// run to its end, and the thermometer used while choosing parameters. The pictures stay in the
// test's binary folder for review.
#include <cstdint>
#include <string>

#include "adiabat_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF, face = 0xC0C0C0, red = 0xFF0000;

using TArea = TShotArea;
// Client rectangles of the resource script.
constexpr TArea gasWindow{22, 20, 152, 220};
constexpr TArea readout{212, 236, 358, 276};
// The diagram's origin in the client area: (181 + 27, 5 + 226 - 20).
constexpr int diagramX = 208, diagramY = 211;
// The piston's face row in the client area for its top edge yp (a light grey row at yp + 5).
int PistonRow(int yp) {
    return gasWindow.top + yp + 5;
}

const std::string run = "click 50 264";
const std::string init = "click 120 264";
// The thermometer's + button: the panel at (392, 0), the thermometer 5 in, the button 21 x 12 in
// the bottom right corner of its tube's 121 pixels.
const std::string thermoUp = "click 440 125";
const std::string rest = "move 300 279";

class AdiabatShot : public module_testing::TKeptShotTest {
  protected:
    AdiabatShot() : TKeptShotTest(ADIABAT_MODULE, ADIABAT_SHOT_DIR, 2) {}
    // Molecules (white) in the gas window above and below a row.
    static int WhiteIn(const TShotPicture& p, int top, int bottom) {
        return p.Count(gasWindow.left, top, gasWindow.right, bottom, white);
    }
};

TEST_F(AdiabatShot, OpensWithTheGasUnderThePistonAtRestAndTheInitialState) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 1600 ph.td.adiabatic \"Адиабатический процесс\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 385 281"), std::string::npos) << r.out;
    // The piston at rest, the gas below it only: up to 100 squares of 4 pixels.
    EXPECT_EQ(p->At(80, PistonRow(25)), face);
    EXPECT_GT(WhiteIn(*p, PistonRow(25) + 8, gasWindow.bottom), 200);
    // Above the piston only the yellow and green arrow, no molecule.
    EXPECT_EQ(WhiteIn(*p, gasWindow.top, PistonRow(25) - 6), 0);
    // The adiabat in red and the marker at (120, -16) of the diagram.
    EXPECT_GT(p->Count(181, 5, 380, 231, red), 150);
    EXPECT_TRUE(p->DarkNear(diagramX + 120 - 2, diagramY - 16, 0));
    EXPECT_TRUE(p->DarkNear(diagramX + 120 + 2, diagramY - 16, 0));
    // The read-out holds its three values.
    EXPECT_GT(
        p->CountDark(readout.left + 4, readout.top + 4, readout.right - 4, readout.bottom - 4),
        100);
}

TEST_F(AdiabatShot, RunCompressesTheGasAndStopTakesTheRunButtonsPlace) {
    TRun r0, r;
    const auto opening = Script("opening_for_run", rest, r0);
    const auto p = Script("compressing", run + "; step 60; " + rest, r);
    ASSERT_TRUE(opening && p) << r.out;
    EXPECT_NE(r.out.find("BCChanged 1609"), std::string::npos) << r.out;
    // The piston 60 pixels down, the molecules all below it.
    EXPECT_EQ(p->At(80, PistonRow(85)), face);
    EXPECT_EQ(WhiteIn(*p, gasWindow.top, PistonRow(85) - 6), 0);
    // The read-out and the run button changed.
    EXPECT_FALSE(opening->SameArea(*p, readout));
    EXPECT_FALSE(opening->SameArea(*p, TArea{21, 252, 85, 276}));
}

TEST_F(AdiabatShot, AFullRunEndsChoosingParametersWithTheGasHidden) {
    TRun r;
    const auto p = Script("run_done", run + "; step 260; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    std::size_t completions = 0;
    for (std::size_t at = r.out.find("complete process"); at != std::string::npos;
         at = r.out.find("complete process", at + 1)) {
        ++completions;
    }
    EXPECT_EQ(completions, 1u) << r.out;
    // The piston back at the top (its white edge aside, nothing white), no gas under it.
    EXPECT_EQ(p->At(80, PistonRow(25)), face);
    EXPECT_EQ(WhiteIn(*p, gasWindow.top, PistonRow(25) - 6), 0);
    EXPECT_EQ(WhiteIn(*p, PistonRow(25) + 8, gasWindow.bottom), 0);
}

TEST_F(AdiabatShot, TheThermometerSetsTheStartingTemperatureWhileChoosing) {
    TRun r;
    const auto p =
        Script("thermometer", init + "; step 2; " + thermoUp + "; wait 600; step 1; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("BCChanged 1615"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("FCChanged 1603 260 1"), std::string::npos) << r.out;
    // The adiabat's start moved up to round(-0.3 x 260 x 8.31 / 40) = -16 still; the marker
    // stays at V = 40.
    EXPECT_TRUE(p->DarkNear(diagramX + 120 - 2, diagramY - 16, 1));
}

}  // namespace
