#include "scenekit/fraction.h"

#include "classlib/checks.h"
#include "scenekit/draw_helpers.h"

TFraction::TFraction(int _upper, int _lower)
    : upper(static_cast<std::int16_t>(_upper)), lower(static_cast<std::int16_t>(_lower)) {
    PRECONDITION(lower, "lower");
}

int operator*(int n, const TFraction& f) {
    if (f.lower == 0) {
        return 0;
    }
    const std::int32_t product = std::int32_t(static_cast<std::int16_t>(n)) * f.upper;
    return static_cast<std::int16_t>(product / f.lower);
}

int operator/(int n, const TFraction& f) {
    if (f.upper == 0) {
        return 0;
    }
    const double q = double(static_cast<std::int16_t>(n)) * f.lower / f.upper;
    return Round(q);
}
