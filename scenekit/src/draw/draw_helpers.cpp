/*
 * Draws small figures with GDI: a flag, arrows, a cross, an asterisk and a shaded sphere. The
 * flag, the arrows and the cross use the pen the caller has selected, while the asterisk and the
 * sphere create their own and restore the caller's through TSelected. Several end points lie one
 * pixel further out because LineTo does not paint its last pixel.
 */
#include "scenekit/draw_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "owl/dc.h"
#include "owl/gdiobjec.h"

namespace {

// Selects a GDI object into a DC for one scope and puts the previous one back.
class TSelected {
  public:
    TSelected(TDC& dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
    ~TSelected() {
        // SelectObject returns null on failure, and then there is nothing to put back.
        if (old_) {
            ::SelectObject(dc_, old_);
        }
    }
    // A copy would restore the old object a second time.
    TSelected(const TSelected&) = delete;
    TSelected& operator=(const TSelected&) = delete;

  private:
    TDC& dc_;
    HGDIOBJ old_;
};

}  // namespace

void DrawFlag(TDC& dc, const TPoint& p) {
    // p is the foot of the staff: the outline goes up 20, round a triangle 10 wide and back down
    // the same line. The current brush fills the triangle.
    const std::array<TPoint, 5> points = {TPoint(p.x, p.y), TPoint(p.x, p.y - 20),
                                          TPoint(p.x + 10, p.y - 14), TPoint(p.x, p.y - 8),
                                          TPoint(p.x, p.y)};
    dc.Polygon(points.data(), int(points.size()));
}

void DrawPointer(TDC& dc, const TPoint& from, const TPoint& to, int size) {
    // Wide integers: the products below outgrow 16 and 32 bits for long segments.
    std::int64_t dx = 4 * (std::int64_t(to.x) - from.x);
    std::int64_t dy = 4 * (std::int64_t(to.y) - from.y);
    // This is four times the segment's length, rounded, which keeps quarter units in integer
    // arithmetic.
    const std::int64_t len = std::llround(std::floor(std::hypot(double(dx), double(dy)) + 0.5));
    // Leaves out a head longer than the segment; the zero test also protects the divisions below.
    if (size <= 0 || len == 0 || 4 * std::int64_t(size) > len) {
        return;
    }
    dx *= size;
    dy *= size;
    // Each barb goes back by size and sideways by a quarter of it. From (0, 0) to (100, 0) with
    // size 9, dx becomes 3600 and len is 400, which gives (91, -2) and (91, 2).
    const TPoint first(to.x + int((dy / 4 - dx) / len), to.y + int((-dy - dx / 4) / len));
    const TPoint second(to.x + int((-dx - dy / 4) / len), to.y + int((dx / 4 - dy) / len));
    dc.MoveTo(to);
    dc.LineTo(first);
    dc.MoveTo(to);
    dc.LineTo(second);
}

void DrawArrow(TDC& dc, const TPoint& from, const TPoint& to, int size) {
    dc.MoveTo(from);
    dc.LineTo(to);
    DrawPointer(dc, from, to, size);
}

void DrawCross(TDC& dc, const TPoint& p, unsigned s) {
    // The cap keeps the conversion to int in range for huge sizes.
    const int h = int(std::min(s, 1u << 24));
    dc.MoveTo(p.x - h, p.y - h);
    dc.LineTo(p.x + h + 1, p.y + h + 1);
    dc.MoveTo(p.x + h, p.y - h);
    dc.LineTo(p.x - h - 1, p.y + h + 1);
}

void DrawAsterisk(TDC& dc, const TPoint& p, TColor c) {
    const TPen pen(c);
    {
        const TSelected selected(dc, pen);
        const int x = p.x;
        const int y = p.y;
        dc.MoveTo(x - 4, y);
        dc.LineTo(x + 5, y);
        dc.MoveTo(x, y - 4);
        dc.LineTo(x, y + 5);
        dc.MoveTo(x - 3, y - 3);
        dc.LineTo(x + 4, y + 4);
        dc.MoveTo(x - 3, y + 3);
        dc.LineTo(x + 4, y - 4);
    }
    const TBrush brush(c);
    // FillRect leaves out the right and bottom edges, so this is a 5 by 5 square centred on p.
    dc.FillRect(TRect(p.x - 2, p.y - 2, p.x + 3, p.y + 3), brush);
}

void DrawSphere(TDC& dc, const TPoint& centre, int r) {
    struct TDisc {
        double offset;
        double radius;
        TColor colour;
    };
    // Painted in this order, each smaller and lighter disc lies on the one before, shifted to the
    // upper left as if lit from there. With r = 100 the last one spans -60 to -20 from the centre
    // on both axes.
    static constexpr std::array<TDisc, 4> discs = {{{0.0, 1.0, TColor(64, 64, 64)},
                                                    {-0.02, 0.97, TColor(128, 128, 128)},
                                                    {-0.07, 0.92, TColor(192, 192, 192)},
                                                    {-0.4, 0.2, TColor(255, 255, 255)}}};
    // Truncated toward zero, clamped so that huge radii cannot overflow.
    const auto edge = [](double v) { return int(std::clamp(std::trunc(v), -1e9, 1e9)); };
    for (const TDisc& disc : discs) {
        const TPen pen(disc.colour);
        const TBrush brush(disc.colour);
        // Declared after the pen and the brush, the two selections end first; a GDI object must
        // not be deleted while it is selected.
        const TSelected selectedPen(dc, pen);
        const TSelected selectedBrush(dc, brush);
        const double x = double(centre.x) + disc.offset * r;
        const double y = double(centre.y) + disc.offset * r;
        const double b = disc.radius * r;
        dc.Ellipse(edge(x - b), edge(y - b), edge(x + b), edge(y + b));
    }
}
