// The zero point and size.
#pragma once

#include "owl/geometry.h"

struct TOWLx {
    static constexpr TPoint ptZero{0, 0};
    static constexpr TSize szZero{0, 0};
};
