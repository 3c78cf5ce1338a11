// simshot pictures of the carts simulation: the opening scene, runs measured against the
// collision step, the coupled pair, and each control: a velocity band, a mass band, a dragged
// velocity handle, the kind selector and the reset. Positions follow from the resource script:
// the scene at (5, 5), its origin 80 below its top, so the cart bodies start at y = 85 and a
// cart with left edge x covers 5 + x ... 83 + x. The pictures stay in the test's binary folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "cart_collision.h"
#include "scenekit/draw_helpers.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t gray = 0x808080;
constexpr std::uint32_t blue = 0x0000FF, darkBlue = 0x000080;
constexpr std::uint32_t red = 0xFF0000, darkRed = 0x800000;

constexpr int sceneX = 5, cartTop = 85;
constexpr int bodyRow = cartTop + 6;  // a row through both bodies, below the loads
constexpr int arrowY = cartTop - 6;
constexpr TShotArea scene{7, 7, 393, 123};
constexpr TCartsTrack track{2.0, 309.0, 79.0};

const std::string run = "click 62 222";
const std::string reset = "click 131 222";
const std::string inelastic = "click 292 224";
const std::string rest = "move 5 243";

bool IsBlue(std::uint32_t c) {
    return c == blue || c == darkBlue;
}
bool IsRed(std::uint32_t c) {
    return c == red || c == darkRed;
}

class CartsShot : public TShotTest {
  protected:
    std::optional<TShotPicture> Script(const std::string& name, const std::string& script,
                                       TRun& r) {
        auto p = Shoot(CARTS_MODULE, "--steps 2 --script '" + script + "; " + rest + "'", r);
        std::error_code ignored;
        std::filesystem::copy_file(dir / ("shot" + std::to_string(shots) + ".png"),
                                   std::filesystem::path(CARTS_SHOT_DIR) / (name + ".png"),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        return p;
    }
    // The left edge of cart 1 (its first blue pixel on the body row) and the right edge of
    // cart 2, in scene pixels; -1 when there is none.
    static int Cart1Left(const TShotPicture& p) {
        for (int x = scene.left; x < scene.right; ++x) {
            if (IsBlue(p.At(x, bodyRow))) {
                return x - sceneX;
            }
        }
        return -1;
    }
    static int Cart2Left(const TShotPicture& p) {
        for (int x = scene.left; x < scene.right; ++x) {
            if (IsRed(p.At(x, bodyRow))) {
                return x - sceneX;
            }
        }
        return -1;
    }
    // White columns on the body row between the carts.
    static int Gap(const TShotPicture& p) {
        int n = 0;
        const int l1 = Cart1Left(p), l2 = Cart2Left(p);
        for (int x = sceneX + l1 + 1; x < sceneX + l2; ++x) {
            n += p.At(x, bodyRow) == white;
        }
        return n;
    }
    // The positions after n running steps from the start.
    static TCartsMotion After(int n, int elastic) {
        TCartsMotion s{30, 1, 3, 300, -1, 4, 0};
        for (int i = 0; i < n; ++i) {
            s = CartsStep(s, elastic, track);
        }
        return s;
    }
};

TEST_F(CartsShot, OpensWithTheCartsTheirArrowsAndTheTrack) {
    TRun r;
    const auto p = Script("opening", "step 1", r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 2050 ph.mc.carts \"Упругие и неупругие соударения\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 245"), std::string::npos) << r.out;
    EXPECT_GT(p->Count(scene, white), 30000);
    EXPECT_EQ(Cart1Left(*p), 30);
    EXPECT_EQ(Cart2Left(*p), 300);
    // The bodies are 79 wide, the wheels on their bottom rows, white between them.
    EXPECT_TRUE(IsBlue(p->At(sceneX + 30 + 78, bodyRow)));
    EXPECT_EQ(p->At(sceneX + 30 + 79, bodyRow), white);
    EXPECT_EQ(p->At(sceneX + 30 + 16, cartTop + 18), black);
    EXPECT_EQ(p->At(sceneX + 30 + 39, cartTop + 18), white);
    // The loads, outlined: 3 kg is 29 pixels wide and 15 high, 4 kg 33 and 17, one pixel of
    // each in the cart's top row.
    auto load = [&](int x, int e) {
        EXPECT_EQ(p->Count(x + 39 - e, cartTop - 10, x + 40 + e, cartTop - 9, gray), 2 * e - 1);
        EXPECT_EQ(p->At(x + 39, cartTop - e), black);
        EXPECT_EQ(p->At(x + 39, cartTop - e - 1), white);
    };
    load(sceneX + 30, 14);
    load(sceneX + 300, 16);
    // The arrows: 1 m/s to the right of cart 1's middle, 1 m/s to the left of cart 2's.
    EXPECT_EQ(p->At(sceneX + 30 + 39 + 25, arrowY), black);
    EXPECT_EQ(p->At(sceneX + 30 + 39 - 20, arrowY), white);
    EXPECT_EQ(p->At(sceneX + 300 + 39 - 25, arrowY), black);
    EXPECT_EQ(p->At(sceneX + 300 + 39 + 20, arrowY), white);
    // The track below the carts.
    EXPECT_EQ(p->At(200, cartTop + 26), gray);
}

// The carts stand where the collision step puts them: apart before step 96, touching with one
// pixel of overlap in it, apart again after; later cart 1 turns at the left wall.
TEST_F(CartsShot, ARunFollowsTheCollisionStep) {
    struct TCase {
        int steps;
        int gap;  // white columns between the carts
    };
    for (const TCase c : {TCase{95, 1}, TCase{96, 0}, TCase{97, 1}, TCase{150, -1}, TCase{193, -1},
                          TCase{260, -1}}) {
        SCOPED_TRACE(c.steps);
        TRun r;
        const auto p =
            Script("run" + std::to_string(c.steps), run + "; step " + std::to_string(c.steps), r);
        ASSERT_TRUE(p.has_value()) << r.out;
        const TCartsMotion s = After(c.steps, 1);
        EXPECT_EQ(Cart1Left(*p), Round(s.x1));
        EXPECT_EQ(Cart2Left(*p), Round(s.x2));
        if (c.gap >= 0) {
            EXPECT_EQ(Gap(*p), c.gap);
        }
        // No arrows while the carts move: nothing right of cart 1's load.
        const int tip = sceneX + Round(s.x1) + 39;
        EXPECT_EQ(p->Count(tip + 17, arrowY - 1, tip + 30, arrowY + 2, black), 0);
    }
    // Cart 1 reached the wall and comes back.
    const TCartsMotion atWall = After(193, 1);
    EXPECT_GT(atWall.v1, 0);
    EXPECT_LT(After(192, 1).v1, 0);
    EXPECT_EQ(Round(atWall.x1), 2);
}

TEST_F(CartsShot, InelasticCartsCoupleWithoutAGap) {
    for (int steps : {96, 140, 400}) {
        SCOPED_TRACE(steps);
        TRun r;
        const auto p =
            Script("coupled" + std::to_string(steps),
                   inelastic + "; step 1; " + run + "; step " + std::to_string(steps), r);
        ASSERT_TRUE(p.has_value()) << r.out;
        EXPECT_NE(r.out.find("ICChanged 2057 1 1"), std::string::npos) << r.out;
        const TCartsMotion s = After(steps, 0);
        EXPECT_EQ(s.coupled, 1);
        EXPECT_EQ(Cart1Left(*p), Round(s.x1));
        EXPECT_EQ(Cart2Left(*p), Round(s.x1) + 79);
        EXPECT_EQ(Gap(*p), 0);
    }
}

TEST_F(CartsShot, TheBandsAndTheHandleChangeTheArrowAndTheLoad) {
    TRun r0, r1, r2, r3;
    const auto opening = Script("opening_for_controls", "step 1", r0);
    // The increment of the v1 band five times: 1.5 m/s, an arrow 45 pixels long.
    std::string faster;
    for (int i = 0; i < 5; ++i) {
        faster += "click 189 155; wait 600; ";
    }
    const auto v15 = Script("v1_faster", faster + "step 1", r1);
    // The increment of the m1 band once: 4 kg, the load box 33 wide and 16 high.
    const auto m4 = Script("m1_heavier", "click 189 192; wait 600; step 1", r2);
    // The handle of cart 1 dragged 15 pixels to the left: 0.5 m/s.
    const auto dragged =
        Script("handle_dragged", "down 104 79; move 96 79; move 89 79; up 89 79; step 1", r3);
    ASSERT_TRUE(opening && v15 && m4 && dragged) << r1.out << r2.out << r3.out;
    EXPECT_NE(r1.out.find("FCChanged 2064 1.5 1"), std::string::npos) << r1.out;
    EXPECT_EQ(v15->At(sceneX + 30 + 39 + 40, arrowY), black);
    EXPECT_EQ(opening->At(sceneX + 30 + 39 + 40, arrowY), white);
    EXPECT_NE(r2.out.find("FCChanged 2068 4 1"), std::string::npos) << r2.out;
    EXPECT_EQ(
        m4->Count(sceneX + 30 + 39 - 16, cartTop - 10, sceneX + 30 + 40 + 16, cartTop - 9, gray),
        31);
    EXPECT_EQ(m4->At(sceneX + 30 + 39, cartTop - 16), black);
    EXPECT_NE(r3.out.find("PCChanged 2073"), std::string::npos) << r3.out;
    EXPECT_EQ(dragged->At(sceneX + 30 + 39 + 10, arrowY), black);
    EXPECT_EQ(dragged->At(sceneX + 30 + 39 + 25, arrowY), white);
    // Nothing else of the scene changed.
    EXPECT_TRUE(opening->SameArea(*dragged, sceneX + 200, 7, 393, 123));
}

TEST_F(CartsShot, TheResetBringsBackTheOpeningScene) {
    TRun r0, r1;
    const auto opening = Script("opening_for_reset", "step 1", r0);
    const auto back = Script("reset", run + "; step 150; " + reset + "; step 2", r1);
    ASSERT_TRUE(opening && back) << r1.out;
    EXPECT_TRUE(opening->SameArea(*back, scene));
    EXPECT_EQ(Cart1Left(*back), 30);
}

}  // namespace
