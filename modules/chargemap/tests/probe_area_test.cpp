// Where the probe may stand: the view less a 2-pixel edge and 5 pixels around the charges; the
// nearest allowed point for a point that is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "probe_area.h"

namespace {

TProbeArea TwoCharges() {
    TProbeArea a;
    a.allowed = TRect(2, 2, 380, 248);
    a.charge1 = TPoint(93, 125);
    a.charge2 = TPoint(289, 125);
    return a;
}

TEST(ProbeArea, RefusesTheEdgeAndTheChargesCircles) {
    const TProbeArea a = TwoCharges();
    struct TCase {
        TPoint p;
        bool allowed;
    };
    const TCase cases[] = {
        {{2, 2}, true},      {{1, 100}, false},   {{379, 247}, true}, {{380, 100}, false},
        {{100, 248}, false}, {{93, 125}, false},  {{98, 125}, false}, {{99, 125}, true},
        {{96, 129}, false},  {{289, 130}, false}, {{289, 131}, true}, {{191, 125}, true},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(a.Allows(c.p), c.allowed) << c.p.x << " " << c.p.y;
    }
    // With one charge only charge 1 counts.
    TProbeArea one = a;
    one.oneCharge = 1;
    EXPECT_TRUE(one.Allows(TPoint(289, 125)));
    EXPECT_FALSE(one.Allows(TPoint(93, 125)));
}

TEST(ProbeArea, ARefusedPointKeepsTheLastAllowedOne) {
    const TProbeArea a = TwoCharges();
    EXPECT_EQ(a.Nearest(TPoint(150, 60), TPoint(10, 10)), TPoint(150, 60));
    EXPECT_EQ(a.Nearest(TPoint(289, 125), TPoint(275, 125)), TPoint(275, 125));
    EXPECT_EQ(a.Nearest(TPoint(0, 0), TPoint(275, 125)), TPoint(275, 125));
}

TEST(ProbeArea, WithoutAnAllowedLastPointTheNearestAllowedIsTaken) {
    // The hosting program sets a point on a charge before any allowed point was seen, or
    // after the charges moved onto the last one: the probe still ends on an allowed point
    // close by.
    TProbeArea a = TwoCharges();
    for (const TPoint p : {TPoint(93, 125), TPoint(289, 126), TPoint(-50, 125), TPoint(500, 900)}) {
        for (const TPoint last : {TPoint(10000, 10000), TPoint(290, 125)}) {
            const TPoint q = a.Nearest(p, last);
            EXPECT_TRUE(a.Allows(q)) << p.x << " " << p.y;
            // The point stays near the asked one (clamped into the view).
            const double dx = q.x - std::clamp(p.x, 2, 379), dy = q.y - std::clamp(p.y, 2, 247);
            EXPECT_LE(std::hypot(dx, dy), 7.1) << p.x << " " << p.y;
        }
    }
    // An empty rectangle has no allowed point: the last one stays.
    a.allowed = TRect(5, 5, 5, 5);
    EXPECT_EQ(a.Nearest(TPoint(1, 1), TPoint(10000, 10000)), TPoint(10000, 10000));
}

}  // namespace
