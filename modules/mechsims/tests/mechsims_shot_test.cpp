// simshot pictures of the recorder's test module: the record band along the bottom as it opens
// and while it records, driven by a click on its forward button.
#include <cstdint>
#include <string>

#include "mechsims_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xFF0000;
// The band: y 160 to 176 of the client area; its buttons 14 x 12 from y 162.
constexpr int bandTop = 160;
constexpr int buttonTop = bandTop + 2;
// The forward button at x 17: its triangle's point column, and a pixel only its stop square
// inks.
constexpr int forwardX = 17;
constexpr TShotArea scene{5, 5, 295, 115};

class MechSimsShot : public module_testing::TKeptShotTest {
  protected:
    MechSimsShot() : TKeptShotTest(MECHSIMS_MODULE, MECHSIMS_SHOT_DIR, 2) {}
};

TEST_F(MechSimsShot, TheForwardButtonRecordsAndTurnsIntoAStopButton) {
    TRun r0, r1;
    const auto opening = Script("opening", "move 200 60", r0);
    ASSERT_TRUE(opening.has_value()) << r0.out;
    EXPECT_NE(r0.out.find("size 300 176"), std::string::npos) << r0.out;
    // The forward triangle: its widest row reaches 4 pixels right of its tip column.
    EXPECT_EQ(opening->At(forwardX + 5, buttonTop + 2), black);
    EXPECT_EQ(opening->At(forwardX + 8, buttonTop + 5), black);
    EXPECT_NE(opening->At(forwardX + 8, buttonTop + 3), black);
    const int ballAtStart = opening->Count(8, 50, 30, 70, red);
    EXPECT_GT(ballAtStart, 60);

    const auto recording = Script("recording", "click 24 168; step 30; move 200 60", r1);
    ASSERT_TRUE(recording.has_value()) << r1.out;
    // The stop square stands where the triangle was, and the ball has rolled on.
    EXPECT_EQ(recording->At(forwardX + 8, buttonTop + 3), black);
    EXPECT_EQ(recording->At(forwardX + 4, buttonTop + 3), black);
    EXPECT_LT(recording->Count(8, 50, 30, 70, red), ballAtStart / 2);
    EXPECT_GT(recording->Count(scene, red), 60);
    EXPECT_FALSE(opening->SameArea(*recording, 200, bandTop, 300, bandTop + 16));
}

}  // namespace
