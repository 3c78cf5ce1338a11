// Read-out texts round a half away from zero, also a decimal half the double holds only nearly,
// and leave every other conversion to the C library.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "hostlink/value_text.h"

namespace {

TEST(ValueText, RoundsAHalfAwayFromZeroAsPeopleDo) {
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.1lf", 0.25, "0.3"},  // an exact binary half: printf alone gives "0.2"
        {"%.1lf", -0.25, "-0.3"},
        {"%.1lf", 0.75, "0.8"},
        {"%.1lf", 1.4 / 4, "0.4"},
        {"%.2lf", 402 * 4 / 1.6 * 1e-3, "1.01"},  // 1.005, held as 1.00499...
        {"%.0f", 2.5, "3"},
        {"%.1lf", 9.95, "10.0"},
        {"%.1lf", 0.96, "1.0"},
        {"%.1lf", 0.06, "0.1"},
        {"%.1lf", 0.04, "0.0"},
        {"%3.1lf", -0.0004, "-0.0"},  // the sign stays, as printf writes it
        {"%4.2lf", 0.4023, "0.40"},
        {"%f", 0.0000005, "0.000001"},  // the default precision
        {"%.1lf", 1e20, "100000000000000000000.0"},
        {"U = %5.1lf В", 0.25, "U =   0.3 В"},
        {"100%% of %.1lf", 0.25, "100% of 0.3"},
        {" = %.1lf{E}-3{~} рад", 0.25, " = 0.3{E}-3{~} рад"},
        {"%.1e", 0.25, "2.5e-01"},  // not a fixed-point conversion: as printf writes it
        {"%g", 0.125, "0.125"},
        {"no conversion", 0.25, "no conversion"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValueText(c.format, c.value), c.text) << c.format << " " << c.value;
    }
}

TEST(ValueText, KeepsNonFiniteValuesAndValuesBeyondItsDigits) {
    EXPECT_EQ(FormatValueText("%.1lf", std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(FormatValueText("%.1lf", -std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(RoundHalfAway(0.1 + 0.2, 20), 0.1 + 0.2);
    EXPECT_EQ(RoundHalfAway(0.25, -1), 0.25);
    EXPECT_EQ(RoundHalfAway(0.0, 2), 0.0);
    EXPECT_EQ(RoundHalfAway(123456.789, 2), 123456.79);
}

}  // namespace
