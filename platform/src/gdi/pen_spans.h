// Pixel sets kept as horizontal spans: a primitive collects every pixel it paints here first and
// then writes each of them once, which keeps R2_XORPEN drawing exact.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/region.h"

namespace platform::gdi {

struct Span {
    int y;
    int x0;  // first pixel
    int x1;  // one past the last pixel
};

class SpanSet {
  public:
    void Add(int y, int x0, int x1) {
        if (x0 < x1) {
            spans_.push_back(Span{y, x0, x1});
            normal_ = false;
        }
    }
    void AddPixel(int x, int y) { Add(y, x, x + 1); }
    // Empties the set, keeping its storage.
    void Clear() {
        spans_.clear();
        normal_ = true;
    }
    void AddAll(const SpanSet& o);

    // Sorts by row and column and merges overlapping or touching spans.
    void Normalize();
    // Removes the pixels of o.
    void Subtract(const SpanSet& o);
    bool Contains(int x, int y) const;
    bool Empty() const { return spans_.empty(); }
    long long PixelCount() const;

    // The spans, normalised.
    const std::vector<Span>& Spans() {
        Normalize();
        return spans_;
    }
    Region ToRegion() const;

  private:
    std::vector<Span> spans_;
    bool normal_ = true;
};

}  // namespace platform::gdi
