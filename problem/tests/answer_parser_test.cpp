// Reading typed answers and judging them against the right value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "problem/answer_parser.h"

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(ParseAnswer, ReadsNumbersWithCommaOrPoint) {
    const ParseCase cases[] = {
        {"9.81", true, 9.81},
        {"9,81", true, 9.81},
        {"  -2,5  ", true, -2.5},
        {"+3", true, 3},
        {",5", true, 0.5},
        {"5.", true, 5},
        {"1,5e3", true, 1500},
        {"2E-2", true, 0.02},
        {"\xA0"
         "7\t",
         true, 7},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"1,2,3", false, 0},
        {"1.2.3", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
        {"1e", false, 0},
        {"e5", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"1e999", false, 0},
        {"0x10", false, 0},
        {"12\xEC", false, 0},
        {"1,5 \xEC/\xF1", false, 0},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<double> v = ParseAnswer(c.text);
        ASSERT_EQ(v.has_value(), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(*v, c.value);
        }
    }
}

TEST(ParseAnswer, StopsAtAnEmbeddedNul) {
    const std::string text(
        "12\0"
        "34",
        5);
    EXPECT_FALSE(ParseAnswer(text).has_value());
}

struct JudgeCase {
    double answer;
    double right;
    double tolerance;
    bool isRight;
};

TEST(AnswerIsRight, RelativeToleranceWithItsEdgeIncluded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const JudgeCase cases[] = {
        {10, 8, 0.25, true},        // exactly at the edge: 8 +- 2
        {6, 8, 0.25, true},         // the lower edge
        {10.0001, 8, 0.25, false},  // just past it
        {5.9999, 8, 0.25, false},
        {9.9081, 9.81, 0.01, true},  // a decimal edge that rounds in binary
        {9.9082, 9.81, 0.01, false},
        {-8.5, -8, 0.1, true},  // negative right values
        {-9, -8, 0.1, false},
        {8, 8, 0, true},  // no tolerance: 1e-9 relative
        {8.0000001, 8, 0, false},
        {8.0000001, 8, -1, false},
        {0.001, 0, 0.01, true},  // right value 0: absolute tolerance
        {0.02, 0, 0.01, false},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " vs " << c.right << " +- " << c.tolerance);
        EXPECT_EQ(AnswerIsRight(c.answer, c.right, c.tolerance), c.isRight);
    }
    // Not-finite values never make an answer right.
    EXPECT_FALSE(AnswerIsRight(5, nan, 0.1));
    EXPECT_FALSE(AnswerIsRight(nan, nan, 0.1));
    EXPECT_FALSE(AnswerIsRight(inf, inf, 0.1));
    EXPECT_FALSE(AnswerIsRight(1e308, 8, inf));
    EXPECT_FALSE(AnswerIsRight(1e308, 8, nan));
    EXPECT_TRUE(AnswerIsRight(8, 8, nan));  // a tolerance that is not a number is the default
    EXPECT_FALSE(AnswerIsRight(1e308, 1e308, 1e308));  // a bound that overflows
}

}  // namespace
