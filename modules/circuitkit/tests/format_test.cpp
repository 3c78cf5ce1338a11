// The texts of the element labels and the meter readings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hostlink/value_text.h"

namespace {

TEST(ReFormat, ValuesShownAsZeroCarryNoMinusSign) {
    struct TCase {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"{si}%.2lf", 1.0, "{si}1.00"},       {"{si}%.2lf", -1.0, "{si}-1.00"},
        {"{si}%.2lf", -0.004999, "{si}0.00"}, {"{si}%.2lf", -1e-13, "{si}0.00"},
        {"{si}%.2lf", -0.0, "{si}0.00"},      {"{si}%.2lf", -0.006, "{si}-0.01"},
        {"{si}%.2lf", 0.004, "{si}0.00"},     {"{si}%.1lf", -1.4e-15, "{si}0.0"},
        {"{si}%.1lf", -0.06, "{si}-0.1"},     {"{si}%.1lf", -10.0, "{si}-10.0"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FormatValueText(c.format, c.value), c.text) << c.format << " " << c.value;
    }
}

}  // namespace
