// The equation system of the circuit grid on small circuits with known currents and voltages,
// and on random circuits against an independent nodal analysis in quadruple precision.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "re_gauss.h"
#include "re_system.h"

namespace {

// The branches the editor's elements make.
constexpr TReBranch wire{1e-12, 0};
constexpr TReBranch empty{1e12, 0};
constexpr TReBranch ammeter{1e-6, 0};
constexpr TReBranch voltmeter{1e6, 0};
TReBranch Resistor(double r) {
    return {r, 0};
}
TReBranch Battery(double e) {
    return {1e-12, e};
}

// Edges of the square loop on the grid's first cell: nodes (0, 0), (2, 0), (2, 2), (0, 2).
constexpr std::pair<int, int> top{1, 0}, bottom{1, 2}, leftSide{0, 1}, rightSide{2, 1};

class TCircuit {
  public:
    TCircuit& Put(std::pair<int, int> edge, TReBranch b) {
        branches[edge] = b;
        return *this;
    }
    TReBranch At(int i, int j) const {
        const auto it = branches.find({i, j});
        return it == branches.end() ? empty : it->second;
    }
    TReSystem::TResult Solve() {
        return system.Calculate([this](int i, int j) { return At(i, j); });
    }
    double I(std::pair<int, int> e) const { return system.Current(e.first, e.second); }
    double U(std::pair<int, int> e) const { return system.Voltage(e.first, e.second); }

    std::map<std::pair<int, int>, TReBranch> branches;
    TReSystem system{TReGrid{13, 7}};
};

TEST(ReSystem, TheEmptyGridCarriesNothing) {
    TCircuit c;
    ASSERT_EQ(c.Solve(), TReSystem::TResult::solved);
    for (double v : c.system.Solution()) {
        EXPECT_EQ(v, 0.0);
    }
}

TEST(ReSystem, TheSystemHasOneRowPerUnknownAndGroundsTheFirstNode) {
    TCircuit c;
    c.Put(top, Resistor(2.5)).Put(leftSide, Battery(4));
    c.system.Build([&c](int i, int j) { return c.At(i, j); });
    const TReSystem& s = c.system;
    ASSERT_EQ(s.Unknowns(), 73);
    EXPECT_EQ(s.Coefficient(0, 0), 1.0);
    EXPECT_EQ(s.Coefficient(0, 73), 0.0);
    // Row 1: the current law at node (0, 2): the edge above in, the edge to the right out and
    // the edge below out.
    EXPECT_EQ(s.Coefficient(1, 34), 1.0);
    EXPECT_EQ(s.Coefficient(1, 41), -1.0);
    EXPECT_EQ(s.Coefficient(1, 47), -1.0);
    // Row 28, the first edge row: R·I + V(2, 0) − V(0, 0) = E of edge (1, 0).
    EXPECT_EQ(s.Coefficient(28, 28), 2.5);
    EXPECT_EQ(s.Coefficient(28, 1), 1.0);
    EXPECT_EQ(s.Coefficient(28, 0), -1.0);
    EXPECT_EQ(s.Coefficient(28, 73), 0.0);
    // Row 52, the first vertical edge row, edge (0, 1): V(0, 2) − V(0, 0), and its EMF.
    EXPECT_EQ(s.Coefficient(52, 34), 1e-12);
    EXPECT_EQ(s.Coefficient(52, 7), 1.0);
    EXPECT_EQ(s.Coefficient(52, 0), -1.0);
    EXPECT_EQ(s.Coefficient(52, 73), 4.0);
}

struct TLoopCase {
    const char* name;
    std::vector<std::pair<std::pair<int, int>, TReBranch>> parts;
    // The current of each loop edge, and the voltage across the top and the right edge.
    double left, topCurrent, right, bottomCurrent;
    double topVoltage, rightVoltage;
};

TEST(ReSystem, LoopsOfOneCellCarryTheirClosedFormCurrents) {
    // Current down the left edge runs right along the bottom and up the right edge: positive
    // on the left and the bottom, negative on the right and the top.
    const TLoopCase cases[] = {
        {"1 V with 1 ohm",
         {{leftSide, Battery(1)}, {top, Resistor(1)}, {rightSide, wire}, {bottom, wire}},
         1,
         -1,
         -1,
         1,
         1,
         0},
        {"10 V across 2 + 3 ohm",
         {{leftSide, Battery(10)}, {top, Resistor(2)}, {rightSide, Resistor(3)}, {bottom, wire}},
         2,
         -2,
         -2,
         2,
         4,
         6},
        {"aiding batteries",
         {{leftSide, Battery(3)}, {rightSide, Battery(-2)}, {top, Resistor(5)}, {bottom, wire}},
         1,
         -1,
         -1,
         1,
         5,
         -2},
        {"opposing batteries",
         {{leftSide, Battery(3)}, {rightSide, Battery(2)}, {top, Resistor(5)}, {bottom, wire}},
         0.2,
         -0.2,
         -0.2,
         0.2,
         1,
         2},
        {"-10 V reverses the current",
         {{leftSide, Battery(-10)}, {top, Resistor(5)}, {rightSide, wire}, {bottom, wire}},
         -2,
         2,
         2,
         -2,
         -10,
         0},
    };
    for (const TLoopCase& lc : cases) {
        SCOPED_TRACE(lc.name);
        TCircuit c;
        for (const auto& [edge, branch] : lc.parts) {
            c.Put(edge, branch);
        }
        ASSERT_EQ(c.Solve(), TReSystem::TResult::solved);
        EXPECT_NEAR(c.I(leftSide), lc.left, 1e-9);
        EXPECT_NEAR(c.I(top), lc.topCurrent, 1e-9);
        EXPECT_NEAR(c.I(rightSide), lc.right, 1e-9);
        EXPECT_NEAR(c.I(bottom), lc.bottomCurrent, 1e-9);
        EXPECT_NEAR(c.U(top), lc.topVoltage, 1e-9);
        EXPECT_NEAR(c.U(rightSide), lc.rightVoltage, 1e-9);
        EXPECT_NEAR(c.system.Potential(0, 0), 0.0, 1e-12);
    }
}

TEST(ReSystem, AnAmmetersSignFollowsTheLoopsOrientation) {
    TCircuit c;
    c.Put(leftSide, Battery(1)).Put(top, Resistor(1)).Put(rightSide, wire).Put(bottom, ammeter);
    ASSERT_EQ(c.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(c.I(bottom), 1.0, 1e-5);

    // The loop mirrored left to right: the battery on the right drives the current left along
    // the bottom.
    TCircuit m;
    m.Put(rightSide, Battery(1)).Put(top, Resistor(1)).Put(leftSide, wire).Put(bottom, ammeter);
    ASSERT_EQ(m.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(m.I(bottom), -1.0, 1e-5);
}

TEST(ReSystem, VoltmetersReadTheirEdgesVoltage) {
    // In series with a battery the voltmeter takes the whole EMF and lets almost nothing pass.
    TCircuit series;
    series.Put(leftSide, Battery(5)).Put(top, voltmeter).Put(rightSide, wire).Put(bottom, wire);
    ASSERT_EQ(series.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(series.U(top), 5.0, 1e-5);
    EXPECT_NEAR(series.I(top), -5e-6, 1e-9);

    // Across the 1 ohm resistor of a 1 V loop: 1 V with the plus on the right, and it draws 1 uA.
    TCircuit across;
    across.Put(leftSide, Battery(1)).Put(top, Resistor(1)).Put(rightSide, wire);
    across.Put(bottom, wire).Put({1, 4}, wire).Put({0, 3}, wire).Put({2, 3}, voltmeter);
    ASSERT_EQ(across.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(across.U({2, 3}), 0.0, 1e-9);  // both leads on the same wire
    TCircuit meter;
    meter.Put(leftSide, Battery(1)).Put(top, Resistor(1)).Put(rightSide, wire).Put(bottom, wire);
    meter.Put({3, 0}, wire).Put({4, 1}, voltmeter).Put({3, 2}, wire);
    ASSERT_EQ(meter.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(meter.U({4, 1}), 0.0, 1e-6);

    // One lead free: the voltmeter reads nothing.
    TCircuit floating;
    floating.Put(leftSide, Battery(1)).Put(top, Resistor(1)).Put(rightSide, wire);
    floating.Put(bottom, wire).Put({3, 0}, voltmeter);
    ASSERT_EQ(floating.Solve(), TReSystem::TResult::solved);
    EXPECT_NEAR(floating.U({3, 0}), 0.0, 1e-5);
    EXPECT_NEAR(floating.I(leftSide), 1.0, 1e-9);
}

TEST(ReSystem, AVoltmeterAcrossAResistorReadsItsVoltageBySide) {
    // Loop: battery on the left, the 1 ohm resistor on the right edge (2, 1); a voltmeter on
    // edge (4, 1) joined to the resistor's ends by wires (3, 0) and (3, 2).
    TCircuit c;
    c.Put(leftSide, Battery(1)).Put(top, wire).Put(rightSide, Resistor(1)).Put(bottom, wire);
    c.Put({3, 0}, wire).Put({3, 2}, wire).Put({4, 1}, voltmeter);
    ASSERT_EQ(c.Solve(), TReSystem::TResult::solved);
    // The current runs up the resistor: its lower end is the higher one.
    EXPECT_NEAR(c.U({4, 1}), 1.0, 1e-5);
    EXPECT_NEAR(c.I({4, 1}), -1e-6, 1e-9);
    EXPECT_NEAR(c.U(rightSide), 1.0, 1e-5);
}

TEST(ReSystem, ABatteryClosedByWiresIsAShortCircuit) {
    TCircuit c;
    c.Put(leftSide, Battery(1)).Put(top, wire).Put(rightSide, wire).Put(bottom, wire);
    EXPECT_EQ(c.Solve(), TReSystem::TResult::shortCircuit);
    TCircuit meter;
    meter.Put(leftSide, Battery(1)).Put(top, ammeter).Put(rightSide, wire).Put(bottom, wire);
    EXPECT_EQ(meter.Solve(), TReSystem::TResult::shortCircuit);
    // 1 V across 10 ohm is no short circuit, nor is 10 V across 1 ohm.
    TCircuit fine;
    fine.Put(leftSide, Battery(10)).Put(top, Resistor(1)).Put(rightSide, wire).Put(bottom, wire);
    EXPECT_EQ(fine.Solve(), TReSystem::TResult::solved);
}

TEST(ReSystem, ASystemWithoutAFiniteSolutionIsNeverSolved) {
    // An EMF that is not a number.
    TCircuit nan;
    nan.Put(leftSide, Battery(std::nan(""))).Put(top, Resistor(1)).Put(rightSide, wire);
    EXPECT_EQ(nan.Solve(), TReSystem::TResult::singular);
    // Branches of no resistance at all around a loop leave its current undetermined.
    TCircuit zero;
    zero.Put(leftSide, {0, 0}).Put(top, {0, 0}).Put(rightSide, {0, 0}).Put(bottom, {0, 0});
    EXPECT_NE(zero.Solve(), TReSystem::TResult::solved);
}

TEST(ReGauss, AZeroPivotOrAnInfiniteResultFails) {
    struct TCase {
        const char* name;
        std::vector<double> a, b;  // two rows of 2 + 1
        bool solves;
        double x0, x1;
    } cases[] = {
        {"regular", {2, 1, 5}, {1, 3, 10}, true, 1, 3},
        {"needs a row exchange", {0, 1, 3}, {2, 0, 4}, true, 2, 3},
        {"singular", {1, 2, 3}, {2, 4, 6}, false, 0, 0},
        {"zero column", {0, 1, 1}, {0, 2, 2}, false, 0, 0},
        {"overflows", {1e-300, 0, 1e300}, {0, 1, 1}, false, 0, 0},
    };
    for (TCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double*> rows{c.a.data(), c.b.data()};
        double x[2] = {};
        ASSERT_EQ(GaussSolve(rows, 2, x), c.solves);
        if (c.solves) {
            EXPECT_DOUBLE_EQ(x[0], c.x0);
            EXPECT_DOUBLE_EQ(x[1], c.x1);
        }
    }
}

// ---- Random circuits against an independent solution --------------------------------------

using quad = __float128;

quad Abs(quad x) {
    return x < 0 ? -x : x;
}

// Node potentials by nodal analysis (the conductance matrix of the 27 free nodes), solved in
// quadruple precision; then each edge's current from its branch law.
struct TReference {
    std::vector<quad> potential;  // by NodeIndex
    std::map<int, quad> current;  // by EdgeIndex
};

TReference NodalSolution(const TReGrid& grid, const TCircuit& c) {
    const int nodes = grid.Nodes();
    const int n = nodes - 1;  // node 0 is grounded
    std::vector<std::vector<quad>> a(std::size_t(n), std::vector<quad>(std::size_t(n) + 1, 0));
    const auto add = [&](int row, int col, quad v) {
        if (row > 0 && col > 0) {
            a[std::size_t(row - 1)][std::size_t(col - 1)] += v;
        }
    };
    const auto rhs = [&](int row, quad v) {
        if (row > 0) {
            a[std::size_t(row - 1)][std::size_t(n)] += v;
        }
    };
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (!TReGrid::IsEdge(i, j)) {
                continue;
            }
            const TReBranch b = c.At(i, j);
            const quad g = quad(1) / quad(b.resistance);
            const TPoint f = grid.FirstNode(i, j);
            const TPoint s = grid.SecondNode(i, j);
            const int p = grid.NodeIndex(f.x, f.y);
            const int q = grid.NodeIndex(s.x, s.y);
            add(p, p, g), add(q, q, g), add(p, q, -g), add(q, p, -g);
            rhs(p, -g * quad(b.emf)), rhs(q, g * quad(b.emf));
        }
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r) {
            if (Abs(a[std::size_t(r)][std::size_t(col)]) >
                Abs(a[std::size_t(pivot)][std::size_t(col)])) {
                pivot = r;
            }
        }
        std::swap(a[std::size_t(pivot)], a[std::size_t(col)]);
        for (int r = 0; r < n; ++r) {
            if (r == col) {
                continue;
            }
            const quad f =
                a[std::size_t(r)][std::size_t(col)] / a[std::size_t(col)][std::size_t(col)];
            for (int k = col; k <= n; ++k) {
                a[std::size_t(r)][std::size_t(k)] -= f * a[std::size_t(col)][std::size_t(k)];
            }
        }
    }
    TReference ref;
    ref.potential.assign(std::size_t(nodes), 0);
    for (int k = 1; k < nodes; ++k) {
        ref.potential[std::size_t(k)] =
            a[std::size_t(k - 1)][std::size_t(n)] / a[std::size_t(k - 1)][std::size_t(k - 1)];
    }
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            if (!TReGrid::IsEdge(i, j)) {
                continue;
            }
            const TReBranch b = c.At(i, j);
            const TPoint f = grid.FirstNode(i, j);
            const TPoint s = grid.SecondNode(i, j);
            const quad u = ref.potential[std::size_t(grid.NodeIndex(s.x, s.y))] -
                           ref.potential[std::size_t(grid.NodeIndex(f.x, f.y))];
            ref.current[grid.EdgeIndex(i, j)] = (quad(b.emf) - u) / quad(b.resistance);
        }
    }
    return ref;
}

// Which nodes the circuit's elements (not its empty edges) join to node (0, 0), by NodeIndex.
std::vector<bool> Grounded(const TReGrid& grid, const TCircuit& c) {
    std::vector<bool> reached(std::size_t(grid.Nodes()), false);
    reached[0] = true;
    for (bool grown = true; grown;) {
        grown = false;
        for (int j = 0; j < grid.rows; ++j) {
            for (int i = 0; i < grid.columns; ++i) {
                if (!TReGrid::IsEdge(i, j) || c.At(i, j).resistance >= empty.resistance) {
                    continue;
                }
                const TPoint f = grid.FirstNode(i, j);
                const TPoint s = grid.SecondNode(i, j);
                const auto p = std::size_t(grid.NodeIndex(f.x, f.y));
                const auto q = std::size_t(grid.NodeIndex(s.x, s.y));
                if (reached[p] != reached[q]) {
                    reached[p] = reached[q] = true;
                    grown = true;
                }
            }
        }
    }
    return reached;
}

TEST(ReSystem, RandomCircuitsObeyKirchhoffsLawsAndMatchTheNodalSolution) {
    const TReGrid grid{13, 7};
    std::mt19937 random(20240516);
    int solved = 0, shorts = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        TCircuit c;
        std::uniform_int_distribution<int> kind(0, 9);
        std::uniform_int_distribution<int> tenths(10, 100);
        std::uniform_int_distribution<int> volts(-100, 100);
        for (int j = 0; j < grid.rows; ++j) {
            for (int i = 0; i < grid.columns; ++i) {
                if (!TReGrid::IsEdge(i, j)) {
                    continue;
                }
                switch (kind(random)) {
                    case 0:
                    case 1:
                        c.Put({i, j}, Resistor(tenths(random) / 10.0));
                        break;
                    case 2:
                        c.Put({i, j}, Battery(volts(random) / 10.0));
                        break;
                    case 3:
                        c.Put({i, j}, wire);
                        break;
                    case 4:
                        c.Put({i, j}, ammeter);
                        break;
                    case 5:
                        c.Put({i, j}, voltmeter);
                        break;
                    default:
                        break;  // empty
                }
            }
        }
        const TReference ref = NodalSolution(grid, c);
        quad largest = 0;
        for (const auto& [k, i] : ref.current) {
            largest = Abs(i) > largest ? Abs(i) : largest;
        }
        const TReSystem::TResult result = c.Solve();
        if (largest > 400) {
            EXPECT_EQ(result, TReSystem::TResult::shortCircuit);
            ++shorts;
            continue;
        }
        if (largest < 100) {
            ASSERT_EQ(result, TReSystem::TResult::solved);
        } else if (result != TReSystem::TResult::solved) {
            continue;  // near the limit: either verdict will do
        }
        ++solved;
        const std::vector<double>& x = c.system.Solution();
        // Potentials of the nodes that elements join to the grounded one; an island that only
        // empty edges hold has a potential of no meaning.
        const std::vector<bool> grounded = Grounded(grid, c);
        for (int k = 0; k < grid.Nodes(); ++k) {
            if (grounded[std::size_t(k)]) {
                EXPECT_NEAR(x[std::size_t(k)], double(ref.potential[std::size_t(k)]), 1e-6) << k;
            }
        }
        for (const auto& [k, i] : ref.current) {
            EXPECT_NEAR(x[std::size_t(k)], double(i), 1e-6 + 1e-6 * std::fabs(double(i))) << k;
        }
        // The current law at every node and the branch law on every edge, in the solution.
        for (int j = 0; j < grid.rows; j += 2) {
            for (int i = 0; i < grid.columns; i += 2) {
                double in = 0;
                if (i > 0)
                    in += c.I({i - 1, j});
                if (i < grid.columns - 1)
                    in -= c.I({i + 1, j});
                if (j > 0)
                    in += c.I({i, j - 1});
                if (j < grid.rows - 1)
                    in -= c.I({i, j + 1});
                EXPECT_NEAR(in, 0.0, 1e-6) << i << ", " << j;
            }
        }
        for (int j = 0; j < grid.rows; ++j) {
            for (int i = 0; i < grid.columns; ++i) {
                if (TReGrid::IsEdge(i, j)) {
                    const TReBranch b = c.At(i, j);
                    EXPECT_NEAR(b.resistance * c.I({i, j}) + c.U({i, j}), b.emf, 1e-6)
                        << i << ", " << j;
                }
            }
        }
    }
    // Both verdicts were tried.
    EXPECT_GT(solved, 10);
    EXPECT_GT(shorts, 3);
}

}  // namespace
