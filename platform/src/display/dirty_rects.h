// The parts of the screen changed since they were last shown: a short list of rectangles, so that
// two small changes far apart are shown as two small updates instead of one that spans both.
#pragma once

#include <cstddef>
#include <vector>

#include "win/windef.h"

namespace platform::display {

class DirtyRects {
  public:
    // More rectangles than this are merged: each further one joins the rectangle it enlarges
    // least.
    static constexpr std::size_t kMaxRects = 16;

    // Adds a changed rectangle; empty ones are ignored and overlapping ones merged.
    void Add(const RECT& r);
    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    void Clear() { rects_.clear(); }

  private:
    std::vector<RECT> rects_;  // disjoint, none empty
};

}  // namespace platform::display
