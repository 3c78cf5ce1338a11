// The ideal gas against its own rules and the physics: the walls of the rectangular vessel,
// elastic collisions through the grid, the random state of a reset, conservation over many
// steps, and vessels that let molecules out or leave no room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit_thermo/ideal_gas.h"
#include "scenekit_thermo/rect_gas_container.h"
#include "thermo_test_support.h"

namespace {

using TMolecule = TGasBase::TMolecule;

// A vessel of the test: a rough rectangle, a predicate for the gas space and no walls, so that
// molecules may leave it.
class TOpenVessel : public TGasContainer {
  public:
    TOpenVessel(const TRect& rough, std::function<bool(const TPoint&)> inside)
        : rough(rough), inside(std::move(inside)) {}
    int ContainsGas(const TPoint& p) const override { return inside(p) ? 1 : 0; }
    TRect GetRoughRectGas() const override { return rough; }
    void InteractWithWalls(TMolecule&) override {}

    TRect rough;
    std::function<bool(const TPoint&)> inside;
};

TOpenVessel* Box(int w, int h) {
    return new TOpenVessel(TRect(0, 0, w, h), [w, h](const TPoint& p) {
        return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h;
    });
}

// A gas on a vessel owned by the test.
struct TGasOn {
    explicit TGasOn(TGasContainer* v, unsigned count, unsigned speed = 64, unsigned cell = 4)
        : vessel(v), gas(new TIdealGas(v, count, speed, cell)) {}
    std::unique_ptr<TGasContainer> vessel;
    TIdealGas* gas;  // owned by the vessel
};

bool GridEmpty(const TIdealGas& gas) {
    for (int i = 0; i < gas.grid.cols * gas.grid.rows; ++i) {
        if (gas.grid.cells[std::size_t(i)] != -1) {
            return false;
        }
    }
    return true;
}

TEST(IdealGas, AGasInstallsItselfInItsVesselWhichDeletesTheOldOne) {
    auto* vessel = Box(40, 40);
    TGasOn first(vessel, 3);
    EXPECT_EQ(vessel->GetGas(), first.gas);
    EXPECT_EQ(vessel->hasGas, 1);
    vessel->hasGas = 0;
    auto* second = new TIdealGas(vessel, 5, 8, 4);
    EXPECT_EQ(vessel->GetGas(), second);
    EXPECT_EQ(vessel->hasGas, 1);
    EXPECT_EQ(second->count, 5);
    EXPECT_EQ(second->speed, 8);
    EXPECT_EQ(second->colour, TColor(255, 255, 255));
}

TEST(IdealGas, TheGridCoversTheRoughRectangleAndItsLookupStaysInside) {
    TGasOn g(Box(130, 200), 1, 64, 4);
    const TIdealGas::TGrid& grid = g.gas->grid;
    EXPECT_EQ(grid.cols, 131 / 4 + 1);
    EXPECT_EQ(grid.rows, 201 / 4 + 1);
    struct TCase {
        int px, py;
        bool inside;
    };
    const TCase cases[] = {
        {0, 0, true},      {129, 199, true},  {131, 203, true}, {-1, 10, false},
        {10, -1, false},   {132, 10, false},  {10, 204, false}, {-900, -900, false},
        {1000, 10, false}, {10, 1000, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        const TMolecule m{std::int16_t(c.px * 32), std::int16_t(c.py * 32), 0, 0, 0};
        const std::int16_t* cell = g.gas->grid.CellOf(m);
        EXPECT_EQ(cell != nullptr, c.inside);
        if (cell) {
            const std::ptrdiff_t at = cell - grid.cells.get();
            EXPECT_EQ(at, (c.py / 4) * grid.cols + c.px / 4);
        }
    }
}

TEST(IdealGas, MoleculesOutsideTheGridTakeNoCellAndCollideWithNothing) {
    // A vessel without walls: both molecules fly out of the grid and on.
    TGasOn g(Box(20, 20), 2, 0, 4);
    TIdealGas& gas = *g.gas;
    gas[0] = {std::int16_t(18 * 32), std::int16_t(10 * 32), 64, 0, 0};
    gas[1] = {std::int16_t(18 * 32 + 8), std::int16_t(10 * 32), 64, 0, 0};
    for (int step = 0; step < 40; ++step) {
        gas.CalcNext();
    }
    EXPECT_EQ(gas[0].vx, 64);
    EXPECT_EQ(gas[1].vx, 64);
    EXPECT_EQ(gas[0].x, 18 * 32 + 40 * 64);
    EXPECT_TRUE(GridEmpty(gas));
}

class RectVessel : public ::testing::Test {
  protected:
    platform::harness::Session session;
    thermotest::TTestHost host;
};

TEST_F(RectVessel, TheWallsPutAMoleculeBackInsideMovingAway) {
    // W = 100, H = 50.
    auto* vessel = new TRectGasContainer(&host, 1, TRect(10, 20, 110, 70));
    EXPECT_EQ(vessel->GetRoughRectGas(), TRect(0, 0, 100, 50));
    EXPECT_EQ(vessel->colour, TColor(0, 0, 0));
    EXPECT_EQ(vessel->GetGas(), nullptr);
    EXPECT_EQ(vessel->hasGas, 0);
    struct TCase {
        TMolecule in, out;
    };
    const TCase cases[] = {
        {{0, 100, -5, 3, 0}, {1, 100, 5, 3, 0}},
        {{-40, 100, 5, 3, 0}, {1, 100, 5, 3, 0}},
        {{3200, 100, 5, 3, 0}, {3168, 100, -5, 3, 0}},
        {{3300, 100, -5, 3, 0}, {3168, 100, -5, 3, 0}},
        {{100, 0, 2, -7, 0}, {100, 1, 2, 7, 0}},
        {{100, 1600, 2, 7, 0}, {100, 1568, 2, -7, 0}},
        {{-3, -3, -1, -1, 0}, {1, 1, 1, 1, 0}},
        {{100, 100, -9, 9, 0}, {100, 100, -9, 9, 0}},
        {{1, 1599, 0, 0, 0}, {1, 1599, 0, 0, 0}},
    };
    for (const TCase& c : cases) {
        TMolecule m = c.in;
        vessel->InteractWithWalls(m);
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
        EXPECT_EQ(m.x, c.out.x);
        EXPECT_EQ(m.y, c.out.y);
        EXPECT_EQ(m.vx, c.out.vx);
        EXPECT_EQ(m.vy, c.out.vy);
        EXPECT_TRUE(vessel->ContainsGas(TPoint(m.x / 32, m.y / 32)));
    }
}

// Two molecules put so that after their moves both lie in one cell, the second coming from
// another cell (leaving a cell clears it, whoever wrote it).
struct TPairCase {
    const char* name;
    TMolecule first, second;
    TMolecule firstAfter, secondAfter;
};

TEST_F(RectVessel, TwoMoleculesInOneCellCollideOnlyWhenTheyApproach) {
    const TPairCase cases[] = {
        // Head-on along x, equal and opposite speeds: the x velocities are exchanged.
        // Head-on along x, equal and opposite speeds: the x velocities are exchanged.
        {"head-on",
         {320, 320, 20, 0, 0},
         {390, 320, -20, 0, 0},
         {340, 320, -20, 0, 0},
         {370, 320, 20, 0, 0}},
        // The first runs away faster than the second follows: nothing changes.
        {"receding",
         {380, 330, -60, 0, 0},
         {400, 330, -30, 0, 0},
         {320, 330, -60, 0, 0},
         {370, 330, -30, 0, 0}},
        // A molecule at rest is pushed by one that runs into it and stops.
        {"at rest",
         {352, 330, 0, 0, 0},
         {250, 330, 92, 0, 0},
         {352, 330, 92, 0, 0},
         {342, 330, 0, 0, 0}},
    };
    for (const TPairCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* vessel = new TRectGasContainer(&host, 1, TRect(0, 0, 100, 100));
        auto* gas = new TIdealGas(vessel, 2, 0, 4);
        (*gas)[0] = c.first;
        (*gas)[1] = c.second;
        gas->CalcNext();
        EXPECT_EQ((*gas)[0].x, c.firstAfter.x);
        EXPECT_EQ((*gas)[0].vx, c.firstAfter.vx);
        EXPECT_EQ((*gas)[0].vy, c.firstAfter.vy);
        EXPECT_EQ((*gas)[1].x, c.secondAfter.x);
        EXPECT_EQ((*gas)[1].y, c.secondAfter.y);
        EXPECT_EQ((*gas)[1].vx, c.secondAfter.vx);
        EXPECT_EQ((*gas)[1].vy, c.secondAfter.vy);
        // The later one is the cell's occupant.
        EXPECT_EQ(*gas->grid.CellOf((*gas)[1]), 1);
    }
}

TEST_F(RectVessel, ALoneMoleculeAtRestNeverMoves) {
    auto* vessel = new TRectGasContainer(&host, 1, TRect(0, 0, 100, 100));
    auto* gas = new TIdealGas(vessel, 1, 0, 4);
    (*gas)[0] = {1600, 1600, 0, 0, 0};
    for (int i = 0; i < 100; ++i) {
        gas->CalcNext();
    }
    EXPECT_EQ((*gas)[0].x, 1600);
    EXPECT_EQ((*gas)[0].y, 1600);
}

TEST_F(RectVessel, AResetGivesTheFiveSpeedsEveryMoleculeInsideAndAnEmptyGrid) {
    for (const unsigned speed : {1u, 7u, 64u}) {
        SCOPED_TRACE(speed);
        std::srand(speed);
        auto* vessel = new TRectGasContainer(&host, 1, TRect(0, 0, 130, 200));
        auto* gas = new TIdealGas(vessel, 200, speed, 4);
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(GridEmpty(*gas));
            const int s = int(speed);
            for (int i = 0; i < gas->count; ++i) {
                const TMolecule& m = (*gas)[i];
                for (const int v : {int(m.vx), int(m.vy)}) {
                    EXPECT_TRUE(v == -s || v == -s / 2 || v == 0 || v == s / 2 || v == s) << v;
                }
                EXPECT_EQ(m.x % 32, 0);
                EXPECT_EQ(m.y % 32, 0);
                EXPECT_TRUE(vessel->ContainsGas(TPoint(m.x / 32, m.y / 32)));
            }
            // During the first step no molecule finds a partner written before the step.
            gas->Reset();
        }
    }
}

TEST_F(RectVessel, AThousandStepsKeepEveryMoleculeInsideAndTheEnergyAlmostConstant) {
    std::srand(1);
    auto* vessel = new TRectGasContainer(&host, 1, TRect(0, 0, 130, 188));
    auto* gas = new TIdealGas(vessel, 200, 64, 4);
    const double start = double(gas->KineticEnergy());
    ASSERT_GT(start, 0);
    int collisions = 0;
    for (int step = 0; step < 1000; ++step) {
        TIdealGas::TMolecule before[200];
        for (int i = 0; i < 200; ++i) {
            before[i] = (*gas)[i];
        }
        gas->CalcNext();
        for (int i = 0; i < gas->count; ++i) {
            const TMolecule& m = (*gas)[i];
            ASSERT_TRUE(vessel->ContainsGas(TPoint(m.x / 32, m.y / 32))) << step << " " << i;
            collisions += std::abs(m.vx) != std::abs(before[i].vx) ||
                          std::abs(m.vy) != std::abs(before[i].vy);
        }
    }
    // The molecules do meet, and the rounding of the collisions changes the energy a little:
    // over 1000 steps between -0.9 % and +1.8 % for the seeds 1 to 20 (-0.85 % for this one),
    // a slow heating that reaches 4 to 9 % after 10000 steps.
    EXPECT_GT(collisions, 100);
    const double end = double(gas->KineticEnergy());
    EXPECT_NEAR(end / start, 1.0, 0.03);
}

TEST(IdealGasReset, AVesselWithoutRoomPlacesNothingAndDoesNotHang) {
    // An empty rough rectangle.
    TGasOn empty(new TOpenVessel(TRect(5, 5, 5, 40), [](const TPoint&) { return true; }), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((*empty.gas)[i].x, 0);
        EXPECT_EQ((*empty.gas)[i].y, 0);
    }
    // A rough rectangle of which no pixel is gas space.
    TGasOn none(new TOpenVessel(TRect(0, 0, 50, 50), [](const TPoint&) { return false; }), 10);
    EXPECT_EQ((*none.gas)[3].x, 0);
    // One pixel of gas space: the draws rarely find it, the scan does.
    TGasOn one(new TOpenVessel(TRect(0, 0, 200, 150),
                               [](const TPoint& p) { return p.x == 123 && p.y == 77; }),
               10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ((*one.gas)[i].x, 123 * 32);
        EXPECT_EQ((*one.gas)[i].y, 77 * 32);
    }
}

TEST(IdealGasDraw, EveryMoleculeIsOnePixelOfTheGasColour) {
    platform::harness::Session session;
    TGasOn g(Box(40, 30), 3);
    TIdealGas& gas = *g.gas;
    gas[0] = {0, 0, 0, 0, 0};
    gas[1] = {std::int16_t(5 * 32 + 31), std::int16_t(7 * 32), 0, 0, 0};
    gas[2] = {std::int16_t(39 * 32), std::int16_t(29 * 32 + 5), 0, 0, 0};
    gas.colour = TColor(0, 255, 0);
    TMemoryDC dc;
    TBitmap bitmap(40, 30, 1, 32);
    dc.SelectObject(bitmap);
    dc.PatBlt(0, 0, 40, 30, BLACKNESS);
    gas.Draw(dc);
    int lit = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            lit += dc.GetPixel(x, y) != TColor(0, 0, 0);
        }
    }
    EXPECT_EQ(lit, 3);
    EXPECT_EQ(dc.GetPixel(0, 0), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(5, 7), TColor(0, 255, 0));
    EXPECT_EQ(dc.GetPixel(39, 29), TColor(0, 255, 0));
    dc.RestoreBitmap();
}

}  // namespace
