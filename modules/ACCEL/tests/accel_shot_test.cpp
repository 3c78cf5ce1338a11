// simshot pictures of the constant-acceleration simulation: the opening, a run measured from
// the picture (the person's centre and the curves' heads where the formulas put them), a turning
// run whose path rises above its coordinate, and the choice mode with the arrow tips dragged.
// The pictures stay in the test's binary folder for review.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "simshot/picture.h"

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t shirt = 0x00FF00;
constexpr std::uint32_t cyan = 0x00FFFF;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t blue = 0x0000FF;
constexpr std::uint32_t green = 0x008000;  // the path's green of the default colours

// Client rectangles of the resource script.
constexpr TShotArea scene{7, 7, 393, 127};
constexpr TShotArea graph1{7, 136, 195, 296};
constexpr TShotArea graph2{204, 136, 393, 296};
constexpr TShotArea output{202, 303, 395, 343};
// Buttons: run and stop share a place, the choice button beside them.
const std::string runButton = "click 234 360";
const std::string initButton = "click 303 360";
const std::string rest = "move 398 2";

// The mean column of the person's shirt in the scene (client coordinates), -1 without one.
double ShirtColumn(const TShotPicture& p) {
    long sum = 0;
    int n = 0;
    for (int y = scene.top; y < scene.bottom; ++y) {
        for (int x = scene.left; x < scene.right; ++x) {
            if (p.At(x, y) == shirt) {
                sum += x;
                ++n;
            }
        }
    }
    return n ? double(sum) / n : -1;
}

// A pixel of the colour within radius of the graph's point (graph coordinates).
bool NearIn(const TShotPicture& p, const TShotArea& graph, int x, int y, std::uint32_t colour,
            int radius = 1) {
    return p.Near(graph.left + x, graph.top + y, colour, radius);
}

class AccelShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Script(const std::string& name, int steps,
                                       const std::string& script, TRun& r) {
        auto p = Shoot(ACCEL_MODULE,
                       "--steps " + std::to_string(steps) + " --script '" + script + "'", r);
        const auto shot = dir / ("shot" + std::to_string(shots) + ".png");
        std::error_code ignored;
        std::filesystem::copy_file(shot, std::filesystem::path(ACCEL_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
};

TEST_F(AccelShot, OpensWithThePersonAtTheCentreOfTheBlackStrip) {
    TRun r;
    const auto p = Script("opening", 0, rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 3400 ph.mh.acceleration \"Движение с постоянным "
                         "ускорением\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 377"), std::string::npos) << r.out;
    EXPECT_GT(p->Count(scene, black), 30000);
    // The person's centre on x = 0: column 193 of the scene.
    EXPECT_NEAR(ShirtColumn(*p), scene.left + 193, 3);
    // The arrows start above the centre: cyan v = 0.5 (10 pixels) on y = 5, red a = 0.02
    // (20 pixels) on y = 15.
    EXPECT_EQ(p->At(scene.left + 193 + 5, scene.top + 5), cyan);
    EXPECT_NE(p->At(scene.left + 193 - 3, scene.top + 5), cyan);
    EXPECT_EQ(p->At(scene.left + 193 + 15, scene.top + 15), red);
    // The rows above the person hold nothing but the arrows and their labels.
    EXPECT_EQ(p->Count(scene.left, scene.top + 5, scene.left + 150, scene.top + 25, shirt), 0);
    // The read-out's four values.
    EXPECT_GT(p->CountDark(output.left + 4, output.top + 4, output.left + 90, output.bottom - 4),
              60);
    EXPECT_GT(p->CountDark(output.left + 94, output.top + 4, output.right - 4, output.bottom - 4),
              60);
}

// x(50) = 0.5 * 50 + 0.01 * 50^2 = 50 m, s = x, v(50) = 1.5 m/s.
TEST_F(AccelShot, AfterFiftyStepsThePersonAndTheCurvesStandWhereTheFormulasPutThem) {
    TRun r;
    const auto p = Script("run50", 50, rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NEAR(ShirtColumn(*p), scene.left + 193 + 50, 3);
    // Graph 1: the head at t = 50 (column 65), x = 50 m (row 80 - 10); at t = 45 the curve
    // passes x = 42.75 m (row trunc(80 - 43 * 0.2) = 71). Magenta lies over the green.
    EXPECT_TRUE(NearIn(*p, graph1, 65 - 3, 70, magenta, 2));
    EXPECT_TRUE(NearIn(*p, graph1, 60, 71, magenta));
    EXPECT_FALSE(NearIn(*p, graph1, 75, 68, magenta, 3));
    // Graph 2: v = 1.5 m/s at column 65 (row 80 - 30), v = 1.4 at column 60 (row 52).
    EXPECT_TRUE(NearIn(*p, graph2, 65 - 3, 51, blue, 2));
    EXPECT_TRUE(NearIn(*p, graph2, 60, 52, blue));
    EXPECT_FALSE(NearIn(*p, graph2, 75, 48, blue, 3));
}

// v0 = 0.5, a = -0.1 (the acceleration tip dragged to its left end): the person turns at t = 5
// at x* = 1.25 m and walks back; at t = 25 (column 40), x = -18.75 m (row trunc(80 + 3.8) = 83)
// while s = 21.25 m (row trunc(80 - 4.2) = 75).
TEST_F(AccelShot, ATurningRunDrawsThePathAboveTheCoordinate) {
    TRun r;
    const std::string drag = "down 220 22; move 150 22; move 90 22; up 90 22; step 1";
    const auto p = Script(
        "turn", 0, initButton + "; step 1; " + drag + "; " + runButton + "; step 31; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("PCChanged 3435 93 15 1"), std::string::npos) << r.out;
    EXPECT_TRUE(NearIn(*p, graph1, 40, 75, green)) << "the path";
    EXPECT_FALSE(NearIn(*p, graph1, 40, 75, magenta, 2));
    EXPECT_TRUE(NearIn(*p, graph1, 40, 83, magenta)) << "the coordinate";
    // Before the turn the two curves were one: magenta over the green.
    EXPECT_EQ(p->At(graph1.left + 18, graph1.top + 79), magenta);
    // The person faces back: its mirrored frame walks at x = -30 m, column 163 of the scene.
    EXPECT_NEAR(ShirtColumn(*p), scene.left + 193 - 30, 3);
    // The velocity arrow points back from the person's centre: v = -2.5 m/s, 50 pixels.
    EXPECT_EQ(p->At(scene.left + 163 - 30, scene.top + 5), cyan);
}

// The choice mode: the tips at the handles' places; dragging the velocity tip moves the band,
// the person's arrow and the v0 marker on graph 2.
TEST_F(AccelShot, TheChoiceModeSetsVelocityByTheArrowTip) {
    TRun r;
    const std::string drag = "down 210 12; move 190 12; move 180 12; up 180 12; step 1";
    const auto p = Script("choice", 5, initButton + "; step 1; " + drag + "; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    // 193 - 20 pixels: v0 = -1 m/s; the person faces back.
    EXPECT_NE(r.out.find("PCChanged 3434 173 5 1"), std::string::npos) << r.out;
    EXPECT_NEAR(ShirtColumn(*p), scene.left + 193, 3);
    EXPECT_EQ(p->At(scene.left + 193 - 15, scene.top + 5), cyan);
    EXPECT_NE(p->At(scene.left + 193 + 5, scene.top + 5), cyan);
    // The curves are wiped; the v0 marker stands at (15, 100) of graph 2.
    EXPECT_EQ(p->Count(graph1.left + 20, graph1.top + 25, graph1.right, graph1.bottom, magenta), 0);
    EXPECT_EQ(p->Count(graph2, blue), 0);
    // The v0 band's box shows the value.
    EXPECT_GT(p->CountDark(7, 306, 105, 332), 40);
    EXPECT_TRUE(p->DarkNear(graph2.left + 15 - 2, graph2.top + 100, 0));
    EXPECT_TRUE(p->DarkNear(graph2.left + 15 + 2, graph2.top + 100, 0));
}

}  // namespace
