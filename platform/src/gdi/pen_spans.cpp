// Span sets: normalising, subtracting, conversion to regions.
#include "gdi/pen_spans.h"

#include <algorithm>

namespace platform::gdi {

void SpanSet::AddAll(const SpanSet& o) {
    if (o.spans_.empty())
        return;
    spans_.insert(spans_.end(), o.spans_.begin(), o.spans_.end());
    normal_ = false;
}

void SpanSet::Normalize() {
    if (normal_)
        return;
    std::sort(spans_.begin(), spans_.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    std::size_t out = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        const Span& s = spans_[i];
        if (out > 0 && spans_[out - 1].y == s.y && spans_[out - 1].x1 >= s.x0) {
            spans_[out - 1].x1 = std::max(spans_[out - 1].x1, s.x1);
        } else {
            spans_[out++] = s;
        }
    }
    spans_.resize(out);
    normal_ = true;
}

void SpanSet::Subtract(const SpanSet& other) {
    if (spans_.empty() || other.spans_.empty())
        return;
    Normalize();
    SpanSet sorted;
    const SpanSet* o = &other;
    if (!other.normal_) {
        sorted = other;
        sorted.Normalize();
        o = &sorted;
    }
    const std::vector<Span>& b = o->spans_;
    std::vector<Span> out;
    out.reserve(spans_.size());
    std::size_t j = 0;
    for (const Span& s : spans_) {
        while (j < b.size() && (b[j].y < s.y || (b[j].y == s.y && b[j].x1 <= s.x0))) ++j;
        int x = s.x0;
        for (std::size_t k = j; k < b.size() && b[k].y == s.y && b[k].x0 < s.x1; ++k) {
            if (b[k].x0 > x)
                out.push_back(Span{s.y, x, b[k].x0});
            x = std::max(x, b[k].x1);
        }
        if (x < s.x1)
            out.push_back(Span{s.y, x, s.x1});
    }
    spans_ = std::move(out);
}

bool SpanSet::Contains(int x, int y) const {
    if (!normal_) {
        return std::any_of(spans_.begin(), spans_.end(),
                           [&](const Span& s) { return s.y == y && s.x0 <= x && x < s.x1; });
    }
    auto it = std::upper_bound(spans_.begin(), spans_.end(), std::pair{y, x},
                               [](const std::pair<int, int>& p, const Span& s) {
                                   return p.first != s.y ? p.first < s.y : p.second < s.x0;
                               });
    if (it == spans_.begin())
        return false;
    --it;
    return it->y == y && it->x0 <= x && x < it->x1;
}

long long SpanSet::PixelCount() const {
    SpanSet copy = *this;
    copy.Normalize();
    long long n = 0;
    for (const Span& s : copy.spans_) n += s.x1 - s.x0;
    return n;
}

Region SpanSet::ToRegion() const {
    SpanSet copy = *this;
    copy.Normalize();
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(copy.spans_.size());
    for (const Span& s : copy.spans_) {
        boxes.push_back(pixman_box32_t{s.x0, s.y, s.x1, s.y + 1});
    }
    Region out;
    if (!boxes.empty()) {
        pixman_region32_fini(out.Raw());
        pixman_region32_init_rects(out.Raw(), boxes.data(), int(boxes.size()));
    }
    return out;
}

}  // namespace platform::gdi
