// simshot pictures of the light clock: the explanatory picture it opens with, a run measured
// from the picture (the dials of the frame at rest stand at gamma times the moving clock's own
// reading), the pause and the new choice.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "light_path.h"
#include "lightclock_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

using namespace light_clock;

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t yellow = 0xFFFF00;
constexpr std::uint32_t darkGreen = 0x008000;
constexpr std::uint32_t grey = 0x808080;
// Client pixels of a region pixel: the scene at (7, 7), the clocks' origin 7 further in.
constexpr int offset = 14;
constexpr TShotArea scene{7, 7, 393, 267};
constexpr TShotArea restFrame{8, 8, 106, 266};
constexpr TShotArea movingFrame{108, 8, 392, 266};

const std::string clickRun = "click 37 323";
const std::string clickInit = "click 106 323";
const std::string rest = "move 300 320";

// The dial hand's angle, radians clockwise from twelve o'clock, from the yellow pixels 3 to 9
// pixels from the centre (region pixels); the dotted twelve o'clock line is left out.
double HandAngle(const TShotPicture& p, int cx, int cy) {
    double sx = 0, sy = 0;
    for (int y = -9; y <= 9; ++y) {
        for (int x = -9; x <= 9; ++x) {
            const int r2 = x * x + y * y;
            if (r2 < 9 || r2 > 81 || (x == 0 && y < 0)) {
                continue;
            }
            if (p.At(cx + offset + x, cy + offset + y) == yellow) {
                const double r = std::sqrt(double(r2));
                sx += x / r;
                sy += y / r;
            }
        }
    }
    double a = std::atan2(sx, -sy);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

class LightclockShot : public module_testing::TKeptShotTest {
  protected:
    LightclockShot() : TKeptShotTest(LIGHTCLOCK_MODULE, LIGHTCLOCK_SHOT_DIR, 2) {}
};

TEST_F(LightclockShot, OpensWithTheExplanatoryPictureOfBothFrames) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 4600 ph.str.time \"Относительность времени\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 340"), std::string::npos) << r.out;
    // The dotted border at window x 100.
    EXPECT_GT(p->Count(107, 20, 108, 260, grey), 60);
    // The clock at rest: its two legs at x 40 and 50, its base at 45.
    EXPECT_EQ(p->At(40 + offset, 60 + offset), yellow);
    EXPECT_EQ(p->At(50 + offset, 90 + offset), yellow);
    EXPECT_GT(p->Count(20 + offset, 125 + offset, 70 + offset, 134 + offset, darkGreen), 400);
    // The moving clock at the emission, 97 pixels left of 230 (gamma 1.41), and its slanted
    // legs through their middles.
    const int s = HalfBase(1.41);
    EXPECT_GT(p->Count(230 - s - 24 + offset, 125 + offset, 230 - s + 24 + offset, 134 + offset,
                       darkGreen),
              400);
    EXPECT_TRUE(p->Near(230 - s / 2 + offset, 71 + offset, yellow, 1));
    EXPECT_TRUE(p->Near(230 + s / 2 + offset, 71 + offset, yellow, 1));
    // The dial of the frame at rest under the reception shows gamma times a period: its hand
    // stands at 1.41 x 200 degrees.
    EXPECT_NEAR(HandAngle(*p, 230 + s, 230), std::fmod(1.41 * period, 2 * std::numbers::pi), 0.12);
    EXPECT_NEAR(HandAngle(*p, 65, 165), period, 0.12);
}

TEST_F(LightclockShot, TheLowerDialsRunGammaTimesFasterThanTheMovingClocksOwn) {
    constexpr int steps = 150;
    TRun r;
    const auto p = Script("run", clickRun + "; step " + std::to_string(steps) + "; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    const double gamma = 1.41;
    const int s = HalfBase(gamma);
    const double speed = SpeedFor(s, gamma);
    const double x = (230 - s) + steps * speed;
    const double phi = period * steps * speed / (2 * s);
    const double own = HandAngle(*p, int(x), 165);
    EXPECT_NEAR(own, phi, 0.12);
    for (const int dx : {-s, 0, s}) {
        SCOPED_TRACE(dx);
        const double lower = HandAngle(*p, 230 + dx, 230);
        EXPECT_NEAR(lower, gamma * phi, 0.12);
        EXPECT_NEAR(lower / own, gamma, 0.1);
    }
    // The clock at rest has ticked past three quarters of its period after 150 of its 196.
    EXPECT_NEAR(HandAngle(*p, 45, 165), period * steps / 196.0, 0.12);
    // The moving clock stands at its place; nothing of it is left at the emission.
    EXPECT_GT(
        p->Count(int(x) - 20 + offset, 125 + offset, int(x) + 20 + offset, 134 + offset, darkGreen),
        300);
    EXPECT_EQ(p->Count(230 - s - 24 + offset, 126 + offset, 230 - s - 5 + offset, 134 + offset,
                       darkGreen),
              0);
}

TEST_F(LightclockShot, ThePauseKeepsThePathsAndTheNewChoiceBringsBackThePicture) {
    TRun r0, r1, r2, r3;
    const auto opening = Script("opening_again", rest, r0);
    const auto paused =
        Script("paused", clickRun + "; step 120; click 37 323; step 3; " + rest, r1);
    const auto resumed = Script(
        "resumed",
        clickRun + "; step 120; click 37 323; step 3; " + clickRun + "; step 40; " + rest, r2);
    const auto chosen = Script(
        "chosen", clickRun + "; step 120; click 37 323; step 3; " + clickInit + "; step 2; " + rest,
        r3);
    ASSERT_TRUE(opening && paused && resumed && chosen) << r1.out << r2.out << r3.out;
    // The partly drawn path of the clock at rest stays through the pause and goes on after it.
    const int pausedPath = paused->Count(restFrame, yellow);
    EXPECT_GT(pausedPath, 100);
    EXPECT_GT(resumed->Count(restFrame, yellow), pausedPath);
    // The moving clock's revealed path: the start of its up leg is yellow, its end not yet.
    const int s = HalfBase(1.41);
    EXPECT_TRUE(paused->Near(230 - s + 10 + offset, 110 + offset, yellow, 2));
    EXPECT_FALSE(paused->Near(230 + s - 10 + offset, 110 + offset, yellow, 2));
    // The new choice shows the explanatory picture of the opening again.
    EXPECT_TRUE(chosen->SameArea(*opening, scene));
    EXPECT_FALSE(paused->SameArea(*opening, movingFrame));
}

}  // namespace
