// The ruler arguments of the axes and grids of a rectangular graph, from its scale.
#pragma once

#include "scenekit/fraction.h"
#include "scenekit/range.h"

namespace scenekit::detail {

// Pixels per ruler position for x pixels per step: Round(|x| * 60) / 60. Precondition: x is
// not 0.
TFraction GraphPixelsPerPos(double _x);

// Round((from - origin) / step) .. Round((to - origin) / step).
TRange<int> GraphPositions(double from, double to, double origin, double step);

}  // namespace scenekit::detail
