// Function objects and fast tables: the grid of a table, lookups against direct evaluation,
// the quadratic estimate, the domain and the refused inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "classlib/checks.h"
#include "scenekit/fast_func.h"
#include "scenekit/fast_func_square.h"
#include "scenekit/func_direct.h"

namespace {

// Checks function wrappers and the lookup tables sampled from them against direct evaluation. A
// plain table answers with the sample at the grid point at or left of the argument; the square
// table adds a slope per grid point and estimates between them. Init replaces a table's grid, and
// the slopes have to be rebuilt along with it. Refused input is recognised by the text of the
// failed condition, so rewording a condition in the tables breaks these tests.
double Square(double x) {
    return x * x;
}

double Cube(double x) {
    return x * x * x;
}

// Zero and NaN both compare false, so they lie outside this domain.
int Positive(double x) {
    return x > 0;
}

// Counts its evaluations.
class TCounted : public TFuncBase<double, double> {
  public:
    double operator()(double x) const override {
        ++calls;
        return 3 * x + 1;
    }
    // Mutable because the evaluation operator is const.
    mutable int calls = 0;
};

// Turns a failure into comparable text: the bare condition for a precondition, a "check " prefix
// for an internal check, and an empty string when the call succeeds. Other exceptions pass through
// to the test framework.
std::string FailedCondition(auto&& call) {
    try {
        call();
    } catch (const xprecondition& e) {
        return e.Condition();
    } catch (const xcheck& e) {
        return "check " + e.Condition();
    }
    return "";
}

TEST(DirectFunc, CallsThroughBothPointers) {
    const TDirectFunc<double, double> everywhere(&Square);
    EXPECT_DOUBLE_EQ(everywhere(3), 9);
    EXPECT_TRUE(everywhere.IsDefined(-1e300));
    // Without a domain function even NaN counts as defined.
    EXPECT_TRUE(everywhere.IsDefined(std::numeric_limits<double>::quiet_NaN()));

    const TDirectFunc<double, double> positive(&Square, &Positive);
    const TFuncBase<double, double>& f = positive;
    // The call does not consult the domain: -2 is outside it and is still evaluated.
    EXPECT_DOUBLE_EQ(f(-2), 4);
    EXPECT_TRUE(f.IsDefined(0.5));
    EXPECT_FALSE(f.IsDefined(0));
}

TEST(DirectFunc, RefusesANullFunction) {
    EXPECT_EQ(FailedCondition([] { TDirectFunc<double, double> f(nullptr); }), "_f");
    EXPECT_EQ(FailedCondition([] { TDirectFunc<double, double> f(&Square, nullptr); }), "_domain");
}

TEST(FastFunc, QuarterGridOfTheUnitInterval) {
    const TCounted f;
    const TFastFunc table(f, 0, 1, 0.25);
    EXPECT_EQ(table.GetPointsNum(), 5u);
    EXPECT_EQ(f.calls, 5);  // one evaluation per grid point, none for the repeated entry
    EXPECT_DOUBLE_EQ(table.GetFirstArg(), 0);
    EXPECT_DOUBLE_EQ(table.GetStep(), 0.25);
    for (unsigned i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(table.GetSample(i), float(3 * 0.25 * i + 1)) << i;
    }
    // The index one past the last grid point can be read and repeats the last sample.
    EXPECT_FLOAT_EQ(table.GetSample(5), table.GetSample(4));
}

TEST(FastFunc, LookupTakesTheGridPointAtOrBelow) {
    const TFastFunc table(&Square, 0, 1, 0.25);
    struct Case {
        double x;
        double expected;
    };
    // The index is the distance from a in steps, truncated: 0.49 / 0.25 = 1.96 gives point 1 and
    // 0.0625, and 1.2499 / 0.25 = 4.9996 gives point 4 and 1.
    const Case cases[] = {
        {0, 0},
        {0.24, 0},
        {0.25, 0.0625},
        {0.49, 0.0625},
        {0.5, 0.25},
        {0.99, 0.5625},
        {1, 1},
        {1.1, 1},
        {1.2499, 1},
        // Less than one step left of a still truncates to the first cell.
        {-0.2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(float(table(c.x)), float(c.expected)) << c.x;
    }
}

TEST(FastFunc, DomainRunsOneStepBeyondTheLastGridPoint) {
    const TFastFunc table(&Square, 0, 1, 0.25);
    EXPECT_TRUE(table.IsDefined(0));
    EXPECT_TRUE(table.IsDefined(1.2499));
    EXPECT_FALSE(table.IsDefined(1.25));
    // Stricter than the lookup, which still answers for arguments less than one step left of a.
    EXPECT_FALSE(table.IsDefined(-1e-12));
    EXPECT_FALSE(table.IsDefined(std::numeric_limits<double>::quiet_NaN()));
}

TEST(FastFunc, LookupsOutsideTheTableFail) {
    const TFastFunc table(&Square, 0, 1, 0.25);
    // The first value is exactly one step left, where truncation no longer gives 0; 1.25 is the
    // first argument past the cell that follows the last grid point.
    const double outside[] = {-0.25,
                              -1e9,
                              1.25,
                              1e300,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (double x : outside) {
        EXPECT_EQ(FailedCondition([&] { (void)table(x); }), "i < N") << x;
    }
}

TEST(FastFunc, StepThatDoesNotDivideTheIntervalGivesAFinerGridEndingAtB) {
    // 1 / 0.3 = 3.33: four intervals of 0.25, never a step above the one asked for.
    const TFastFunc table(&Square, 0, 1, 0.3);
    EXPECT_EQ(table.GetPointsNum(), 5u);
    EXPECT_DOUBLE_EQ(table.GetStep(), 0.25);
    EXPECT_FLOAT_EQ(table.GetSample(4), 1);
    // A step above the interval: one interval, both ends sampled.
    const TFastFunc wide(&Square, 2, 3, 10);
    EXPECT_EQ(wide.GetPointsNum(), 2u);
    EXPECT_FLOAT_EQ(wide.GetSample(0), 4);
    EXPECT_FLOAT_EQ(wide.GetSample(1), 9);
    // (3.9 - 2) / 1 truncates to point 1, the last one, so the cell beyond b = 3 answers with 9.
    EXPECT_FLOAT_EQ(float(wide(3.9)), 9);
}

TEST(FastFunc, MatchesDirectEvaluationWithinOneStep) {
    // A lookup is the sample at the cell's left end: off by at most the rise over one cell.
    const double h = 0.001;
    // The slope of the sine never exceeds 1, so the rise over a cell is at most h; the extra 1e-6
    // allows for rounding.
    const TFastFunc table(&std::sin, 0, 3, h);
    // The stride is no multiple of h, so the arguments fall at varying places within the cells.
    for (double x = 0; x < 3; x += 0.0137) {
        EXPECT_NEAR(table(x), std::sin(x), h + 1e-6) << x;
    }
}

TEST(FastFunc, RefusesGridsWithoutAnInterval) {
    struct Case {
        double a, b, e;
        const char* condition;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The text shows which condition fails first. A NaN bound makes "_b > _a" false. A step of
    // -0.25 or NaN is nonzero, so it passes "_e" and fails at "_e > 0". A step of 1e-6 asks for
    // about a million intervals, beyond the limit on points.
    const Case cases[] = {
        {0, 1, 0, "_e"},
        {1, 1, 0.1, "_b > _a"},
        {2, 1, 0.1, "_b > _a"},
        {nan, 1, 0.1, "_b > _a"},
        {0, 1, -0.25, "_e > 0"},
        {0, 1, nan, "_e > 0"},
        {0, 1, 1e-6, "m < maxPoints"},
        {0, inf, 1, "m < maxPoints"},
        {-inf, inf, 1, "m < maxPoints"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailedCondition([&] { TFastFunc t(&Square, c.a, c.b, c.e); }), c.condition)
            << c.a << " " << c.b << " " << c.e;
    }
    // The largest table still fits: 65534 intervals, 65535 grid points.
    const TFastFunc largest(&Square, 0, 65534, 1);
    EXPECT_EQ(largest.GetPointsNum(), 65535u);
    // The argument lies in the cell beyond b and gets the last sample.
    EXPECT_FLOAT_EQ(float(largest(65534.5)), float(65534.0 * 65534.0));
}

TEST(FastFunc, InitAgainReplacesTheGrid) {
    TFastFunc table(&Square, 0, 1, 0.25);
    table.Init(TDirectFunc<double, double>(&Cube), -1, 1, 0.5);
    EXPECT_EQ(table.GetPointsNum(), 5u);
    // (-0.9 + 1) / 0.5 truncates to point 0, the cube of -1; below, 0.6 gives 3.2 and so point 3
    // at 0.5, whose cube is 0.125.
    EXPECT_FLOAT_EQ(float(table(-0.9)), -1);
    EXPECT_FLOAT_EQ(float(table(0.6)), 0.125);
    // A refused grid leaves the old one.
    EXPECT_THROW(table.Init(TDirectFunc<double, double>(&Square), 1, 0, 0.5), xprecondition);
    // The bounds are checked before the grid is touched, so the cubes are still there.
    EXPECT_FLOAT_EQ(float(table(0.6)), 0.125);
}

TEST(SquareFastFunc, SlopesAreOneSidedDifferenceQuotients) {
    const TSquareFastFunc table(&Square, 0, 1, 0.25);
    // The difference quotients use a hundredth of the grid step.
    const double d = 0.0025;
    // The first point has no neighbour inside the interval on its left, so its quotient looks
    // forward; the others look backward. For the square that gives d here and 2x - d elsewhere,
    // such as 0.4975 at 0.25.
    EXPECT_FLOAT_EQ(table.GetSlope(0), float(d * d / d));
    for (unsigned i = 1; i < 5; ++i) {
        const double x = 0.25 * i;
        EXPECT_NEAR(table.GetSlope(i), (x * x - (x - d) * (x - d)) / d, 1e-5) << i;
    }
    EXPECT_EQ(table.GetSlope(5), 0);
}

TEST(SquareFastFunc, QuadraticEstimateBetweenGridPoints) {
    const TSquareFastFunc table(&Square, 0, 1, 0.25);
    // Cell 1 from 0.0625 with slopes 0.4975 and 0.9975: 0.0625 + 0.05 (0.4975 + 0.05).
    EXPECT_NEAR(table(0.3), 0.089875, 1e-6);
    // The exact square is 0.09. The backward slopes are low by 0.0025, which over a distance of
    // 0.05 leaves the estimate 0.000125 short.
    EXPECT_NEAR(table(0.3), 0.09, 2e-4);
    // On a grid point the sample itself.
    EXPECT_FLOAT_EQ(float(table(0.5)), 0.25f);
    // Far closer than the plain lookup across a fine grid.
    const TSquareFastFunc fine(&std::sin, 0, 3, 0.01);
    const TFastFunc plain(&std::sin, 0, 3, 0.01);
    double worstSquare = 0;
    double worstPlain = 0;
    for (double x = 0; x < 3; x += 0.00731) {
        worstSquare = std::fmax(worstSquare, std::fabs(fine(x) - std::sin(x)));
        worstPlain = std::fmax(worstPlain, std::fabs(plain(x) - std::sin(x)));
    }
    EXPECT_LT(worstSquare, 1e-4);
    EXPECT_GT(worstPlain, 50 * worstSquare);
}

TEST(SquareFastFunc, LeftOfTheFirstGridPointFails) {
    const TSquareFastFunc table(&Square, 0, 1, 0.25);
    // Even -1e-9 is refused here, whereas the plain table truncates it into the first cell.
    const double outside[] = {-0.25, -1e-9, 1.25, std::numeric_limits<double>::quiet_NaN()};
    for (double x : outside) {
        EXPECT_EQ(FailedCondition([&] { (void)table(x); }), "i < N") << x;
    }
    EXPECT_NO_THROW((void)table(1.2499));
}

TEST(SquareFastFunc, ANewGridRebuildsTheSlopes) {
    TSquareFastFunc table(&Square, 0, 1, 0.25);
    const TDirectFunc<double, double> cube(&Cube);
    table.Init(cube, 0, 2, 0.1);
    EXPECT_EQ(table.GetPointsNum(), 21u);
    // The bare sample at 1.5 would be 3.375 against a true 3.724, so this tolerance holds only if
    // the slopes were rebuilt for the cube.
    EXPECT_NEAR(table(1.55), Cube(1.55), 0.01);
    // Re-made through the base, the slopes no longer fit the table and are not read.
    static_cast<TFastFunc&>(table).Init(cube, 0, 1, 0.5);
    // The slopes still belong to the grid of 21 points while the table now has 3, so the sizes
    // differ and the lookup stops.
    EXPECT_EQ(FailedCondition([&] { (void)table(0.2); }), "check slopes.size() == table.size()");
}

}  // namespace
