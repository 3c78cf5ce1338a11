// simshot pictures of the point-charge simulation: the opening state with two charges, one
// charge, the line switches, the charge and distance bands, and the probe's read-outs while it
// is dragged. The pictures stay in the test's binary folder for review.
#include <cstdint>
#include <filesystem>
#include <string>

#include "chargemap_ids.h"
#include "module_testing/kept_shot_test.h"
#include "simshot/picture.h"

namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t face = 0xC0C0C0;
constexpr std::uint32_t forceGreen = 0x008000;
constexpr std::uint32_t equiGrey = 0x808080;
constexpr std::uint32_t plusRed = 0xFF0000;
constexpr std::uint32_t minusBlue = 0x0000FF;

using TArea = TShotArea;
// Client rectangles of the resource script.
constexpr TArea view{5, 5, 387, 255};
constexpr TArea distanceBand{5, 334, 145, 366};
constexpr TArea charge2Band{5, 297, 145, 329};
constexpr TArea charge1Band{5, 260, 145, 292};
constexpr TArea fieldBox{150, 260, 257, 292};
constexpr TArea potentialBox{150, 297, 257, 329};
// The field view without the charges, their labels and the distance marker.
constexpr TArea upperHalf{8, 8, 384, 110};
// The charges' centres in the client area: (93, 125) and (289, 125) of the view, and the single
// charge in the middle.
constexpr int chargeY = 130;
constexpr int charge1X = 98, charge2X = 294, singleX = 196;
// The distance marker's line, 30 pixels below the charges.
constexpr TArea marker{110, chargeY + 28, 280, chargeY + 33};

const std::string oneCharge = "click 275 334";
const std::string twoCharges = "click 275 353";
const std::string forceSwitch = "click 269 270";
const std::string equiSwitch = "click 269 293";
const std::string rest = "move 5 368";

int Near(const TShotPicture& p, int x, int y, std::uint32_t colour, int radius = 5) {
    return p.Count(x - radius, y - radius, x + radius + 1, y + radius + 1, colour);
}

class ChargeMapShot : public module_testing::TKeptShotTest {
  protected:
    ChargeMapShot() : TKeptShotTest(CHARGEMAP_MODULE, CHARGEMAP_SHOT_DIR, 2) {}
};

TEST_F(ChargeMapShot, OpensWithTwoChargesTheirLinesAndTheControls) {
    TRun r;
    const auto p = Script("opening", rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("simulation 0: 1600 ph.el.chargemap.charges \"Электрическое поле "
                         "точечных зарядов\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("size 392 371"), std::string::npos) << r.out;

    // The white field with force lines and equipotentials all over it.
    EXPECT_GT(p->Count(view, white), 60000);
    EXPECT_GT(p->Count(upperHalf, forceGreen), 800);
    EXPECT_GT(p->Count(upperHalf, equiGrey), 100);
    // q1 = +3 with a red plus, q2 = -3 with a blue minus, nothing in the middle.
    EXPECT_GT(Near(*p, charge1X, chargeY, plusRed, 4), 8);
    EXPECT_EQ(Near(*p, charge1X, chargeY, minusBlue, 4), 0);
    EXPECT_GT(Near(*p, charge2X, chargeY, minusBlue, 4), 8);
    EXPECT_EQ(Near(*p, charge2X, chargeY, plusRed, 4), 0);
    // The zero equipotential: straight up the middle, x = 190 of the view.
    EXPECT_EQ(p->At(195, chargeY - 40), equiGrey);
    EXPECT_EQ(p->At(195, chargeY - 100), equiGrey);
    // The labels right of the charges and the marker "d" between them.
    EXPECT_GT(p->CountDark(charge1X + 7, chargeY - 5, charge1X + 25, chargeY + 8), 10);
    EXPECT_GT(p->CountDark(marker.left, marker.top, marker.right, marker.bottom), 150);
    EXPECT_GT(p->CountDark(singleX - 6, chargeY + 14, singleX + 6, chargeY + 28), 5);
    // All three bands, the read-outs at zero, both boxes checked, "two charges" chosen.
    for (const TArea& band : {charge1Band, charge2Band, distanceBand}) {
        EXPECT_GT(p->Count(band, white), 1000);
    }
    EXPECT_GT(
        p->CountDark(fieldBox.left + 7, fieldBox.top + 6, fieldBox.right - 4, fieldBox.bottom - 6),
        60);
    EXPECT_TRUE(p->DarkNear(269, 270, 1));
    EXPECT_TRUE(p->DarkNear(269, 293, 1));
    EXPECT_TRUE(p->DarkNear(272, 353, 1));
    EXPECT_FALSE(p->DarkNear(272, 334, 0));
}

TEST_F(ChargeMapShot, OneChargeHidesTheSecondChargeItsBandsAndTheMarker) {
    TRun r;
    const auto p = Script("one_charge", oneCharge + "; step 1; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    EXPECT_NE(r.out.find("ICChanged 1640 0 1"), std::string::npos) << r.out;
    // The bands d and q2 are gone, q1 stays.
    EXPECT_GT(p->Count(distanceBand, face), 4000);
    EXPECT_GT(p->Count(charge2Band, face), 4000);
    EXPECT_GT(p->Count(charge1Band, white), 1000);
    // One positive charge in the middle, none at the two places, no marker.
    EXPECT_GT(Near(*p, singleX, chargeY, plusRed, 4), 8);
    EXPECT_EQ(Near(*p, charge1X, chargeY, plusRed, 6), 0);
    EXPECT_EQ(Near(*p, charge2X, chargeY, minusBlue, 6), 0);
    EXPECT_EQ(p->CountDark(marker.left, marker.top, marker.right, marker.bottom), 0);
    // The lines stay on: straight radial force lines and circles.
    EXPECT_GT(p->Count(upperHalf, forceGreen), 400);
    EXPECT_GT(p->Count(view, equiGrey), 300);

    // Back to two charges: the first picture again.
    TRun r0, r2;
    const auto opening = Script("opening_again", rest, r0);
    const auto back =
        Script("two_again", oneCharge + "; step 1; " + twoCharges + "; step 1; " + rest, r2);
    ASSERT_TRUE(opening.has_value() && back.has_value()) << r2.out;
    EXPECT_TRUE(opening->SameArea(*back, view));
}

TEST_F(ChargeMapShot, ALoneChargeOfZeroHasNoSignAndNoLines) {
    // One charge, then the q1 band's decrement arrow three times: 3 to 0.
    std::string down = oneCharge + "; step 1; ";
    for (int i = 0; i < 3; ++i) {
        down += "click 89 285; wait 600; ";
    }
    TRun r;
    const auto p = Script("zero_charge", down + "step 1; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    ASSERT_NE(r.out.find("FCChanged 1616 0 1"), std::string::npos) << r.out;
    EXPECT_EQ(Near(*p, singleX, chargeY, plusRed, 6), 0);
    EXPECT_EQ(Near(*p, singleX, chargeY, minusBlue, 6), 0);
    EXPECT_EQ(p->Count(view, forceGreen), 0);
    EXPECT_EQ(p->Count(upperHalf, equiGrey), 0);
    // The ball itself stays.
    EXPECT_GT(Near(*p, singleX, chargeY, equiGrey, 5), 10);
}

TEST_F(ChargeMapShot, TheCheckBoxesSwitchExactlyTheirLines) {
    TRun r1, r2, r3;
    const auto noForce = Script("no_force_lines", forceSwitch + "; step 1; " + rest, r1);
    ASSERT_TRUE(noForce.has_value()) << r1.out;
    EXPECT_NE(r1.out.find("BCChanged 1650 0 1"), std::string::npos) << r1.out;
    EXPECT_EQ(noForce->Count(view, forceGreen), 0);
    EXPECT_GT(noForce->Count(upperHalf, equiGrey), 100);
    EXPECT_GT(Near(*noForce, charge1X, chargeY, plusRed, 4), 8);

    const auto noEqui = Script("no_equipotentials", equiSwitch + "; step 1; " + rest, r2);
    ASSERT_TRUE(noEqui.has_value()) << r2.out;
    EXPECT_NE(r2.out.find("BCChanged 1660 0 1"), std::string::npos) << r2.out;
    EXPECT_GT(noEqui->Count(upperHalf, forceGreen), 800);
    EXPECT_EQ(noEqui->Count(upperHalf, equiGrey), 0);

    // Both switched within one step: both changes hold.
    const auto neither =
        Script("no_lines", forceSwitch + "; " + equiSwitch + "; step 1; " + rest, r3);
    ASSERT_TRUE(neither.has_value()) << r3.out;
    EXPECT_EQ(neither->Count(view, forceGreen), 0);
    EXPECT_EQ(neither->Count(upperHalf, equiGrey), 0);
    EXPECT_GT(Near(*neither, charge2X, chargeY, minusBlue, 4), 8);
}

TEST_F(ChargeMapShot, TheChargeBandsChangeTheSignsAndTheLines) {
    // The q2 band's increment arrow six times: -3 to +3, two like charges.
    std::string up;
    for (int i = 0; i < 6; ++i) {
        up += "click 137 322; wait 600; ";
    }
    TRun r0, r;
    const auto opening = Script("opening_for_bands", rest, r0);
    const auto like = Script("like_charges", up + "step 1; " + rest, r);
    ASSERT_TRUE(opening.has_value() && like.has_value()) << r.out;
    EXPECT_NE(r.out.find("FCChanged 1622 3 1"), std::string::npos) << r.out;
    EXPECT_GT(Near(*like, charge2X, chargeY, plusRed, 4), 8);
    EXPECT_EQ(Near(*like, charge2X, chargeY, minusBlue, 4), 0);
    // No line crosses the middle between like charges at the axis.
    EXPECT_FALSE(opening->SameArea(*like, upperHalf));
    EXPECT_GT(like->Count(upperHalf, forceGreen), 400);
}

TEST_F(ChargeMapShot, TheDistanceBandMovesBothCharges) {
    // The distance band's decrement arrow: 3.5 m to 3.0 m in five steps.
    std::string down;
    for (int i = 0; i < 5; ++i) {
        down += "click 89 359; wait 600; ";
    }
    TRun r;
    const auto p = Script("closer", down + "step 1; " + rest, r);
    ASSERT_TRUE(p.has_value()) << r.out;
    ASSERT_NE(r.out.find("FCChanged 1610 3 1"), std::string::npos) << r.out;
    // 3.0 m is 169 pixels: the charges at 112 and 280 of the client area.
    EXPECT_EQ(Near(*p, charge1X, chargeY, plusRed, 3), 0);
    EXPECT_GT(Near(*p, 112, chargeY, plusRed, 4), 8);
    EXPECT_GT(Near(*p, 280, chargeY, minusBlue, 4), 8);
}

TEST_F(ChargeMapShot, TheProbeReadsWhileDraggedAndResetsOnRelease) {
    TRun r0, r1, r2;
    const auto idle = Script("probe_idle", rest, r0);
    // Held at the midpoint of the two charges (view (191, 125), client (196, 130)).
    const auto held = Script("probe_held", "down 150 60; move 196 130", r1);
    const auto released =
        Script("probe_released", "down 150 60; move 196 130; up 196 130; " + rest, r2);
    ASSERT_TRUE(idle && held && released) << r1.out << r2.out;
    EXPECT_NE(r1.out.find("PCChanged 1686 191 125 0"), std::string::npos) << r1.out;
    EXPECT_NE(r2.out.find("PCChanged 1686 191 125 1"), std::string::npos) << r2.out;
    // E = 0.18 x 1e5 V/m and phi = 0.00 there: the field box changes, the potential box not.
    EXPECT_FALSE(idle->SameArea(*held, fieldBox));
    EXPECT_TRUE(idle->SameArea(*held, potentialBox));
    // The release puts both back to zero.
    EXPECT_TRUE(idle->SameArea(*released, fieldBox));
    EXPECT_TRUE(idle->SameArea(*released, potentialBox));

    // Beside charge 1 the potential reads too.
    TRun r3;
    const auto beside = Script("probe_beside", "down 150 60; move 110 130", r3);
    ASSERT_TRUE(beside.has_value()) << r3.out;
    EXPECT_FALSE(idle->SameArea(*beside, potentialBox));
}

TEST_F(ChargeMapShot, TheProbeKeepsAwayFromTheChargesAndTheEdge) {
    TRun r1, r2, r3;
    // A press on a charge or at the edge starts no drag.
    Script("press_on_charge", "down 99 131; move 150 60; up 150 60", r1);
    EXPECT_EQ(r1.out.find("PCChanged 1686"), std::string::npos) << r1.out;
    Script("press_at_edge", "down 6 100; move 150 60; up 150 60", r2);
    EXPECT_EQ(r2.out.find("PCChanged 1686"), std::string::npos) << r2.out;
    // A drag onto charge 2 leaves the probe at its last allowed point.
    Script("drag_onto_charge", "down 250 130; move 280 130; move 294 130; up 294 130", r3);
    EXPECT_NE(r3.out.find("PCChanged 1686 275 125 0"), std::string::npos) << r3.out;
    EXPECT_EQ(r3.out.find("PCChanged 1686 289 125"), std::string::npos) << r3.out;
    EXPECT_NE(r3.out.find("PCChanged 1686 275 125 1"), std::string::npos) << r3.out;
}

}  // namespace
