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

TEST(ValueText, ShowsAZeroWithoutAMinusSign) {
    const struct {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.0f", -0.4, "0"},
        {"%.0f", -0.5, "-1"},
        {"%.1lf", -0.04, "0.0"},
        {"%.1lf", -0.05, "-0.1"},
        {"%3.1lf", -0.0004, "0.0"},
        {"%.2lf", -0.004, "0.00"},
        {"%.2lf", -0.005, "-0.01"},
        {"%6.2lf", -0.0049999, "  0.00"},
        {"%+.2f", -0.001, "+0.00"},
        {"%.3f", -0.0, "0.000"},
        {"%f", -0.0000004, "0.000000"},
        {"%f", -0.0000005, "-0.000001"},
        {"E = %.2lf Дж", -1e-9, "E = 0.00 Дж"},
        {"%.2e", -0.0, "0.00e+00"},  // exponent and general forms: only a zero loses its sign
        {"%.2e", -0.001, "-1.00e-03"},
        {"%g", -0.0, "0"},
        {"%g", -1e-9, "-1e-09"},
        {"%.2g", -0.125, "-0.12"},  // printf's own rounding
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatValueText(c.format, c.value), c.text) << c.format << " " << c.value;
    }
}

TEST(ValueText, WritesACount) {
    EXPECT_EQ(FormatValueText("t = %d с", 12), "t = 12 с");
    EXPECT_EQ(FormatValueText("{_}%i", -3), "{_}-3");
    EXPECT_EQ(FormatValueText("%d", 0), "0");
}

TEST(ValueText, KeepsNonFiniteValuesAndValuesBeyondItsDigits) {
    EXPECT_EQ(FormatValueText("%.1lf", std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(FormatValueText("%.1lf", -std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(RoundHalfAway(0.1 + 0.2, 20), 0.1 + 0.2);
    EXPECT_EQ(RoundHalfAway(0.25, -1), 0.25);
    EXPECT_EQ(RoundHalfAway(0.0, 2), 0.0);
    EXPECT_EQ(RoundHalfAway(123456.789, 2), 123456.79);
    EXPECT_FALSE(std::signbit(ShownValue(-0.0004, 3)));
    EXPECT_TRUE(std::signbit(ShownValue(-0.0005, 3)));
    EXPECT_FALSE(std::signbit(ShownValue(-0.0, -1)));
    EXPECT_EQ(ShownValue(-1e-9, -1), -1e-9);
}

}  // namespace
