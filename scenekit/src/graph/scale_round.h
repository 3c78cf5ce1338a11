// Rounding of doubles to the 16-bit positions of scales: floor(x + 0.5), saturated to the range
// of the target, NaN giving 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace scenekit::detail {

template <class Int>
Int RoundSaturated(double x) {
    if (std::isnan(x)) {
        return 0;
    }
    const double r = std::floor(x + 0.5);
    if (r <= double(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    if (r >= double(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(r);
}

}  // namespace scenekit::detail
