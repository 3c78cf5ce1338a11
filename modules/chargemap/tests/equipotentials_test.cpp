// The equipotential lines: the circles of a lone charge, the zero line and the levels of two
// opposite charges, lines around like charges, and the limits that end every line.
#include <gtest/gtest.h>

#include <cmath>

#include "equipotential_tracer.h"
#include "field_fixture.h"

namespace {

TEquipotentialField Field(double q1, double q2, int pixels = defaultPixels) {
    TEquipotentialField f;
    f.q1 = q1;
    f.q2 = q2;
    f.halfDistance = pixels * 0.5;
    f.bounds = ViewBounds();
    return f;
}

TEST(Equipotentials, ALoneChargeHasCirclesAtFallingLevels) {
    TEquipotentialField f = Field(3, 0);
    f.oneCharge = 1;
    TRecordingPainter painter;
    const TEquipotentialCount n = TraceEquipotentials(f, painter);
    const double radii[] = {12, 14.29, 17.65, 23.08, 33.33, 60, 300};
    ASSERT_EQ(n.radii.size(), std::size(radii));
    for (std::size_t i = 0; i < std::size(radii); ++i) {
        EXPECT_NEAR(n.radii[i], radii[i], 0.01) << i;
    }
    // Centred on the origin: the box of radius 12 is (-11, -11, 13, 13).
    ASSERT_EQ(painter.ellipses.size(), 7u);
    EXPECT_EQ(painter.ellipses[0], TRect(-11, -11, 13, 13));
}

TEST(Equipotentials, CirclesStopAtTwiceTheHalfWidth) {
    // 5 uC: levels 0.4167 down by 0.04; the radius reaches 382 after a few circles.
    TEquipotentialField f = Field(5, 0);
    f.oneCharge = 1;
    TRecordingPainter painter;
    const TEquipotentialCount n = TraceEquipotentials(f, painter);
    ASSERT_FALSE(n.radii.empty());
    for (const double r : n.radii) {
        EXPECT_LT(r, 2.0 * viewWidth / 2);
    }
    EXPECT_GT(n.radii.size(), 5u);
}

TEST(Equipotentials, AChargeOfZeroDrawsNothing) {
    TEquipotentialField one = Field(0, -3);
    one.oneCharge = 1;
    TRecordingPainter painter;
    TraceEquipotentials(one, painter);
    TraceEquipotentials(Field(0, 0), painter);
    EXPECT_TRUE(painter.segments.empty());
    EXPECT_TRUE(painter.ellipses.empty());
}

TEST(Equipotentials, OneOfTwoChargesZeroGivesCirclesAroundTheOther) {
    TRecordingPainter first;
    TraceEquipotentials(Field(2, 0), first);
    ASSERT_FALSE(first.ellipses.empty());
    // Charge 1 at (-98, 0): the first box is (1 - 12 - 98, ..., 12 + 1 - 98).
    EXPECT_EQ(first.ellipses[0], TRect(-109, -11, -85, 13));
    TRecordingPainter second;
    TraceEquipotentials(Field(0, 2), second);
    ASSERT_FALSE(second.ellipses.empty());
    EXPECT_EQ(second.ellipses[0], TRect(87, -11, 111, 13));
}

TEST(Equipotentials, OppositeChargesStartWithTheZeroLineThenEqualSteps) {
    TRecordingPainter painter;
    const TEquipotentialCount n = TraceEquipotentials(Field(3, -3), painter);
    ASSERT_GE(n.levels.size(), 5u);
    // The zero line through the midpoint: straight up the y axis.
    EXPECT_NEAR(n.levels[0], 0.0, 1e-12);
    EXPECT_EQ(painter.segments[0].a, TPoint(0, 0));
    EXPECT_EQ(painter.segments[0].b.x, 0);
    // Then the levels right of it fall and those left of it rise by about 0.04 a line.
    int right = 0, left = 0;
    for (std::size_t i = 1; i < n.levels.size(); ++i) {
        const double l = n.levels[i];
        const double k = std::round(std::fabs(l) / 0.04);
        EXPECT_NEAR(std::fabs(l), 0.04 * k, 0.02) << i;
        (l < 0 ? right : left) += 1;
    }
    EXPECT_GT(right, 1);
    EXPECT_EQ(right, left);
    // Every point drawn lies within twice the view.
    for (const auto& s : painter.segments) {
        ASSERT_LE(std::abs(s.b.x), viewWidth + 2);
        ASSERT_LE(std::abs(s.b.y), viewHeight + 2);
    }
}

TEST(Equipotentials, LikeChargesEndInFiniteTime) {
    for (const auto& [q1, q2] : {std::pair{3.0, 3.0}, std::pair{-2.0, -5.0}, {5.0, 1.0}}) {
        TRecordingPainter painter;
        const TEquipotentialCount n = TraceEquipotentials(Field(q1, q2), painter);
        EXPECT_FALSE(n.levels.empty()) << q1 << " " << q2;
        EXPECT_LT(painter.segments.size(),
                  (n.levels.size() + 1) * 2 * std::size_t(maxEquipotentialSteps));
    }
}

TEST(Equipotentials, ThePotentialIsFiniteOnACharge) {
    const TEquipotentialField f = Field(3, -3);
    EXPECT_TRUE(std::isfinite(Potential(f, TPoint(-98, 0))));
    EXPECT_TRUE(std::isfinite(Potential(f, TPoint(98, 0))));
    EXPECT_NEAR(Potential(f, TPoint(0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(Potential(f, TPoint(-88, 0)), 3.0 / 10 - 3.0 / 186, 1e-12);
}

}  // namespace
