// The walls of the diffusion vessel as a table: the faces of the partition with the tube's
// mouth, the tube's ceiling and floor, the outer walls, the first rule alone applying, the
// counting at the middle line, the narrowest and widest tube, the gas space and the widths the
// mouse picks on the partition.
#include <gtest/gtest.h>

#include "diffuse_fixture.h"

namespace {

using diffusetest::TBareVessel;
using diffusetest::TMolecule;

struct TWallCase {
    const char* name;
    int tubeWidth;
    TMolecule in;   // after its move
    TMolecule out;  // after the walls
};

// The 390 x 130 vessel: partition 150 to 240; a tube of width d spans (130 - d) / 2 to
// (130 + d) / 2. Faces L = 146 x 32, R = 243 x 32; for d = 30 the ceiling 52 x 32, the floor
// 76 x 32 and the mouth 53 x 32 < y < 76 x 32.
const TWallCase wallCases[] = {
    {"left face in the mouth: passes", 30, {4692, 2000, 32, 0, 1}, {4692, 2000, 32, 0, 1}},
    {"left face a pixel above the mouth: mirrored",
     30,
     {4692, 1680, 32, 0, 1},
     {4652, 1680, -32, 0, 1}},
    {"left face on the mouth's upper line: mirrored",
     30,
     {4680, 1696, 32, 0, 1},
     {4664, 1696, -32, 0, 1}},
    {"left face reached exactly: mirrored onto it",
     30,
     {4672, 1000, 32, 0, 1},
     {4672, 1000, -32, 0, 1}},
    {"right face in the mouth: passes", 30, {7760, 2000, -40, 0, 2}, {7760, 2000, -40, 0, 2}},
    {"right face below the mouth: mirrored", 30, {7760, 2432, -40, 0, 2}, {7792, 2432, 40, 0, 2}},
    {"ceiling crossed in the tube: put below it, not mirrored",
     30,
     {6000, 1648, 0, -32, 1},
     {6000, 1665, 0, 32, 1}},
    {"floor crossed in the tube: put above it",
     30,
     {6000, 2452, 0, 32, 2},
     {6000, 2431, 0, -32, 2}},
    {"ceiling line beside the tube: no tube wall",
     30,
     {4000, 1648, 0, -32, 1},
     {4000, 1648, 0, -32, 1}},
    {"face and ceiling crossed at once: the face alone",
     30,
     {4692, 1648, 32, -32, 1},
     {4652, 1648, -32, -32, 1}},
    {"outer left wall: velocity negated, not made positive",
     30,
     {50, 1000, 10, 0, 1},
     {96, 1000, -10, 0, 1}},
    {"outer right wall", 30, {12352, 1000, 64, 0, 2}, {12320, 1000, -64, 0, 2}},
    {"outer top wall", 30, {1000, 64, 0, -64, 1}, {1000, 96, 0, 64, 1}},
    {"outer bottom wall", 30, {1000, 4032, 0, 64, 1}, {1000, 4000, 0, -64, 1}},
    {"narrowest tube: just inside its mouth", 10, {4692, 2017, 32, 0, 1}, {4692, 2017, 32, 0, 1}},
    {"narrowest tube: the mouth's lowest line", 10, {4692, 2111, 32, 0, 1}, {4692, 2111, 32, 0, 1}},
    {"narrowest tube: on the mouth's upper bound",
     10,
     {4692, 2016, 32, 0, 1},
     {4652, 2016, -32, 0, 1}},
    {"narrowest tube: on the mouth's lower bound",
     10,
     {4692, 2112, 32, 0, 1},
     {4652, 2112, -32, 0, 1}},
    {"widest tube: high up passes", 130, {4692, 97, 32, 0, 1}, {4692, 97, 32, 0, 1}},
    {"widest tube: low down passes", 130, {4692, 4000, 32, 0, 1}, {4692, 4000, 32, 0, 1}},
};

TEST(DiffuseWalls, EachRuleInItsOrder) {
    TBareVessel b;
    TDiffuseContainer& v = *b.vessel;
    EXPECT_EQ(v.partitionLeft, 150);
    EXPECT_EQ(v.partitionRight, 240);
    EXPECT_EQ(v.tubeTop, 50);
    EXPECT_EQ(v.tubeBottom, 80);
    for (const TWallCase& c : wallCases) {
        SCOPED_TRACE(c.name);
        v.tubeTop = static_cast<std::int16_t>((130 - c.tubeWidth) / 2);
        v.tubeBottom = static_cast<std::int16_t>((130 + c.tubeWidth) / 2);
        TMolecule m = c.in;
        v.InteractWithWalls(m);
        EXPECT_EQ(m.x, c.out.x);
        EXPECT_EQ(m.y, c.out.y);
        EXPECT_EQ(m.vx, c.out.vx);
        EXPECT_EQ(m.vy, c.out.vy);
        EXPECT_EQ(m.kind, c.out.kind);
    }
}

TEST(DiffuseWalls, TheMiddleLineCountsForEachKindOnItsOwnSide) {
    TBareVessel b;
    TDiffuseContainer& v = *b.vessel;
    struct TCase {
        std::int16_t x, kind;
        int n1, n2;
    };
    // The middle is 195 x 32 = 6240.
    const TCase cases[] = {
        {6240, 1, 1, 0}, {6241, 1, 0, 0}, {6239, 1, 1, 0}, {6240, 2, 0, 1},
        {6239, 2, 0, 0}, {6241, 2, 0, 1}, {6240, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " kind " << c.kind);
        v.countN1 = 0;
        v.countN2 = 0;
        TMolecule m{c.x, 2000, 0, 0, c.kind};
        v.InteractWithWalls(m);
        EXPECT_EQ(v.countN1, c.n1);
        EXPECT_EQ(v.countN2, c.n2);
    }
    // Moving from 6240 to 6241 a molecule of kind 1 stops being counted.
    v.countN1 = 0;
    TMolecule m{6241, 2000, 1, 0, 1};
    v.InteractWithWalls(m);
    EXPECT_EQ(v.countN1, 0);
}

TEST(DiffuseWalls, TheGasSpaceIsTheChambersAndTheTubeInsideTheirFrames) {
    TBareVessel b;
    const TDiffuseContainer& v = *b.vessel;
    struct TCase {
        int x, y;
        bool inside;
    };
    const TCase cases[] = {
        {3, 3, true},     {2, 50, false},    {145, 125, true}, {146, 30, false}, {3, 126, false},
        {147, 60, true},  {241, 60, true},   {242, 60, false}, {243, 60, true},  {385, 125, true},
        {386, 60, false}, {195, 53, true},   {195, 52, false}, {195, 75, true},  {195, 76, false},
        {195, 30, false}, {195, 100, false}, {243, 30, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(v.Contains(TPoint(c.x, c.y)), c.inside);
        EXPECT_EQ(v.ContainsGas(TPoint(c.x, c.y)) != 0, c.inside);
    }
}

TEST(DiffuseWalls, TheMousePicksTheWidthFromTheDistanceToTheMiddle) {
    struct TCase {
        int y, width;
    };
    // At the partition's centre the narrowest tube, at its ends the widest.
    const TCase cases[] = {{65, 10}, {64, 10}, {66, 10},   {60, 10},  {59, 12},
                           {40, 50}, {0, 130}, {130, 130}, {129, 128}};
    for (const TCase& c : cases) {
        EXPECT_EQ(TDiffuseContainer::TubeWidthAt(c.y, 130), c.width) << c.y;
    }
}

}  // namespace
