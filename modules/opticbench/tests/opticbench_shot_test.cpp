// simshot pictures of the two-lens bench: the opening scheme, a lens dragged and a power
// changed, with the images' marks measured from the picture against the thin-lens law; the
// read-out following.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "opticbench_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t cyan = 0x00FFFF;
constexpr std::uint32_t green = 0x00FF00;
constexpr std::uint32_t magenta = 0xFF00FF;
constexpr std::uint32_t red = 0xFF0000;

// The area at (7, 7), 386 x 200: the object at (20, 100) of it.
constexpr int ox = 27, oy = 107;
constexpr TShotArea area{7, 7, 393, 207};
constexpr TShotArea readout{5, 288, 395, 330};
const std::string rest = "move 2 333";

// The final image of the thin-lens law for both lenses, mm from the object.
double FinalImage(double x1, double x2, double p1, double p2) {
    const double b1 = 1 / (p1 / 1000 - 1 / x1);
    const double a2 = x2 - (x1 + b1);
    return x2 + 1 / (p2 / 1000 - 1 / a2);
}
double FirstImage(double x1, double p1) {
    return x1 + 1 / (p1 / 1000 - 1 / x1);
}

// The x of the middle of the 5-pixel centre of a mark of the colour on the axis; -1 if none.
int MarkX(const TShotPicture& p, std::uint32_t colour) {
    for (int x = area.left; x < area.right; ++x) {
        if (p.Count(x - 2, oy - 2, x + 3, oy + 3, colour) == 25) {
            return x - ox;
        }
    }
    return -1;
}

class OpticbenchShot : public module_testing::TKeptShotTest {
  protected:
    OpticbenchShot() : TKeptShotTest(OPTICBENCH_MODULE, OPTICBENCH_SHOT_DIR, 2) {}
};

TEST_F(OpticbenchShot, OpensWithTheImagesWhereTheLawPutsThem) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 4950 ph.op.lens.two \"Система из двух линз\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 400 335"), std::string::npos) << r.out;
    // The lenses: 161 rows of cyan at 70 and 150 mm, and black beside.
    for (const int x : {70, 150}) {
        EXPECT_EQ(p->Count(ox + x, oy - 80, ox + x + 1, oy + 81, cyan), 161) << x;
        EXPECT_EQ(p->At(ox + x, oy - 81) == cyan, false);
    }
    EXPECT_EQ(p->At(ox + 10, oy - 10), black);
    EXPECT_EQ(MarkX(*p, red), 0);
    EXPECT_EQ(MarkX(*p, green), int(std::floor(FirstImage(70, 20) + 0.5)));
    EXPECT_EQ(MarkX(*p, magenta), int(std::floor(FinalImage(70, 150, 20, 20) + 0.5)));
    // The focal crosses of lens 1 at 20 and 120 mm.
    EXPECT_TRUE(p->Near(ox + 120 - 2, oy - 2, cyan, 0));
    EXPECT_TRUE(p->Near(ox + 20 + 2, oy + 2, cyan, 0));
    // The read-out's two rows of text.
    EXPECT_GT(p->CountDark(readout.left + 4, readout.top + 6, readout.right - 4, readout.top + 20),
              100);
    EXPECT_GT(
        p->CountDark(readout.left + 4, readout.top + 22, readout.right - 4, readout.bottom - 4),
        100);
}

TEST_F(OpticbenchShot, DraggingLens1MovesTheImagesAsTheLawDoes) {
    TRun r0, r;
    const auto opening = Script("before_drag", rest, r0);
    // Lens 1 held 40 px below the axis and moved 30 mm to the right.
    const auto p =
        Script("lens1_dragged", "down 97 147; move 110 147; move 127 147; up 127 147; " + rest, r);
    ASSERT_TRUE(opening.has_value() && p.has_value()) << r.out;
    EXPECT_NE(r.out.find("PCChanged 4962 100 0 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("PCChanged 4962 100 0 1"), std::string::npos) << r.out;
    EXPECT_EQ(p->Count(ox + 100, oy - 80, ox + 101, oy + 81, cyan), 161);
    EXPECT_EQ(p->Count(ox + 70, oy - 70, ox + 71, oy - 60, cyan), 0);
    EXPECT_EQ(MarkX(*p, green), int(std::floor(FirstImage(100, 20) + 0.5)));
    EXPECT_EQ(MarkX(*p, magenta), int(std::floor(FinalImage(100, 150, 20, 20) + 0.5)));
    // The band of lens 1 and the read-out follow.
    EXPECT_FALSE(opening->SameArea(*p, 203, 214, 395, 246));
    EXPECT_FALSE(opening->SameArea(*p, readout));
}

TEST_F(OpticbenchShot, ThePowerBandOfLens2MovesTheFinalImage) {
    TRun r;
    // The increment arrow of the power band of lens 2, twice: 22 dioptres.
    const auto p =
        Script("power2_22", "click 190 277; wait 600; click 190 277; wait 600; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 4956 22 1"), std::string::npos) << r.out;
    EXPECT_EQ(MarkX(*p, green), 245);
    EXPECT_EQ(MarkX(*p, magenta), int(std::floor(FinalImage(70, 150, 20, 22) + 0.5)));
}

// A lens dragged away (not so far that it pushes the other) and back leaves no trail.
TEST_F(OpticbenchShot, ALensDraggedAwayAndBackLeavesThePictureAsItWas) {
    TRun r0, r;
    const auto opening = Script("before_round_trip", rest, r0);
    const auto p = Script(
        "round_trip", "down 97 147; move 120 147; move 60 147; move 97 147; up 97 147; " + rest, r);
    ASSERT_TRUE(opening.has_value() && p.has_value()) << r.out;
    EXPECT_TRUE(opening->SameArea(*p, area));
    EXPECT_TRUE(opening->SameArea(*p, readout));
}

}  // namespace
