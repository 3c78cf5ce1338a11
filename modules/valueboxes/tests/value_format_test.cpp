// The text of a value box: a printf format expanded with one number, cut to the buffer, and
// nothing written past it whatever the format or the value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "value_format.h"

namespace {

using valuebox::FormatValue;

constexpr char kGuard = '\x5A';
constexpr std::size_t kGuardSize = 64;

// Formats into a buffer of capacity characters between two guard areas; fails the test when
// a guard was touched or the text is not ended within the buffer.
std::string Format(const std::string& format, double value, std::size_t capacity) {
    std::vector<char> memory(capacity + 2 * kGuardSize, kGuard);
    const std::span<char> buffer(memory.data() + kGuardSize, capacity);
    const std::size_t length = FormatValue(format, value, buffer);
    for (std::size_t i = 0; i < kGuardSize; ++i) {
        EXPECT_EQ(memory[i], kGuard) << "before the buffer at " << i;
        EXPECT_EQ(memory[kGuardSize + capacity + i], kGuard) << "after the buffer at " << i;
    }
    if (capacity == 0) {
        EXPECT_EQ(length, 0u);
        return std::string();
    }
    EXPECT_LT(length, capacity);
    EXPECT_EQ(buffer[length], '\0');
    return std::string(buffer.data(), length);
}

std::string Printf(const char* format, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

TEST(ValueFormat, ExpandsOneFloatingConversionAsPrintfDoes) {
    const FormatCase cases[] = {
        {"E = %.2f{E}-1{~} B/m", 0.0, "E = 0.00{E}-1{~} B/m"},
        {"{S}j{N} = %.2f{E}-1{~} B", -12.345, "{S}j{N} = -12.35{E}-1{~} B"},
        {"%8.3f|", 3.14159, "   3.142|"},
        {"%-8.1f|", 2.25, "2.3     |"},  // a half rounds away from zero
        {"%+08.2f", 1.5, "+0001.50"},
        {"% .0f", 7.5, " 8"},
        {"%#.0f", 3.0, "3."},
        {"%e", 12345.678, "1.234568e+04"},
        {"%.3E", -0.00012, "-1.200E-04"},
        {"%g", 100000.0, "100000"},
        {"%G", 1e-10, "1E-10"},
        {"%a", 1.0, "0x1p+0"},
        {"%lf", 2.5, "2.500000"},
        {"%Lf", 2.5, "2.500000"},
        {"%.f", 2.5, "3"},
        {"%F", 1.0, "1.000000"},
        {"100%% at %.1f%%", 9.95, "100% at 10.0%"},  // a decimal half held as 9.9499...
        {"no number", 1.0, "no number"},
        {"", 1.0, ""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.format, c.value, 64), c.expected) << c.format;
    }
}

TEST(ValueFormat, LeavesEveryOtherConversionAsItStands) {
    // Only one number is given: what printf would fill from arguments that do not exist is
    // written out instead.
    const FormatCase cases[] = {
        {"%d items", 3.0, "%d items"},
        {"%s", 3.0, "%s"},
        {"%n%.1f", 3.0, "%n3.0"},
        {"%p", 3.0, "%p"},
        {"%*.*f", 3.0, "%*.*f"},
        {"%.*f", 3.0, "%.*f"},
        {"%hf", 3.0, "%hf"},
        {"%.1f and %.1f", 2.0, "2.0 and %.1f"},
        {"%.1f %s %%", 2.0, "2.0 %s %"},
        {"50%", 1.0, "50%"},
        {"%12.", 1.0, "%12."},
        {"%-", 1.0, "%-"},
        {"%q%f", 1.0, "%q1.000000"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Format(c.format, c.value, 64), c.expected) << c.format;
    }
}

TEST(ValueFormat, EndsAtTheFirstNul) {
    const std::string format("%.1f\0%s%s%s", 11);
    EXPECT_EQ(Format(format, 4.0, 32), "4.0");
}

TEST(ValueFormat, CutsTheTextToTheBuffer) {
    EXPECT_EQ(Format("E = %.2f", 1234.5, 9), "E = 1234");
    EXPECT_EQ(Format("abcdefgh", 0.0, 4), "abc");
    EXPECT_EQ(Format("%.2f", 1.0, 1), "");
    Format("%.2f", 1.0, 0);
    // Literal text after the cut is not reached.
    EXPECT_EQ(Format("%.3f tail", 1.0, 7), "1.000 ");
}

TEST(ValueFormat, ExtremeValuesStayInTheBuffer) {
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             inf,
                             -inf,
                             std::numeric_limits<double>::quiet_NaN(),
                             -0.0};
    const char* formats[] = {"E = %.2f{E}-1{~}", "%f", "%.300f", "%.2e", "%g", "%a", "%40.10f"};
    for (const char* format : formats) {
        const std::size_t capacity = std::string(format).size() + 20;
        for (double v : values) {
            const std::string text = Format(format, v, capacity);
            // Up to the cut the text is printf's, but for a zero's sign.
            const std::string full = Printf(format, v == 0 ? 0.0 : v);
            EXPECT_EQ(text, full.substr(0, capacity - 1)) << format << " " << v;
        }
    }
    EXPECT_EQ(Format("%f", inf, 32), "inf");
    EXPECT_EQ(Format("%+.1f", -0.0, 32), "+0.0");
    EXPECT_EQ(Format("%.2f", -0.004, 32), "0.00");
}

TEST(ValueFormat, HugeWidthsAndPrecisionsGiveTheirVisibleBeginning) {
    // Padding and digits far beyond the buffer: only the beginning is kept, and it is what
    // printf would have begun with.
    EXPECT_EQ(Format("%2000000000.2f", 1.5, 8), "       ");
    EXPECT_EQ(Format("%99999999999999999999f|", 1.5, 8), "       ");
    EXPECT_EQ(Format("%-2000000000.2f|", 1.5, 8), "1.50   ");
    EXPECT_EQ(Format("%02000000000.1f", -1.5, 8), "-000000");
    EXPECT_EQ(Format("%.2000000000f", 0.5, 12), "0.500000000");
    EXPECT_EQ(Format("%.2000000000e", 1.0 / 3.0, 12), "3.333333333");
    EXPECT_EQ(Format("%.99999999999f", std::numeric_limits<double>::max(), 8), "1797693");
    // A width just past the buffer pads exactly as printf.
    EXPECT_EQ(Format("%30.1f", 2.0, 40), Printf("%30.1f", 2.0));
    EXPECT_EQ(Format("%-30.1f|", 2.0, 40), Printf("%-30.1f|", 2.0));
}

TEST(ValueFormat, LongFormatsFillTheirBufferExactly) {
    // A format of 5000 characters with the number in the middle; the buffer of its length + 20.
    const std::string half(2500, 'x');
    const std::string format = half + "%.2f" + half;
    const std::size_t capacity = format.size() + 20;
    EXPECT_EQ(Format(format, 1.25, capacity), half + "1.25" + half);
    // The widest expansion of one conversion is cut at capacity - 1.
    const std::string wide = half + "%5000.1f" + half;
    const std::string text = Format(wide, 1.0, wide.size() + 20);
    EXPECT_EQ(text.size(), wide.size() + 19);
    EXPECT_EQ(text.substr(0, half.size()), half);
    EXPECT_EQ(text.substr(half.size()), std::string(wide.size() + 19 - half.size(), ' '));
}

}  // namespace
