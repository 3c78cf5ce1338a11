// The copy of a strip window to the screen, over every travelled distance and every piston
// displacement for the strip lengths both simulations render: every destination column shows
// strip column (N - b + x - x0) mod N and no piece reads outside the strip.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "strip_copy.h"
#include "wave_quantities.h"

namespace {

constexpr double scale = 40.0;

struct TBand {
    double min, max, step;
};

// The speeds sqrt (a / b) over the grids of a medium's two bands.
std::set<double> Speeds(const TBand& a, const TBand& b) {
    std::set<double> speeds;
    for (int i = 0; a.min + i * a.step <= a.max + 1e-9; ++i) {
        for (int j = 0; b.min + j * b.step <= b.max + 1e-9; ++j) {
            speeds.insert(std::sqrt((a.min + i * a.step) / (b.min + j * b.step)));
        }
    }
    return speeds;
}

struct TMedium {
    const char* name;
    int x0;        // source origin
    int w;         // visible width
    int maxShift;  // how far the medium's left end moves with the source (pistons)
    // The strip lengths it renders.
    std::set<int> lengths;
};

// The first simulation's frequencies (1.00 to 2.00 Hz by 0.05) at 4 m/s, pulse and harmonic.
void AddFirstSimulation(TMedium& m) {
    for (int i = 0; i <= 20; ++i) {
        for (const int pulse : {0, 1}) {
            m.lengths.insert(StripLength(pulse, scale, m.w, 4.0, 1.0 + 0.05 * i));
        }
    }
}

// The second simulation's harmonic waves at 1 Hz, at the default speed and the bands' speeds.
void AddSecondSimulation(TMedium& m, const TBand& a, const TBand& b) {
    m.lengths.insert(StripLength(0, scale, m.w, 4.0, 1.0));
    for (const double v : Speeds(a, b)) {
        m.lengths.insert(StripLength(0, scale, m.w, v, 1.0));
    }
}

// The areas are 390 pixels wide: W = 390 - x0 - 2; the pistons move up to 16 pixels.
std::vector<TMedium> Media() {
    TMedium rope{"rope", 40, 348, 0, {}};
    AddFirstSimulation(rope);
    AddSecondSimulation(rope, {0.9, 5.0, 0.01}, {0.03, 0.1, 0.001});
    TMedium piston{"piston", 113, 275, 16, {}};
    AddFirstSimulation(piston);
    AddSecondSimulation(piston, {0.9, 2.0, 0.05}, {0.05, 0.1, 0.005});
    TMedium bar{"bar", 50, 338, 0, {}};
    AddSecondSimulation(bar, {50, 200, 2}, {2, 10, 0.1});
    return {rope, piston, bar};
}

// The columns of the window [left, right) that the pieces do not fill in order with strip
// column (n - b + x - x0) mod n, or fill from outside the strip.
int WrongColumns(int left, int right, int x0, int b, int n) {
    int wrong = 0;
    int x = left;
    for (const TStripPiece& p : StripPieces(left, right, x0, b, n)) {
        if (p.dst != x || p.width <= 0 || p.src < 0 || p.src + p.width > n) {
            return right - left;
        }
        int expected = ((n - b + x - x0) % n + n) % n;
        for (int i = 0; i < p.width; ++i, ++x) {
            wrong += p.src + i != expected;
            expected = expected + 1 == n ? 0 : expected + 1;
        }
    }
    return wrong + (right - x);
}

TEST(StripCopy, EveryColumnShowsItsStripColumnAndNothingIsReadOutside) {
    for (const TMedium& m : Media()) {
        SCOPED_TRACE(m.name);
        EXPECT_FALSE(m.lengths.contains(0));
        int cases = 0;
        for (const int n : m.lengths) {
            for (int b = 0; b <= n; ++b) {
                for (int a = -m.maxShift; a <= m.maxShift; ++a) {
                    const int wrong = WrongColumns(m.x0 - a, m.x0 + m.w, m.x0, b, n);
                    ASSERT_EQ(wrong, 0) << "n " << n << " b " << b << " a " << a;
                    ++cases;
                }
            }
        }
        EXPECT_GT(cases, 0);
    }
}

TEST(StripCopy, OnePieceWithoutAWrapTwoAcrossTheStripsEnd) {
    struct TCase {
        const char* what;
        int left, right, x0, b, n;
        std::vector<TStripPiece> pieces;
    };
    const TCase cases[] = {
        // Phase 0: the medium right of the source shows strip column 0 onwards.
        {"phase 0", 40, 388, 40, 0, 480, {{40, 0, 348}}},
        {"no wrap", 40, 388, 40, 200, 480, {{40, 280, 200}, {240, 0, 148}}},
        {"the window ends at the strip's end", 40, 388, 40, 348, 480, {{40, 132, 348}}},
        {"a whole cycle travelled", 40, 388, 40, 480, 480, {{40, 0, 348}}},
        // A piston pushed 16 pixels left at phase 0: the columns left of the origin wrap to
        // the strip's end.
        {"piston left of the origin", 97, 388, 113, 0, 320, {{97, 304, 16}, {113, 0, 275}}},
        // A window wider than the strip: the last column, the whole strip, its start again.
        {"three pieces", 97, 388, 113, 265, 280, {{97, 279, 1}, {98, 0, 280}, {378, 0, 10}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TStripPiece>& expected = c.pieces;
        const auto pieces = StripPieces(c.left, c.right, c.x0, c.b, c.n);
        ASSERT_EQ(pieces.size(), expected.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].dst, expected[i].dst) << i;
            EXPECT_EQ(pieces[i].src, expected[i].src) << i;
            EXPECT_EQ(pieces[i].width, expected[i].width) << i;
        }
    }
    EXPECT_TRUE(StripPieces(40, 388, 40, 0, 0).empty());
    EXPECT_TRUE(StripPieces(40, 40, 40, 0, 480).empty());
}

}  // namespace
