// Points, sizes and rectangles over the Windows structures. Rectangles exclude their right and
// bottom edges.
#pragma once

#include <algorithm>

#include "win/windef.h"

// Gives the Windows point, size and rectangle structures constructors, operators and tests that
// can be evaluated at compile time. The classes add no data of their own, so an object can go
// wherever its base structure is expected. Points and sizes convert into each other, and the
// operators keep the distinction: a point minus a point is a size, a point moved by a size is a
// point. Methods that change an object return a reference to it for chaining, while the By, -ed
// and -ized forms work on a copy. Coordinates are neither reordered nor checked for overflow
// unless a caller asks for normalising.
class TSize;

class TPoint : public POINT {
  public:
    constexpr TPoint() : POINT{0, 0} {}
    constexpr TPoint(int x_, int y_) : POINT{x_, y_} {}
    constexpr TPoint(const POINT& p) : POINT(p) {}
    // Takes the base structure because TSize is only declared at this point; a TSize still binds
    // to it as a derived object.
    constexpr TPoint(const SIZE& s) : POINT{s.cx, s.cy} {}

    constexpr int X() const { return x; }
    constexpr int Y() const { return y; }

    constexpr TPoint& Offset(int dx, int dy) {
        x += dx;
        y += dy;
        return *this;
    }
    constexpr TPoint OffsetBy(int dx, int dy) const { return TPoint(x + dx, y + dy); }

    constexpr TPoint operator-() const { return TPoint(-x, -y); }
    constexpr TPoint operator+(const TPoint& p) const { return TPoint(x + p.x, y + p.y); }
    // Only declared here, since a body that returns TSize needs the complete class; the definition
    // follows TSize.
    constexpr TSize operator-(const TPoint& p) const;
    constexpr TPoint operator+(const SIZE& s) const { return TPoint(x + s.cx, y + s.cy); }
    // For a TSize argument this overload wins over the point one, because going to the base class
    // ranks above a converting constructor. That keeps the result a point.
    constexpr TPoint operator-(const SIZE& s) const { return TPoint(x - s.cx, y - s.cy); }
    // The coordinates are passed to Offset by value, so adding a point to itself doubles both
    // correctly.
    constexpr TPoint& operator+=(const TPoint& p) { return Offset(p.x, p.y); }
    constexpr TPoint& operator-=(const TPoint& p) { return Offset(-p.x, -p.y); }
    constexpr TPoint& operator+=(const SIZE& s) { return Offset(s.cx, s.cy); }
    constexpr TPoint& operator-=(const SIZE& s) { return Offset(-s.cx, -s.cy); }

    constexpr bool operator==(const TPoint& p) const { return x == p.x && y == p.y; }
    constexpr bool operator!=(const TPoint& p) const { return !(*this == p); }
};

class TSize : public SIZE {
  public:
    constexpr TSize() : SIZE{0, 0} {}
    constexpr TSize(int dx, int dy) : SIZE{dx, dy} {}
    constexpr TSize(const SIZE& s) : SIZE(s) {}
    constexpr TSize(const POINT& p) : SIZE{p.x, p.y} {}

    constexpr int X() const { return cx; }
    constexpr int Y() const { return cy; }

    constexpr TSize operator-() const { return TSize(-cx, -cy); }
    constexpr TSize operator+(const TSize& s) const { return TSize(cx + s.cx, cy + s.cy); }
    constexpr TSize operator-(const TSize& s) const { return TSize(cx - s.cx, cy - s.cy); }
    constexpr TSize& operator+=(const TSize& s) {
        cx += s.cx;
        cy += s.cy;
        return *this;
    }
    constexpr TSize& operator-=(const TSize& s) {
        cx -= s.cx;
        cy -= s.cy;
        return *this;
    }

    constexpr bool operator==(const TSize& s) const { return cx == s.cx && cy == s.cy; }
    constexpr bool operator!=(const TSize& s) const { return !(*this == s); }
};

constexpr TSize TPoint::operator-(const TPoint& p) const {
    return TSize(x - p.x, y - p.y);
}

class TRect : public RECT {
  public:
    constexpr TRect() : RECT{0, 0, 0, 0} {}
    constexpr TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr TRect(const RECT& r) : RECT(r) {}
    // The second argument's type selects the meaning: (10,20) with the point (30,40) ends at right
    // 30, bottom 40, whereas with the size (30,40) it ends at right 40, bottom 60.
    constexpr TRect(const TPoint& topLeft, const TPoint& bottomRight)
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
    constexpr TRect(const TPoint& origin, const TSize& extent)
        : RECT{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy} {}

    constexpr int Left() const { return left; }
    constexpr int Top() const { return top; }
    constexpr int Right() const { return right; }
    constexpr int Bottom() const { return bottom; }
    constexpr int X() const { return left; }
    constexpr int Y() const { return top; }
    // No 1 is added because the right edge is excluded: left 10 and right 15 give 5, the columns
    // 10 to 14. The result is negative while the edges are in reverse order.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TSize Size() const { return TSize(Width(), Height()); }
    constexpr TPoint TopLeft() const { return TPoint(left, top); }
    constexpr TPoint BottomRight() const { return TPoint(right, bottom); }
    constexpr TPoint TopRight() const { return TPoint(right, top); }
    constexpr TPoint BottomLeft() const { return TPoint(left, bottom); }

    // Empty: no area. Null: all four coordinates zero.
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    // Stricter than IsEmpty: (5,5,5,5) is empty but not null, while the null rectangle is both.
    constexpr bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

    // Half-open on both axes, so of two rectangles side by side only one claims a point on their
    // common edge. With left 0 and right 10, x = 9 is inside and x = 10 is not.
    constexpr bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Equal edges count as inside, so a rectangle contains itself.
    constexpr bool Contains(const TRect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    // True when the two rectangles share at least one point (a common edge is not enough).
    constexpr bool Touches(const TRect& r) const {
        return r.right > left && r.left < right && r.bottom > top && r.top < bottom;
    }

    // Sorts each axis separately, for rectangles built from two corners in arbitrary order:
    // (30,5,10,20) becomes (10,5,30,20).
    constexpr TRect Normalized() const {
        return TRect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                     std::max(top, bottom));
    }
    constexpr TRect& Normalize() { return *this = Normalized(); }

    constexpr TRect& SetNull() { return Set(0, 0, 0, 0); }
    constexpr TRect& SetEmpty() { return SetNull(); }
    constexpr TRect& Set(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
        return *this;
    }

    // Each side moves, so the width grows by twice dx and the height by twice dy. Negative amounts
    // shrink without a limit: a width of 8 inflated by -5 becomes -2, which IsEmpty reports as
    // empty.
    constexpr TRect& Inflate(int dx, int dy) {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
        return *this;
    }
    constexpr TRect& Inflate(const TSize& d) { return Inflate(d.cx, d.cy); }
    constexpr TRect InflatedBy(int dx, int dy) const { return TRect(*this).Inflate(dx, dy); }
    constexpr TRect InflatedBy(const TSize& d) const { return InflatedBy(d.cx, d.cy); }

    constexpr TRect& Offset(int dx, int dy) {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
        return *this;
    }
    constexpr TRect OffsetBy(int dx, int dy) const { return TRect(*this).Offset(dx, dy); }
    // Turns the target into a distance from the current top left corner, so width and height stay
    // the same.
    constexpr TRect& MoveTo(int x, int y) { return Offset(x - left, y - top); }
    constexpr TRect MovedTo(int x, int y) const { return TRect(*this).MoveTo(x, y); }

    constexpr TRect operator+(const TSize& d) const { return OffsetBy(d.cx, d.cy); }
    constexpr TRect operator-(const TSize& d) const { return OffsetBy(-d.cx, -d.cy); }
    constexpr TRect operator+(const TPoint& d) const { return OffsetBy(d.x, d.y); }
    constexpr TRect operator-(const TPoint& d) const { return OffsetBy(-d.x, -d.y); }
    constexpr TRect& operator+=(const TSize& d) { return Offset(d.cx, d.cy); }
    constexpr TRect& operator-=(const TSize& d) { return Offset(-d.cx, -d.cy); }
    constexpr TRect& operator+=(const TPoint& d) { return Offset(d.x, d.y); }
    constexpr TRect& operator-=(const TPoint& d) { return Offset(-d.x, -d.y); }

    // Intersection; rectangles that do not touch (or an empty result) give the null rectangle.
    constexpr TRect operator&(const TRect& r) const {
        // Without overlap the edges cross: 0 to 10 with 20 to 30 gives left 20 and right 10. The
        // empty test below catches this, so callers can compare with a single null value.
        const TRect i(std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                      std::min(bottom, r.bottom));
        return i.IsEmpty() ? TRect() : i;
    }
    // Bounding rectangle; an empty operand gives the other one.
    constexpr TRect operator|(const TRect& r) const {
        // Skipping empty operands lets a union be accumulated from a null rectangle without
        // pulling in the origin. When both are empty, the left operand comes back with its
        // coordinates unchanged.
        if (r.IsEmpty()) {
            return *this;
        }
        if (IsEmpty()) {
            return r;
        }
        return TRect(std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                     std::max(bottom, r.bottom));
    }
    // The intersection is a complete temporary before the assignment, so the old edges are read
    // before they are overwritten.
    constexpr TRect& operator&=(const TRect& r) { return *this = *this & r; }
    constexpr TRect& operator|=(const TRect& r) { return *this = *this | r; }

    constexpr bool operator==(const TRect& r) const {
        return left == r.left && top == r.top && right == r.right && bottom == r.bottom;
    }
    constexpr bool operator!=(const TRect& r) const { return !(*this == r); }
};
