// The force lines: how many lines each charge draws, which of them reach the other charge, the
// straight lines of a lone charge, and lines that pass where the field vanishes.
#include <gtest/gtest.h>

#include <cmath>

#include "field_fixture.h"
#include "force_line_tracer.h"

namespace {

TForceLineField TwoCharges(double q1, double q2, int pixels = defaultPixels) {
    TForceLineField f;
    f.SetQ1(q1);
    f.SetQ2(q2);
    f.halfDistance = pixels * 0.5;
    f.bounds = ViewBounds();
    f.reach = std::hypot(viewWidth / 2 - 1, viewHeight / 2 - 1);
    return f;
}

bool InsideView(const TPoint& p) {
    const TRect b = ViewBounds();
    // A segment may end one step beyond the bounds.
    return p.x >= b.left - 2 && p.x <= b.right + 1 && p.y >= b.top - 2 && p.y <= b.bottom + 1;
}

TEST(ForceLines, LinesPerChargeFollowTheCharge) {
    // Six lines per microcoulomb over the circle; half of them traced, each with its mirror.
    struct TCase {
        double q;
        int traced;
    };
    for (const TCase c : {TCase{1, 3}, TCase{-1, 3}, TCase{3, 9}, TCase{5, 15}, TCase{-5, 15}}) {
        TRecordingPainter painter;
        // Alone: the other charge is 0.
        const TForceLineCount n = TraceForceLines(TwoCharges(c.q, 0), painter);
        EXPECT_EQ(n.lines1, c.traced) << c.q;
        EXPECT_EQ(n.lines2, 0) << c.q;
        EXPECT_EQ(n.reached1, 0) << c.q;
        EXPECT_FALSE(painter.segments.empty());
    }
}

TEST(ForceLines, AZeroChargeDrawsNoLineOfItsOwn) {
    TRecordingPainter painter;
    const TForceLineCount first = TraceForceLines(TwoCharges(0, -4), painter);
    EXPECT_EQ(first.lines1, 0);
    EXPECT_EQ(first.lines2, 12);
    EXPECT_EQ(first.reached2, 0);

    TRecordingPainter none;
    const TForceLineCount both = TraceForceLines(TwoCharges(0, 0), none);
    EXPECT_EQ(both.lines1 + both.lines2, 0);
    EXPECT_TRUE(none.segments.empty());
}

TEST(ForceLines, OppositeChargesShareTheLinesThatJoinThem) {
    TRecordingPainter painter;
    const TForceLineCount n = TraceForceLines(TwoCharges(3, -3), painter);
    EXPECT_EQ(n.lines1, 9);
    EXPECT_GT(n.reached1, 0);
    // Each line of charge 1 that reached charge 2 takes one of charge 2's own lines, so none of
    // the lines left to charge 2 joins charge 1 again: they all leave the view.
    EXPECT_EQ(n.lines2, 9 - n.reached1);
    EXPECT_EQ(n.reached2, 0);
    // Lines come in mirror pairs: the same number of segments above and below the axis.
    int above = 0, below = 0;
    for (const auto& s : painter.segments) {
        above += s.b.y < 0;
        below += s.b.y > 0;
    }
    EXPECT_NEAR(above, below, above / 50 + 2);
    for (const auto& s : painter.segments) {
        ASSERT_TRUE(InsideView(s.b)) << s.b.x << " " << s.b.y;
    }
    // Arrow marks on the lines.
    EXPECT_FALSE(painter.pointers.empty());
}

TEST(ForceLines, TheStrongerOfOppositeChargesIsTracedFirst) {
    TRecordingPainter painter;
    const TForceLineCount n = TraceForceLines(TwoCharges(1, -4), painter);
    EXPECT_EQ(n.lines2, 12);
    EXPECT_GT(n.reached2, 0);
    EXPECT_EQ(n.lines1, 3 - n.reached2);
}

TEST(ForceLines, LikeChargesReachNeitherAndEndWhereTheFieldVanishes) {
    // Between two equal charges the field vanishes at the midpoint; the lines near the axis
    // pass it and every line ends (the step limit holds the rest).
    for (const double q : {2.0, -5.0}) {
        TRecordingPainter painter;
        const TForceLineCount n = TraceForceLines(TwoCharges(q, q), painter);
        const int traced = int(3 * std::fabs(q));
        EXPECT_EQ(n.lines1, traced);
        EXPECT_EQ(n.lines2, traced);
        EXPECT_EQ(n.reached1 + n.reached2, 0);
        EXPECT_LT(painter.segments.size(), std::size_t(2 * 2 * traced * maxForceLineSteps));
        for (const auto& s : painter.segments) {
            ASSERT_TRUE(InsideView(s.b));
        }
    }
}

TEST(ForceLines, ALoneChargeHasStraightLinesWithOneHeadEach) {
    for (const double q : {2.0, -2.0}) {
        TForceLineField f = TwoCharges(q, 0);
        f.oneCharge = 1;
        TRecordingPainter painter;
        const TForceLineCount n = TraceForceLines(f, painter);
        EXPECT_EQ(n.lines1, 6);
        ASSERT_EQ(painter.segments.size(), 12u);
        ASSERT_EQ(painter.pointers.size(), 12u);
        for (std::size_t i = 0; i < painter.segments.size(); ++i) {
            const auto& s = painter.segments[i];
            const auto& p = painter.pointers[i];
            EXPECT_EQ(s.a, TPoint(0, 0));
            // Beyond the view's edge; the DC clips.
            EXPECT_GE(std::hypot(s.b.x, s.b.y), f.reach - 1.5);
            // The head at the middle, outward for a positive charge, inward for a negative.
            EXPECT_EQ(p.to, TPoint(s.b.x / 2, s.b.y / 2));
            EXPECT_EQ(p.from, q > 0 ? TPoint(0, 0) : s.b);
        }
    }
    TForceLineField zero = TwoCharges(0, 0);
    zero.oneCharge = 1;
    TRecordingPainter painter;
    EXPECT_EQ(TraceForceLines(zero, painter).lines1, 0);
    EXPECT_TRUE(painter.segments.empty());
}

}  // namespace
