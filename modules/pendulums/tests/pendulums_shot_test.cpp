// simshot pictures of the two oscillation simulations: the opening pictures, a run, the velocity
// switch and a band. Positions follow from the resource script: the pendulum's picture at (7, 7)
// of the client area, the spring's at (5, 5), the graph at (7, 208) with its origin at (23, 89).
// The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <filesystem>
#include <string>

#include "pendulums_ids.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t red = 0xFF0000;

// The default bob's centre (140, 131) and its mirror half a period on, 101 - 39 = 62, in the
// client area.
constexpr int bobX = 147, bobY = 138, mirrorX = 69;
// The default weight (145, 92, 186, 115) of the spring's picture.
constexpr TShotArea weight{151, 98, 190, 119};
constexpr TShotArea graphArea{9, 210, 391, 371};

const std::string pendulumRun = "click 244 128";
const std::string springRun = "click 37 189";
const std::string velocitySwitch = "click 220 191";
const std::string rest = "move 5 375";

class PendulumsShot : public TShotTest {
  protected:
    // The picture after the script, kept as NAME.png beside the test.
    std::optional<TShotPicture> Script(const std::string& name, int sim, const std::string& script,
                                       TRun& r) {
        auto p = Shoot(PENDULUMS_MODULE,
                       "--sim " + std::to_string(sim) + " --steps 2 --script '" + script + "'", r);
        const auto shot = dir / ("shot" + std::to_string(shots) + ".png");
        std::error_code ignored;
        std::filesystem::copy_file(shot,
                                   std::filesystem::path(PENDULUMS_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
};

TEST_F(PendulumsShot, ThePendulumOpensAtTwentyDegreesWithItsCurve) {
    TRun r;
    const auto p = Script("pendulum_opening", 0, rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 3787 ph.mh.oscillations.pendulum \"Свободные колебания "
                         "(маятник)\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("simulation 1: 3788 ph.mh.oscillations.spring \"Свободные колебания "
                         "(груз на пружине)\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 380"), std::string::npos) << r.out;
    // The blue bob of 15 pixels across around its centre, nothing blue at the mirror place.
    EXPECT_EQ(p->At(bobX + 4, bobY), blue);
    EXPECT_GT(p->Count(bobX - 7, bobY - 7, bobX + 8, bobY + 8, blue), 120);
    EXPECT_EQ(p->Count(mirrorX - 7, bobY - 7, mirrorX + 8, bobY + 8, blue), 0);
    // The red weight arrow 40 pixels down from the bob.
    EXPECT_TRUE(p->Near(bobX, bobY + 30, red, 1));
    // The deflection curve starts at 20 degrees, 60 pixels above the time axis at t = 0.
    EXPECT_TRUE(p->Near(7 + 23, 208 + 89 - 60, red, 2));
    EXPECT_GT(p->Count(graphArea, red), 1000);
}

TEST_F(PendulumsShot, ARunSwingsTheBobToTheOtherSideAndMovesTheMarker) {
    TRun r0, r;
    const auto before = Script("pendulum_before", 0, rest, r0);
    // Half a period: 2.2873 / 2 s in steps of 0.05 s.
    const auto p = Script("pendulum_run", 0, pendulumRun + "; step 24; " + rest, r);
    ASSERT_TRUE(before.has_value() && p.has_value()) << r.out;
    EXPECT_NE(r.out.find("BCChanged 3755 0 1"), std::string::npos) << r.out;
    EXPECT_EQ(p->Count(bobX - 5, bobY - 5, bobX + 6, bobY + 6, blue), 0);
    EXPECT_GT(p->Count(mirrorX - 5, bobY - 5, mirrorX + 6, bobY + 6, blue), 100);
    // The curve itself stays; only the read-out, the bars and the marker moved.
    EXPECT_FALSE(before->SameArea(*p, 7, 7, 205, 199));
    EXPECT_FALSE(before->SameArea(*p, graphArea));
}

TEST_F(PendulumsShot, TheSpringOpensAtTwentyCentimetresAndSwingsBack) {
    TRun r, r2;
    const auto p = Script("spring_opening", 1, rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_GT(p->Count(weight, blue), 700);
    // The start mark at x = 165 of the picture, the equilibrium mark at 130.
    EXPECT_TRUE(p->DarkNear(5 + 165, 5 + 135, 0));
    EXPECT_TRUE(p->DarkNear(5 + 130, 5 + 135, 0));
    // Half a period (1.9869 / 2 s) later the weight is at -20 cm: (75, 92, 116, 115).
    const auto q = Script("spring_run", 1, springRun + "; step 21; " + rest, r2);
    ASSERT_TRUE(q.has_value()) << r2.out;
    EXPECT_LT(q->Count(weight, blue), 100);
    EXPECT_GT(q->Count(81, 98, 120, 119, blue), 700);
    // The start mark stays where the run began.
    EXPECT_TRUE(q->DarkNear(5 + 165, 5 + 135, 0));
}

TEST_F(PendulumsShot, TheVelocitySwitchShowsTheGreenCurve) {
    TRun r0, r;
    const auto off = Script("velocity_off", 0, rest, r0);
    const auto on = Script("velocity_on", 0, velocitySwitch + "; step 1; " + rest, r);
    ASSERT_TRUE(off.has_value() && on.has_value()) << r.out;
    EXPECT_NE(r.out.find("BCChanged 3778 1 1"), std::string::npos) << r.out;
    // Green pixels: the curve and its axis caption.
    auto greens = [](const TShotPicture& p) {
        int n = 0;
        for (int y = graphArea.top; y < graphArea.bottom; ++y) {
            for (int x = graphArea.left; x < graphArea.right; ++x) {
                const std::uint32_t c = p.At(x, y);
                n += ((c >> 8) & 0xFF) >= 100 && (c >> 16) < 64 && (c & 0xFF) < 64;
            }
        }
        return n;
    };
    // Only the caption's v, before.
    EXPECT_LT(greens(*off), 200);
    EXPECT_GT(greens(*on), greens(*off) + 500);
}

TEST_F(PendulumsShot, TheLengthBandShortensThePendulum) {
    TRun r;
    // Ten clicks on the length band's decrement: 130 to 120 cm.
    std::string down;
    for (int i = 0; i < 10; ++i) {
        down += "click 309 104; wait 300; ";
    }
    const auto p = Script("pendulum_shorter", 0, down + "step 1; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 3764 120 1"), std::string::npos) << r.out;
    // 120 cm at 20 degrees: (Round(sin 20 * 104) + 101, Round(cos 20 * 104) + 25) = (137, 123).
    EXPECT_EQ(p->At(7 + 137 + 4, 7 + 123), blue);
    EXPECT_EQ(p->Count(bobX - 2, bobY + 4, bobX + 3, bobY + 8, blue), 0);
}

}  // namespace
