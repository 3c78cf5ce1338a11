#include "graph_ruler_args.h"

#include <cmath>

#include "classlib/checks.h"
#include "scenekit/draw_helpers.h"

namespace scenekit::detail {

TFraction GraphPixelsPerPos(double _x) {
    PRECONDITION(_x, "_x");
    return TFraction(Round(std::fabs(_x) * 60), 60);
}

TRange<int> GraphPositions(double from, double to, double origin, double step) {
    return TRange<int>(Round((from - origin) / step), Round((to - origin) / step));
}

}  // namespace scenekit::detail
