// TScale: the block chosen for a step, the positions and origin of the two constructors, the
// rounding between values and positions, and the preconditions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "classlib/checks.h"
#include "scenekit/scale.h"

namespace {

template <class F>
std::string FailedPrecondition(F f) {
    try {
        f();
    } catch (const xprecondition& x) {
        return x.Condition();
    }
    return "(none)";
}

struct BlockCase {
    double step;
    const TScale::TBlock* block;
};

TEST(Scale, BestBlockForAStep) {
    const BlockCase cases[] = {
        {1, &TScale::block10},
        {10, &TScale::block10},
        {0.1, &TScale::block10},
        {0.001, &TScale::block10},
        {1000, &TScale::block10},
        {9.996, &TScale::block10},
        {0.9996, &TScale::block10},
        {2, &TScale::block5},
        {0.02, &TScale::block5},
        {200, &TScale::block5},
        {1.9996, &TScale::block5},
        {2.5, &TScale::block4},
        {0.25, &TScale::block4},
        {25, &TScale::block4},
        {5, &TScale::block2},
        {0.5, &TScale::block2},
        {-0.5, &TScale::block2},
        {50, &TScale::block2},
        {0.3, &TScale::block1},
        {3, &TScale::block1},
        {1.5, &TScale::block1},
        {7.5, &TScale::block1},
        {30, &TScale::block1},
        {1.01, &TScale::block1},
        {0.0, &TScale::block1},
        {std::numeric_limits<double>::infinity(), &TScale::block1},
        {std::numeric_limits<double>::quiet_NaN(), &TScale::block1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(TScale::GetBestBlockFor(c.step), c.block);
    }
}

TEST(Scale, BlocksHoldTheirDashes) {
    struct {
        const TScale::TBlock* block;
        std::string dashes;
    } const blocks[] = {
        {&TScale::block10, "2000010000"}, {&TScale::block5, "20000"}, {&TScale::block4, "2000"},
        {&TScale::block3, "200"},         {&TScale::block2, "20"},    {&TScale::block1, "1"},
    };
    for (const auto& b : blocks) {
        std::string s;
        for (int i = 0; i < b.block->Length(); ++i) {
            s += char('0' + (*b.block)[i]);
        }
        EXPECT_EQ(s, b.dashes);
        EXPECT_EQ((*b.block)[b.block->Length()], TScale::dsShort);  // outside: a short dash
    }
}

struct ScaleCase {
    double min, max, step;
    double origin, absStep;
    int first, last;
    const TScale::TBlock* block;
};

TEST(Scale, RoundStepsCountFromZeroOthersFromTheMinimum) {
    const ScaleCase cases[] = {
        {0.1, 2, 0.25, 0, 0.25, 0, 8, &TScale::block4},  // starts at 0.0, not at 0.1
        {0, 10, -0.5, 0, 0.5, 0, 20, &TScale::block2},
        {1, 2.5, 0.3, 1, 0.3, 0, 5, &TScale::block1},
        {-1, 1, 0.1, 0, 0.1, -10, 10, &TScale::block10},
        {0, 10, 1, 0, 1, 0, 10, &TScale::block10},
        {-0.9, 0.6, 0.3, -0.9, 0.3, 0, 5, &TScale::block1},
        {3.3, 7.7, 2, 0, 2, 2, 4, &TScale::block5},  // 1.65 -> 2, 3.85 -> 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " by " +
                     std::to_string(c.step));
        const TScale s(c.min, c.max, c.step);
        EXPECT_DOUBLE_EQ(s.GetOrigin(), c.origin);
        EXPECT_DOUBLE_EQ(s.GetStep(), c.absStep);
        EXPECT_EQ(s.GetPosRange(), TRange<int>(c.first, c.last));
        EXPECT_EQ(s.GetBlock(), c.block);
        EXPECT_DOUBLE_EQ(s.GetMinValue(), c.origin + c.absStep * c.first);
        EXPECT_DOUBLE_EQ(s.GetMaxValue(), c.origin + c.absStep * c.last);
    }
}

TEST(Scale, PositionsRoundHalvesUpward) {
    const TScale s(0, 2, 0.25);
    EXPECT_EQ(s.PosFromValue(0.125), 1);   // 0.5 -> 1
    EXPECT_EQ(s.PosFromValue(-0.125), 0);  // -0.5 -> 0
    EXPECT_EQ(s.PosFromValue(-0.126), -1);
    EXPECT_EQ(s.PosFromValue(1.0), 4);
    EXPECT_DOUBLE_EQ(s.ValueFromPos(-3), -0.75);

    // The second constructor stores what it is given, with block1.
    const TScale given(5.0, -2.0, TRange<int>(7, 3));
    EXPECT_DOUBLE_EQ(given.GetOrigin(), 5.0);
    EXPECT_DOUBLE_EQ(given.GetStep(), -2.0);
    EXPECT_EQ(given.GetPosRange(), TRange<int>(7, 3));
    EXPECT_EQ(given.GetBlock(), &TScale::block1);
    EXPECT_DOUBLE_EQ(given.GetMinValue(), -9.0);
    EXPECT_EQ(given.PosFromValue(1.0), 2);
}

TEST(Scale, PositionsOutsideSixteenBitsSaturate) {
    const TScale s(0, 10, 1);
    EXPECT_EQ(s.PosFromValue(1e9), 32767);
    EXPECT_EQ(s.PosFromValue(-1e9), -32768);
    EXPECT_EQ(s.PosFromValue(std::numeric_limits<double>::quiet_NaN()), 0);
    // A zero step given to the second constructor divides by zero without harm.
    const TScale flat(0.0, 0.0, TRange<int>(0, 4));
    EXPECT_EQ(flat.PosFromValue(1.0), 32767);
    EXPECT_EQ(flat.PosFromValue(0.0), 0);
    // So do huge extremes at construction.
    const TScale huge(-1e300, 1e300, 1);
    EXPECT_EQ(huge.GetPosRange(), TRange<int>(-32768, 32767));
}

TEST(Scale, SetRangeKeepsOriginStepAndBlock) {
    TScale s(0, 10, 0.5);
    s.SetRange(-1.2, 3.3);
    EXPECT_EQ(s.GetPosRange(), TRange<int>(-2, 7));
    EXPECT_DOUBLE_EQ(s.GetOrigin(), 0);
    EXPECT_EQ(s.GetBlock(), &TScale::block2);
    EXPECT_EQ(FailedPrecondition([&] { s.SetRange(3, 3); }), "_max > _min");
}

TEST(Scale, PreconditionsInTheirOrder) {
    EXPECT_EQ(FailedPrecondition([] { TScale(1, 1, 0.5); }), "_max > _min");
    EXPECT_EQ(FailedPrecondition([] { TScale(2, 1, 0.5); }), "_max > _min");
    EXPECT_EQ(FailedPrecondition([] { TScale(0, 1, 0); }), "step");
    EXPECT_EQ(FailedPrecondition([] { TScale(1, 1, 0); }), "_max > _min");
    EXPECT_EQ(FailedPrecondition([] { TScale(0, std::nan(""), 1); }), "_max > _min");
    EXPECT_EQ(FailedPrecondition([] { TScale(0, 1, -0.0); }), "step");
}

}  // namespace
