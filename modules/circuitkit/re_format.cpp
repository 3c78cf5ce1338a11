#include "re_format.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Format(const std::string& format, double value) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    if (n < 0) {
        return {};
    }
    return std::string(buffer, std::size_t(n) < sizeof buffer ? std::size_t(n) : sizeof buffer - 1);
}

}  // namespace

std::string FormatReValue(const std::string& format, double value) {
    if (std::signbit(value)) {
        std::string zero = Format(format, 0.0);
        if (Format(format, -value) == zero) {
            return zero;
        }
    }
    return Format(format, value);
}
