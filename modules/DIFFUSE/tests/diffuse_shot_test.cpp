// simshot pictures of the diffusion simulation: the opening with the gas unmixed and the full
// bars, a run, the stop and a new start, the band and the mouse on the partition, and the
// mixing measured from the picture: both colours in both chambers after a few thousand steps,
// each kind a hundred over the chart's two halves, and a narrow tube mixing slower than a wide one.
// The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <filesystem>
#include <string>

#include "diffuse_ids.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, chartGreen = 0x008000;
constexpr std::uint32_t black = 0x000000;

using TArea = TShotArea;
// Client rectangles of the resource script and the vessel's parts in them.
constexpr int gasX = 5, gasY = 5;
constexpr TArea gasWindow{5, 5, 395, 135};
constexpr TArea leftChamber{gasX + 2, gasY + 2, gasX + 148, gasY + 128};
constexpr TArea rightChamber{gasX + 242, gasY + 2, gasX + 388, gasY + 128};
constexpr TArea chartWindow{5, 140, 395, 215};
constexpr TArea timeBox{155, 220, 225, 252};
// The middle row of the bars; the left bar starts at 10, the right one at 210 of the chart.
constexpr int barY = 140 + 52;
constexpr int leftBarX = 5 + 10, rightBarX = 5 + 210;
// The closed tap: x 195 of the vessel, inside the tube.
constexpr int tapX = gasX + 195, tapY = gasY + 65;

const std::string stop = "click 113 239; step 1";
const std::string start = "click 44 239; step 1";
const std::string rest = "move 1 258";

class DiffuseShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Script(const std::string& name, int steps,
                                       const std::string& script, TRun& r) {
        auto p = Shoot(DIFFUSE_MODULE,
                       "--steps " + std::to_string(steps) + " --script '" + script + "'", r);
        std::error_code ignored;
        std::filesystem::copy_file(dir / ("shot" + std::to_string(shots) + ".png"),
                                   std::filesystem::path(DIFFUSE_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
    // The run of a colour along the bars' middle row from x on.
    static int Run(const TShotPicture& p, int x, std::uint32_t colour) {
        int n = 0;
        while (p.At(x + n, barY) == colour) {
            ++n;
        }
        return n;
    }
    // The counts the chart shows: kind 1 on the left, kind 2 on the left, kind 2 on the right
    // and kind 1 on the right. A part of n molecules is n pixels wide with its outline, which
    // it shares with the next part; the inside of the first part of a bar begins one pixel in.
    struct TBars {
        int leftKind1, leftKind2, rightKind2, rightKind1;
    };
    static TBars ReadBars(const TShotPicture& p) {
        TBars b{};
        const int leftRed = Run(p, leftBarX + 1, red);
        b.leftKind1 = leftRed ? leftRed + 2 : 0;
        const int leftGreenAt = leftBarX + (b.leftKind1 ? b.leftKind1 : 0);
        const int leftGreen = Run(p, leftGreenAt, chartGreen);
        b.leftKind2 = leftGreen ? leftGreen + 2 : 0;
        const int rightGreen = Run(p, rightBarX + 1, chartGreen);
        b.rightKind2 = rightGreen ? rightGreen + 2 : 0;
        const int rightRed = Run(p, rightBarX + (b.rightKind2 ? b.rightKind2 : 0), red);
        b.rightKind1 = rightRed ? rightRed + 2 : 0;
        return b;
    }
    // Red (kind 1) molecules' pixels in the right chamber after the script.
    static int RedRight(const TShotPicture& p) { return p.Count(rightChamber, red); }
};

TEST_F(DiffuseShot, OpensRunningWithTheGasesUnmixedAndTheBarsFull) {
    TRun r;
    const auto p = Script("opening", 1, rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 2800 ph.td.diffusion \"Диффузия газов\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 260"), std::string::npos) << r.out;
    // Red only on the left, green only on the right, about 100 squares of 4 pixels each.
    EXPECT_GT(p->Count(leftChamber, red), 250);
    EXPECT_EQ(p->Count(rightChamber, red), 0);
    EXPECT_GT(p->Count(rightChamber, green), 250);
    EXPECT_EQ(p->Count(leftChamber, green), 0);
    EXPECT_GT(p->Count(leftChamber, black), 15000);
    // The tube is open while running.
    EXPECT_EQ(p->Count(tapX - 1, tapY - 10, tapX + 2, tapY + 10, 0xC0C0C0), 0);
    // 100 red on the left, 100 green on the right.
    const TBars b = ReadBars(*p);
    EXPECT_EQ(b.leftKind1, 100);
    EXPECT_EQ(b.leftKind2, 0);
    EXPECT_EQ(b.rightKind2, 100);
    EXPECT_EQ(b.rightKind1, 0);
    // The time read-out shows text; the labels of kind 1 are red, those of kind 2 green, above
    // the bars.
    EXPECT_GT(
        p->CountDark(timeBox.left + 4, timeBox.top + 4, timeBox.right - 4, timeBox.bottom - 4), 20);
    for (const int x : {25, 315}) {
        EXPECT_GT(p->Count(chartWindow.left + x, chartWindow.top + 8, chartWindow.left + x + 60,
                           chartWindow.top + 26, red),
                  10)
            << x;
    }
    for (const int x : {115, 225}) {
        EXPECT_GT(p->Count(chartWindow.left + x, chartWindow.top + 8, chartWindow.left + x + 60,
                           chartWindow.top + 26, chartGreen),
                  10)
            << x;
    }
}

TEST_F(DiffuseShot, TheGasMovesFromStepToStepAndTheTimeCounts) {
    TRun r1, r2, r3;
    const auto a = Script("run_a", 3, rest, r1);
    const auto b = Script("run_b", 4, rest, r2);
    const auto c = Script("run_c", 43, rest, r3);
    ASSERT_TRUE(a && b && c) << r1.out << r2.out << r3.out;
    EXPECT_FALSE(a->SameArea(*b, gasWindow));
    // 3 and 4 steps show 0 s, 43 steps 2 s.
    EXPECT_TRUE(a->SameArea(*b, timeBox));
    EXPECT_FALSE(a->SameArea(*c, timeBox));
}

TEST_F(DiffuseShot, StopHidesTheGasAndEmptiesTheChartStartBringsBothBack) {
    TRun r0, r1, r2;
    const auto opening = Script("opening_for_stop", 1, rest, r0);
    const auto stopped = Script("stopped", 30, stop + "; " + rest, r1);
    ASSERT_TRUE(opening && stopped) << r1.out;
    EXPECT_NE(r1.out.find("BCChanged 2804"), std::string::npos) << r1.out;
    EXPECT_EQ(stopped->Count(gasWindow, red), 0);
    EXPECT_EQ(stopped->Count(gasWindow, green), 0);
    // The tap is closed: the host's face colour in the tube's middle.
    EXPECT_GT(stopped->Count(tapX - 1, tapY - 10, tapX + 2, tapY + 10, 0xC0C0C0), 20);
    // The chart is empty, the time at 0 s as at the opening.
    EXPECT_EQ(stopped->Count(chartWindow, red), 0);
    EXPECT_EQ(stopped->Count(chartWindow, chartGreen), 0);
    EXPECT_TRUE(opening->SameArea(*stopped, timeBox));

    // The tick that applies the start does not step yet; the next ones do.
    const auto restarted = Script("restarted", 30, stop + "; " + start + "; step 2; " + rest, r2);
    ASSERT_TRUE(restarted) << r2.out;
    EXPECT_GT(restarted->Count(leftChamber, red), 250);
    EXPECT_EQ(restarted->Count(rightChamber, red), 0);
    const TBars b = ReadBars(*restarted);
    EXPECT_EQ(b.leftKind1, 100);
    EXPECT_EQ(b.rightKind2, 100);
}

TEST_F(DiffuseShot, TheMouseOnThePartitionAndTheBandSetTheTube) {
    TRun r1, r2;
    // A click in the partition's middle: the narrowest tube, 10 wide, y 60 to 70 of the vessel.
    const auto narrow = Script("narrow_tube", 2, stop + "; click 200 70; step 1; " + rest, r1);
    ASSERT_TRUE(narrow) << r1.out;
    EXPECT_NE(r1.out.find("PCChanged 2814 195 65 1"), std::string::npos) << r1.out;
    const int tubeX = gasX + 170;
    EXPECT_EQ(narrow->At(tubeX, gasY + 61), black);
    EXPECT_EQ(narrow->At(tubeX, gasY + 67), black);
    EXPECT_NE(narrow->At(tubeX, gasY + 59), black);
    EXPECT_NE(narrow->At(tubeX, gasY + 70), black);
    // The band's increment arrow: 30 to 32, the tube one pixel higher and lower.
    const auto wider =
        Script("wider_tube", 2, stop + "; click 377 245; wait 600; step 1; " + rest, r2);
    ASSERT_TRUE(wider) << r2.out;
    EXPECT_NE(r2.out.find("FCChanged 2808 32 1"), std::string::npos) << r2.out;
    EXPECT_EQ(wider->At(tubeX, gasY + 50), black);
    EXPECT_EQ(wider->At(tubeX, gasY + 78), black);
    EXPECT_NE(wider->At(tubeX, gasY + 48), black);
}

TEST_F(DiffuseShot, TheGasesMixAndANarrowTubeMixesSlower) {
    TRun r0, r1, r2;
    const auto wide =
        Script("mixed_wide", 2, stop + "; click 200 5; " + start + "; step 3000; " + rest, r0);
    const auto usual = Script("mixed_usual", 3000, rest, r1);
    const auto narrow =
        Script("mixed_narrow", 2, stop + "; click 200 70; " + start + "; step 3000; " + rest, r2);
    ASSERT_TRUE(wide && usual && narrow) << r0.out << r1.out << r2.out;
    for (const auto* p : {&*wide, &*usual}) {
        EXPECT_GT(p->Count(rightChamber, red), 40);
        EXPECT_GT(p->Count(leftChamber, green), 40);
    }
    for (const auto* p : {&*wide, &*usual, &*narrow}) {
        const TBars b = ReadBars(*p);
        EXPECT_EQ(b.leftKind1 + b.rightKind1, 100);
        EXPECT_EQ(b.leftKind2 + b.rightKind2, 100);
    }
    // Molecules of kind 1 that left: a wide tube lets through many more than a narrow one.
    const int wideLeft = ReadBars(*wide).rightKind1;
    const int usualLeft = ReadBars(*usual).rightKind1;
    const int narrowLeft = ReadBars(*narrow).rightKind1;
    EXPECT_GT(wideLeft, 25);
    EXPECT_GT(wideLeft, narrowLeft + 10);
    EXPECT_GT(usualLeft, narrowLeft);
    EXPECT_LT(RedRight(*narrow), RedRight(*wide));
}

}  // namespace
