// The changed parts of the screen as a short list of disjoint rectangles.
#include "display/dirty_rects.h"

#include <algorithm>
#include <cstdint>

namespace platform::display {

namespace {

bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RECT Union(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

std::int64_t Area(const RECT& r) {
    return std::int64_t(r.right - r.left) * std::int64_t(r.bottom - r.top);
}

}  // namespace

void DirtyRects::Add(const RECT& added) {
    if (IsEmpty(added)) {
        return;
    }
    // A rectangle overlapping others takes them in; the union may overlap further ones.
    RECT r = added;
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (Overlap(*it, r)) {
                r = Union(*it, r);
                rects_.erase(it);
                merged = true;
                break;
            }
        }
    }
    if (rects_.size() < kMaxRects) {
        rects_.push_back(r);
        return;
    }
    auto best = std::min_element(rects_.begin(), rects_.end(), [&](const RECT& a, const RECT& b) {
        return Area(Union(a, r)) - Area(a) < Area(Union(b, r)) - Area(b);
    });
    const RECT joined = Union(*best, r);
    rects_.erase(best);
    Add(joined);  // the joined rectangle may now overlap others
}

}  // namespace platform::display
