// The gas of two kinds in the diffusion vessel: its first state, and long runs at three tube
// widths in which every molecule stays in the black of the chambers and the tube and the
// vessel's counts equal a count of every molecule by hand at every step.
#include <gtest/gtest.h>

#include <set>

#include "diffuse_fixture.h"
#include "diffuse_ideal_gas.h"

namespace {

using diffusetest::SquareInside;
using diffusetest::TBareVessel;
using diffusetest::TMolecule;

TDiffuseIdealGas& GasOf(const TDiffuseContainer& v) {
    return *static_cast<TDiffuseIdealGas*>(v.GetGas());
}

TEST(DiffuseGas, StartsWithAHundredOfEachKindOnItsOwnSide) {
    TBareVessel b;
    TDiffuseContainer& v = *b.vessel;
    for (int reset = 0; reset < 20; ++reset) {
        SCOPED_TRACE(reset);
        TDiffuseIdealGas& gas = GasOf(v);
        ASSERT_EQ(gas.count, 200);
        EXPECT_EQ(gas.speed, 64);
        EXPECT_EQ(gas.grid.cellSize, 4);
        int kind1 = 0;
        for (int i = 0; i < gas.count; ++i) {
            const TMolecule& m = gas[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(m.kind, i < 100 ? 1 : 2);
            kind1 += m.kind == 1;
            EXPECT_EQ(m.x % 32, 0);
            EXPECT_EQ(m.y % 32, 0);
            EXPECT_TRUE(v.ContainsGas(TPoint(m.x / 32, m.y / 32)));
            if (m.kind == 1) {
                EXPECT_LE(m.x / 32, 193);
            } else {
                EXPECT_GE(m.x / 32, 196);
            }
            for (const int c : {m.vx, m.vy}) {
                EXPECT_TRUE(c == -64 || c == -32 || c == 0 || c == 32 || c == 64) << c;
            }
        }
        EXPECT_EQ(kind1, 100);
        v.ResetGas();
    }
    // The grid is empty after a reset.
    const TDiffuseIdealGas& gas = GasOf(v);
    for (int i = 0; i < gas.grid.cols * gas.grid.rows; ++i) {
        ASSERT_EQ(gas.grid.cells[std::size_t(i)], -1);
    }
}

TEST(DiffuseGas, ResetsPlaceTheMoleculesAnewEachTime) {
    TBareVessel b;
    TDiffuseIdealGas& gas = GasOf(*b.vessel);
    std::set<std::pair<int, int>> first;
    for (int i = 0; i < gas.count; ++i) {
        first.insert({gas[i].x, gas[i].y});
    }
    b.vessel->ResetGas();
    int same = 0;
    for (int i = 0; i < gas.count; ++i) {
        same += first.count({gas[i].x, gas[i].y}) ? 1 : 0;
    }
    EXPECT_LT(same, 20);
}

TEST(DiffuseGas, LongRunsKeepEveryMoleculeInsideAndTheCountsExact) {
    for (const int width : {10, 30, 130}) {
        SCOPED_TRACE(testing::Message() << "tube " << width);
        TBareVessel b;
        TDiffuseContainer& v = *b.vessel;
        v.tubeTop = static_cast<std::int16_t>((130 - width) / 2);
        v.tubeBottom = static_cast<std::int16_t>((130 + width) / 2);
        v.ResetGas();
        TDiffuseIdealGas& gas = GasOf(v);
        int crossings = 0;
        for (int step = 0; step < 20000; ++step) {
            v.countN1 = 0;
            v.countN2 = 0;
            gas.CalcNext();
            int n1 = 0;
            int n2 = 0;
            for (int i = 0; i < gas.count; ++i) {
                const TMolecule& m = gas[i];
                if (!SquareInside(v, m)) {
                    FAIL() << "step " << step << ": molecule " << i << " at " << m.x << ", " << m.y
                           << " moving " << m.vx << ", " << m.vy;
                }
                n1 += m.kind == 1 && m.x <= 6240;
                n2 += m.kind == 2 && m.x >= 6240;
            }
            ASSERT_EQ(v.countN1, n1) << "step " << step;
            ASSERT_EQ(v.countN2, n2) << "step " << step;
            crossings += n1 < 100;
        }
        // Molecules do get through, even the narrowest tube.
        EXPECT_GT(crossings, 0);
    }
}

}  // namespace
