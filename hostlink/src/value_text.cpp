#include "hostlink/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Significant digits a double keeps of a decimal number.
constexpr int kDigits = 15;
constexpr int kDefaultPrecision = 6;

// The precision of the first conversion of format when it is a fixed-point one, else -1.
int FixedPrecision(std::string_view format) {
    std::size_t i = 0;
    while ((i = format.find('%', i)) != std::string_view::npos) {
        ++i;
        if (i < format.size() && format[i] == '%') {
            ++i;
            continue;
        }
        while (i < format.size() &&
               std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            ++i;
        }
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            ++i;
        }
        int precision = kDefaultPrecision;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = 0;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
                precision = std::min(precision * 10 + (format[i] - '0'), 1000);
                ++i;
            }
        }
        if (i < format.size() && (format[i] == 'l' || format[i] == 'L')) {
            ++i;
        }
        return i < format.size() && (format[i] == 'f' || format[i] == 'F') ? precision : -1;
    }
    return -1;
}

// The format with its one argument, as much as 255 characters hold.
template <class T>
std::string Written(const std::string& format, T value) {
    char text[256];
    const int n = std::snprintf(text, sizeof text, format.c_str(), value);
    return n < 0 ? std::string() : std::string(text);
}

}  // namespace

double RoundHalfAway(double value, int decimals) {
    if (!std::isfinite(value) || value == 0 || decimals < 0) {
        return value;
    }
    // d.dddddddddddddde+XX: the kDigits significant digits and the decimal exponent.
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", kDigits - 1, std::fabs(value));
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    const int kept = exponent + 1 + decimals;
    if (kept >= kDigits) {
        return value;
    }
    long long n = 0;
    std::string digits(1, text[0]);
    digits.append(text + 2, kDigits - 1);
    for (int k = 0; k < kept; ++k) {
        n = n * 10 + (digits[k] - '0');
    }
    if (kept >= 0 && digits[kept] >= '5') {
        ++n;
    }
    std::snprintf(text, sizeof text, "%llde-%d", n, decimals);
    return std::copysign(std::strtod(text, nullptr), value);
}

double ShownValue(double value, int decimals) {
    const double shown = decimals >= 0 ? RoundHalfAway(value, decimals) : value;
    return shown == 0 ? 0.0 : shown;
}

std::string FormatValueText(const std::string& format, double value) {
    return Written(format, ShownValue(value, FixedPrecision(format)));
}

std::string FormatValueText(const std::string& format, int value) {
    return Written(format, value);
}
