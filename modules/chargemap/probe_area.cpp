#include "probe_area.h"

#include <algorithm>
#include <cstdlib>

#include "probe_field.h"

namespace {

constexpr double chargeRadius = 5.0;

}  // namespace

bool TProbeArea::Allows(const TPoint& p) const {
    if (!(p.x >= allowed.left && p.x < allowed.right && p.y >= allowed.top &&
          p.y < allowed.bottom)) {
        return false;
    }
    if (PointDistance(p, charge1) <= chargeRadius) {
        return false;
    }
    return oneCharge || PointDistance(p, charge2) > chargeRadius;
}

TPoint TProbeArea::Nearest(const TPoint& p, const TPoint& last) const {
    if (Allows(p)) {
        return p;
    }
    if (Allows(last)) {
        return last;
    }
    if (allowed.right <= allowed.left || allowed.bottom <= allowed.top) {
        return last;
    }
    // Rings of growing size around p moved into the rectangle; the charges are small, so the
    // first rings find a point.
    const TPoint c(std::clamp<int>(p.x, allowed.left, allowed.right - 1),
                   std::clamp<int>(p.y, allowed.top, allowed.bottom - 1));
    const int rings = std::max(allowed.Width(), allowed.Height());
    for (int r = 0; r <= rings; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            const int step = (dy == -r || dy == r) ? 1 : 2 * r;
            for (int dx = -r; dx <= r; dx += std::max(step, 1)) {
                const TPoint q(c.x + dx, c.y + dy);
                if (Allows(q)) {
                    return q;
                }
            }
        }
    }
    return last;
}
