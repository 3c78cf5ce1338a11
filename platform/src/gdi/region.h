// A set of pixels made of rectangles (right and bottom exclusive), over pixman's region code.
#pragma once

#include <pixman.h>

#include <vector>

#include "win/windef.h"

namespace platform::gdi {

// Wraps one pixman region as a value type, so that set arithmetic on pixels and the release of
// pixman's storage follow ordinary C++ copies and scopes. The constructors initialise r_, the
// members that change it leave it initialised, and the destructor finalises it once. Queries and
// set operations hand it straight to pixman, while SetRect, Xor and IntersectRect are built from
// the other members. A rectangle without width or height adds no pixels and overlaps nothing.
class Region {
  public:
    Region() { pixman_region32_init(&r_); }
    explicit Region(const RECT& rc) {
        if (rc.right > rc.left && rc.bottom > rc.top) {
            pixman_region32_init_rect(&r_, rc.left, rc.top, unsigned(rc.right - rc.left),
                                      unsigned(rc.bottom - rc.top));
        } else {
            pixman_region32_init(&r_);
        }
    }
    // r_ has to be initialised before the copy, because pixman reuses or frees what the
    // destination already holds. Declaring the copy members and the destructor leaves the class
    // without move members, so std::move on a Region still copies.
    Region(const Region& o) {
        pixman_region32_init(&r_);
        pixman_region32_copy(&r_, const_cast<pixman_region32_t*>(&o.r_));
    }
    Region& operator=(const Region& o) {
        if (this != &o) {
            pixman_region32_copy(&r_, const_cast<pixman_region32_t*>(&o.r_));
        }
        return *this;
    }
    ~Region() { pixman_region32_fini(&r_); }

    static Region FromRects(const std::vector<RECT>& rects) {
        std::vector<pixman_box32_t> boxes;
        boxes.reserve(rects.size());
        for (const RECT& rc : rects) {
            if (rc.right > rc.left && rc.bottom > rc.top) {
                boxes.push_back(pixman_box32_t{rc.left, rc.top, rc.right, rc.bottom});
            }
        }
        Region out;
        if (!boxes.empty()) {
            // out already holds an initialised empty region, so it is finalised before being set
            // up again from the boxes. Overlapping input is merged: {0,0,10,10} and {5,0,15,10}
            // become the one rectangle {0,0,15,10}.
            pixman_region32_fini(&out.r_);
            pixman_region32_init_rects(&out.r_, boxes.data(), int(boxes.size()));
        }
        return out;
    }

    bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&r_)); }
    RECT Bounds() const {
        const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&r_));
        // The extents are read only when there are pixels, so an empty region gives zeros whatever
        // box pixman keeps for it.
        if (Empty()) {
            return RECT{0, 0, 0, 0};
        }
        return RECT{b->x1, b->y1, b->x2, b->y2};
    }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const {
        int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&r_));
        // An L shape takes two rectangles and so gives 3.
        return n == 0 ? 1 : (n == 1 ? 2 : 3);
    }
    bool Contains(int x, int y) const {
        return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&r_), x, y, nullptr);
    }
    // Partial overlap is enough; touching edges are not, so {10,0,20,10} misses a region that ends
    // at x = 10.
    bool Intersects(const RECT& rc) const {
        if (rc.right <= rc.left || rc.bottom <= rc.top) {
            return false;
        }
        pixman_box32_t b{rc.left, rc.top, rc.right, rc.bottom};
        return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&r_), &b) !=
               PIXMAN_REGION_OUT;
    }
    bool operator==(const Region& o) const {
        return pixman_region32_equal(const_cast<pixman_region32_t*>(&r_),
                                     const_cast<pixman_region32_t*>(&o.r_));
    }

    void Clear() { pixman_region32_clear(&r_); }
    void SetRect(const RECT& rc) { *this = Region(rc); }
    void Offset(int dx, int dy) { pixman_region32_translate(&r_, dx, dy); }
    void Union(const Region& o) {
        pixman_region32_union(&r_, &r_, const_cast<pixman_region32_t*>(&o.r_));
    }
    void Intersect(const Region& o) {
        pixman_region32_intersect(&r_, &r_, const_cast<pixman_region32_t*>(&o.r_));
    }
    void Subtract(const Region& o) {
        pixman_region32_subtract(&r_, &r_, const_cast<pixman_region32_t*>(&o.r_));
    }
    void Xor(const Region& o) {
        // Both differences need the original pixels, so they are built in copies and *this is
        // assigned last. Columns [0,10) and [5,15) give [0,5) and [10,15).
        Region a = *this;
        a.Subtract(o);
        Region b = o;
        b.Subtract(*this);
        a.Union(b);
        *this = a;
    }
    void IntersectRect(const RECT& rc) { Intersect(Region(rc)); }

    // The rectangles in y-x band order; each is right and bottom exclusive.
    std::vector<RECT> Rects() const {
        int n = 0;
        const pixman_box32_t* b =
            pixman_region32_rectangles(const_cast<pixman_region32_t*>(&r_), &n);
        std::vector<RECT> out;
        out.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            out.push_back(RECT{b[i].x1, b[i].y1, b[i].x2, b[i].y2});
        }
        return out;
    }
    // Calls f(RECT) for every rectangle without allocating.
    template <class F>
    void ForEachRect(F&& f) const {
        // b points into the region's own storage, so f must not change this region while the loop
        // runs.
        int n = 0;
        const pixman_box32_t* b =
            pixman_region32_rectangles(const_cast<pixman_region32_t*>(&r_), &n);
        for (int i = 0; i < n; ++i) {
            f(RECT{b[i].x1, b[i].y1, b[i].x2, b[i].y2});
        }
    }

    pixman_region32_t* Raw() { return &r_; }
    const pixman_region32_t* Raw() const { return &r_; }

  private:
    pixman_region32_t r_;
};

}  // namespace platform::gdi
