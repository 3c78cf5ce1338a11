// TFraction and TRange: the 16-bit arithmetic of pixels per position and the clamp of bounds.
#include <gtest/gtest.h>

#include <string>

#include "classlib/checks.h"
#include "scenekit/fraction.h"
#include "scenekit/range.h"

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

struct FractionCase {
    int upper, lower, n;
    int product;   // n * f
    int quotient;  // n / f
};

TEST(Fraction, ProductsTruncateAndQuotientsRound) {
    const FractionCase cases[] = {
        {3, 2, 7, 10, 5},     // 7 * 3/2 = 10.5 -> 10; 7 / 1.5 = 4.67 -> 5
        {3, 2, -7, -10, -5},  // toward zero, not -11; -4.67 -> -5
        {3, 2, 10, 15, 7},    // 10 / 1.5 = 6.67 -> 7
        {3, 2, 9, 13, 6},     // 9 / 1.5 = 6.0
        {1, 1, 123, 123, 123}, {1, 1, -123, -123, -123},
        {2, 1, 3, 6, 2},      // 3 / 2 = 1.5 -> 2: halves go up
        {2, 1, -3, -6, -1},   // -1.5 -> -1: floor(x + 0.5)
        {600, 60, 7, 70, 1},  // the denominator 60 of graph scales
        {-3, 2, 7, -10, -5},  // negative numerator
        {3, -2, 7, -10, -5},  // negative denominator
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " with " + std::to_string(c.upper) + "/" +
                     std::to_string(c.lower));
        const TFraction f(c.upper, c.lower);
        EXPECT_EQ(c.n * f, c.product);
        EXPECT_EQ(c.n / f, c.quotient);
    }
}

TEST(Fraction, SixteenBitFieldsAndProducts) {
    // The fields are 16-bit: wider arguments wrap.
    const TFraction wide(70000, 1);
    EXPECT_EQ(wide.upper, 70000 - 65536);
    // The product is formed in 32 bits without overflow and only its low 16 bits are kept.
    const TFraction big(32767, 1);
    EXPECT_EQ(32767 * big, 1);  // 32767 * 32767 = 0x3FFF0001
    EXPECT_EQ(300 * big, static_cast<std::int16_t>(300 * 32767));
    const TFraction minusOne(1, -1);
    EXPECT_EQ(-32768 * minusOne, -32768);  // 32768 does not fit
    // The integer operand is a 16-bit value too.
    const TFraction one(1, 1);
    EXPECT_EQ(65537 * one, 1);
    EXPECT_EQ(65537 / one, 1);
    // The rounded quotient is exact even when it leaves 16 bits.
    const TFraction tiny(1, 32767);
    EXPECT_EQ(32767 / tiny, 32767 * 32767);
}

TEST(Fraction, ZeroDenominatorAndNumerator) {
    EXPECT_EQ(FailedPrecondition([] { TFraction(5, 0); }), "lower");
    // A denominator that wraps to 0 is caught as well.
    EXPECT_EQ(FailedPrecondition([] { TFraction(5, 65536); }), "lower");
    EXPECT_EQ(FailedPrecondition([] { TFraction(0, 1); }), "(none)");

    // Dividing by a zero fraction gives 0 rather than a division by zero.
    const TFraction zero(0, 1);
    EXPECT_EQ(10 * zero, 0);
    EXPECT_EQ(10 / zero, 0);
    EXPECT_EQ(-10 / zero, 0);
    // So does a product with a denominator zeroed after construction.
    TFraction broken(3, 2);
    broken.lower = 0;
    EXPECT_EQ(7 * broken, 0);
}

struct ClampCase {
    int lower, upper, v, clamped;
};

TEST(Range, WidthEmptinessAndClamp) {
    const TRange<int> none;
    EXPECT_EQ(none.Lower(), 0);
    EXPECT_EQ(none.Upper(), 0);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_TRUE(none.IsEmpty());

    EXPECT_EQ(TRange<int>(0, 10).Width(), 10);
    EXPECT_FALSE(TRange<int>(0, 10).IsEmpty());
    EXPECT_TRUE(TRange<int>(5, 5).IsEmpty());
    EXPECT_TRUE(TRange<int>(5, 2).IsEmpty());
    EXPECT_EQ(TRange<int>(5, 2).Width(), -3);

    const ClampCase cases[] = {
        {0, 10, -3, 0},
        {0, 10, 12, 10},
        {0, 10, 7, 7},
        {0, 10, 0, 0},
        {0, 10, 10, 10},
        {5, 5, -100, 5},
        {5, 5, 100, 5},
        {5, 5, 5, 5},
        // Inverted: the upper bound is tested first.
        {5, 2, 3, 2},
        {5, 2, 1, 5},
        {5, 2, 9, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " in " + std::to_string(c.lower) + ".." +
                     std::to_string(c.upper));
        EXPECT_EQ(TRange<int>(c.lower, c.upper).Clamp(c.v), c.clamped);
    }
}

TEST(Range, ShiftKeepsOrderAndBoundsAreSixteenBit) {
    EXPECT_EQ(TRange<int>(4, 9).Shift(-4), TRange<int>(0, 5));
    EXPECT_EQ(TRange<int>(9, 4).Shift(2), TRange<int>(11, 6));
    const TRange<int> wide(40000, -40000);
    EXPECT_EQ(wide.Lower(), 40000 - 65536);
    EXPECT_EQ(wide.Upper(), -40000 + 65536);
    // Other instances keep their own type.
    const TRange<double> r(0.5, 2.5);
    EXPECT_DOUBLE_EQ(r.Clamp(3.0), 2.5);
    EXPECT_DOUBLE_EQ(r.Width(), 2.0);
}

}  // namespace
