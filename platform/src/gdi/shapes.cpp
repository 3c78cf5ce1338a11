// Rectangle, RoundRect, Ellipse, Arc, Chord and Pie.
#include <algorithm>
#include <cmath>
#include <vector>

#include "gdi/polygon_fill.h"

using namespace platform::gdi;

namespace {

bool EmptyRect(const RECT& rc) {
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

// Boxes up to this size are outlined in full when a dash pattern runs along them, so that the
// pattern does not depend on the clip.
constexpr std::int64_t kFullOutlineSize = 1 << 15;

// Directions in doubled coordinates about a box centre, y pointing up (so that counter-clockwise
// on the screen is counter-clockwise here).
struct Dir {
    Wide x;
    Wide y;
};
Wide Cross(const Dir& a, const Dir& b) {
    return a.x * b.y - a.y * b.x;
}
Wide Dot(const Dir& a, const Dir& b) {
    return a.x * b.x + a.y * b.y;
}

// The counter-clockwise sweep from the ray s to the ray e.
struct Sweep {
    Dir s{1, 0};
    Dir e{1, 0};
    bool full = true;

    // Orders directions by their angle counter-clockwise from s, in [0, 2 pi).
    bool Before(const Dir& a, const Dir& b) const {
        int ha = Half(a), hb = Half(b);
        if (ha != hb)
            return ha < hb;
        return Cross(a, b) > 0;
    }
    bool Contains(const Dir& p) const {
        if (full || (p.x == 0 && p.y == 0))
            return true;
        return !Before(e, p);
    }

  private:
    int Half(const Dir& v) const {
        Wide c = Cross(s, v);
        return (c > 0 || (c == 0 && Dot(s, v) > 0)) ? 0 : 1;
    }
};

// The doubled box centre, and a pixel's direction from it.
struct Centre {
    Wide x2;
    Wide y2;
    Dir Of(std::int64_t x, std::int64_t y) const {
        return Dir{Wide(2) * x + 1 - x2, y2 - (Wide(2) * y + 1)};
    }
    Dir OfPoint(std::int64_t x, std::int64_t y) const {
        return Dir{Wide(2) * x - x2, y2 - Wide(2) * y};
    }
};

Centre CentreOf(const RoundBox& box) {
    return Centre{Wide(box.l) + box.r, Wide(box.t) + box.b};
}

Sweep MakeSweep(const Centre& c, SPoint s, SPoint e) {
    Sweep sw;
    sw.s = c.OfPoint(s.x, s.y);
    sw.e = c.OfPoint(e.x, e.y);
    if (sw.s.x == 0 && sw.s.y == 0)
        sw.s = Dir{1, 0};
    if (sw.e.x == 0 && sw.e.y == 0)
        sw.e = Dir{1, 0};
    sw.full = Cross(sw.s, sw.e) == 0 && Dot(sw.s, sw.e) > 0;
    return sw;
}

// Where the ray in direction d meets the ellipse through the centres of the box's outline pixels,
// in doubled coordinates.
struct RealPoint {
    long double x;
    long double y;
};
RealPoint RayPoint(const RoundBox& box, const Dir& d) {
    long double a = static_cast<long double>(box.r - box.l - 1);
    long double b = static_cast<long double>(box.b - box.t - 1);
    long double dx = static_cast<long double>(d.x), dy = -static_cast<long double>(d.y);
    RealPoint p{static_cast<long double>(box.l + box.r), static_cast<long double>(box.t + box.b)};
    if (a > 0 && b > 0) {
        long double k = 1.0L / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
        p.x += k * dx;
        p.y += k * dy;
    } else if (a > 0) {
        p.x += dx > 0 ? a : (dx < 0 ? -a : 0);
    } else if (b > 0) {
        p.y += dy > 0 ? b : (dy < 0 ? -b : 0);
    }
    return p;
}
// The pixel whose centre is nearest to that point.
SPoint RayPixel(const RoundBox& box, const Dir& d) {
    RealPoint p = RayPoint(box, d);
    return SPoint{std::int64_t(std::floor(p.x / 2)), std::int64_t(std::floor(p.y / 2))};
}

// The pixels of a set for which keep(x, y) holds.
template <class F>
SpanSet Filter(SpanSet& set, F&& keep) {
    SpanSet out;
    for (const Span& s : set.Spans()) {
        int run = s.x0;
        for (int x = s.x0; x < s.x1; ++x) {
            if (!keep(x, s.y)) {
                out.Add(s.y, run, x);
                run = x + 1;
            }
        }
        out.Add(s.y, run, s.x1);
    }
    return out;
}

// Splits outline pixels into dashes and gaps, stepping along them counter-clockwise from the
// sweep's start. Returns the number of steps.
std::int64_t DashOutline(Stroke& stroke, SpanSet& outline, const Centre& c, const Sweep& sw,
                         const DashPattern& dash) {
    struct Px {
        int x, y;
        Dir d;
    };
    std::vector<Px> pts;
    for (const Span& s : outline.Spans()) {
        for (int x = s.x0; x < s.x1; ++x) pts.push_back(Px{x, s.y, c.Of(x, s.y)});
    }
    std::sort(pts.begin(), pts.end(), [&](const Px& a, const Px& b) {
        if (sw.Before(a.d, b.d))
            return true;
        if (sw.Before(b.d, a.d))
            return false;
        Wide da = Dot(a.d, a.d), db = Dot(b.d, b.d);
        if (da != db)
            return da < db;
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (dash.On(std::int64_t(i))) {
            stroke.on.AddPixel(pts[i].x, pts[i].y);
        } else {
            stroke.gaps.AddPixel(pts[i].x, pts[i].y);
        }
    }
    return std::int64_t(pts.size());
}

RECT OutlineBounds(const RoundBox& box, const RECT& bounds, bool dashed) {
    if (dashed && box.r - box.l <= kFullOutlineSize && box.b - box.t <= kFullOutlineSize) {
        return RECT{int(box.l), int(box.t), int(box.r), int(box.b)};
    }
    return bounds;
}

// The boxes of a wide outline: the stroke covers outer minus inner.
struct Ring {
    RoundBox outer;
    RoundBox inner;
};
Ring WideRing(const RoundBox& box, const PenPaint& pen) {
    std::int64_t w = pen.width, lo = w / 2, hi = (w - 1) / 2;
    RoundBox centre = pen.insideFrame ? GrowBox(box, -lo, -lo, -hi, -hi) : box;
    if (centre.Empty())
        return Ring{box, RoundBox{}};
    RoundBox outer = GrowBox(centre, lo, lo, hi, hi);
    return Ring{outer, GrowBox(outer, -w, -w, -w, -w)};
}

// The box the pen's centre line runs on (moved inside for PS_INSIDEFRAME).
RoundBox CentreLineBox(const RoundBox& box, const PenPaint& pen) {
    if (!pen.Wide() || !pen.insideFrame)
        return box;
    std::int64_t lo = pen.width / 2, hi = (pen.width - 1) / 2;
    RoundBox centre = GrowBox(box, -lo, -lo, -hi, -hi);
    return centre.Empty() ? box : centre;
}

void Write(DeviceContext& dc, SpanSet& interior, Stroke& stroke, const PenPaint& pen,
           const BrushPaint& brush) {
    stroke.Finish();
    interior.Subtract(stroke.on);
    interior.Subtract(stroke.gaps);
    WriteFill(dc, interior, brush);
    WriteStroke(dc, stroke, pen);
}

// The pixels [x0, x1) of a row of a box.
struct RowSpan {
    std::int64_t x0 = 0, x1 = 0;
    bool Empty() const { return x0 >= x1; }
};
// The rows of a box, asked for in turn.
class BoxRows {
  public:
    explicit BoxRows(const RoundBox& box) : rows_(box) {}
    RowSpan operator()(std::int64_t y) {
        RowSpan r;
        return rows_.Row(y, r.x0, r.x1) ? r : RowSpan{};
    }

  private:
    BoxRowStepper rows_;
};

// Rectangle, RoundRect and Ellipse with a null, thin solid or wide pen, row by row: each row's
// outline and inside go straight through the pen's and the brush's writers. The pixels are
// those of AddBoxBoundary (or the wide ring) and AddBoxFill, disjoint, so that writing them row
// by row gives what collecting them first does. False, drawing nothing, for dashed thin pens.
bool DrawBoxRows(DeviceContext& dc, const RoundBox& box, const PenPaint& pen,
                 const BrushPaint& brush, const RECT& bounds) {
    if (!pen.null && !pen.Wide() && !pen.dash.Solid())
        return false;
    const SpanRop2Writer fill(dc, brush, dc.st.rop2);
    const SpanRop2Writer stroke(dc, pen.null ? BrushPaint{} : SolidBrushPaint(pen.pixel),
                                dc.st.rop2);
    auto write = [&](const SpanRop2Writer& w, std::int64_t y, std::int64_t a, std::int64_t e) {
        a = std::max<std::int64_t>(a, bounds.left);
        e = std::min<std::int64_t>(e, bounds.right);
        if (a < e)
            w(int(y), int(a), int(e));
    };
    // The rows the shape covers, within the bounds.
    const std::int64_t top = bounds.top, bottom = bounds.bottom;
    auto rows = [&](const RoundBox& b, auto&& row) {
        const std::int64_t y0 = std::max(b.t, top), y1 = std::min(b.b, bottom);
        for (std::int64_t y = y0; y < y1; ++y) row(y);
    };
    if (pen.null) {
        const RoundBox inside = GrowBox(box, 0, 0, -1, -1);
        BoxRows rowOf(inside);
        rows(inside, [&](std::int64_t y) {
            const RowSpan r = rowOf(y);
            write(fill, y, r.x0, r.x1);
        });
        return true;
    }
    if (pen.Wide()) {
        const Ring ring = WideRing(box, pen);
        BoxRows outerOf(ring.outer), innerOf(ring.inner);
        rows(ring.outer, [&](std::int64_t y) {
            const RowSpan o = outerOf(y), i = innerOf(y);
            if (o.Empty() && i.Empty())
                return;
            if (i.Empty()) {
                write(stroke, y, o.x0, o.x1);
                return;
            }
            write(stroke, y, o.x0, std::min(o.x1, i.x0));
            write(fill, y, i.x0, i.x1);
            write(stroke, y, std::max(o.x0, i.x1), o.x1);
        });
        return true;
    }
    // A pixel of a row is inside when its row neighbours and the pixels above and below it are
    // in the box; the others are the outline. Each row is computed once, as the middle of three.
    BoxRows rowOf(box);
    RowSpan above = rowOf(std::max(box.t, top) - 1);
    RowSpan here = rowOf(std::max(box.t, top));
    rows(box, [&](std::int64_t y) {
        const RowSpan below = rowOf(y + 1);
        if (!here.Empty()) {
            std::int64_t ia = here.x0 + 1, ie = here.x1 - 1;
            if (!above.Empty() && !below.Empty()) {
                ia = std::max({ia, above.x0, below.x0});
                ie = std::min({ie, above.x1, below.x1});
            } else {
                ia = ie = here.x0;
            }
            if (ia >= ie) {
                write(stroke, y, here.x0, here.x1);
            } else {
                write(stroke, y, here.x0, ia);
                write(fill, y, ia, ie);
                write(stroke, y, ie, here.x1);
            }
        }
        above = here;
        here = below;
    });
    return true;
}

// Rectangle, RoundRect and Ellipse: the outline with the pen, the inside with the brush.
BOOL DrawBox(HDC hdc, const RoundBox& logicalBox, bool ellipse, std::int64_t ew, std::int64_t eh) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    RECT bounds = DrawBounds(*dc);
    if (EmptyRect(bounds))
        return TRUE;
    SPoint p = ToSurface(*dc, 0, 0);
    std::int64_t l = logicalBox.l + p.x, t = logicalBox.t + p.y;
    std::int64_t r = logicalBox.r + p.x, b = logicalBox.b + p.y;
    RoundBox box = ellipse ? MakeEllipseBox(l, t, r, b) : MakeRoundBox(l, t, r, b, ew, eh);
    if (box.Empty())
        return TRUE;

    PenPaint pen = RealizeSelectedPen(*dc);
    BrushPaint brush = RealizeSelectedBrush(*dc);
    if (DrawBoxRows(*dc, box, pen, brush, bounds))
        return TRUE;
    // A dashed outline: its pixels in order along it, split into dashes and gaps.
    SpanSet outline, interior;
    Stroke stroke;
    AddBoxBoundary(outline, box, OutlineBounds(box, bounds, true));
    DashOutline(stroke, outline, CentreOf(box), Sweep{}, pen.dash);
    AddBoxFill(interior, box, bounds);
    Write(*dc, interior, stroke, pen, brush);
    return TRUE;
}

enum class Closure { None, Chord, Pie };

BOOL DrawArc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye, Closure closure) {
    DeviceContext* dc = FindDC(hdc);
    if (!dc)
        return FALSE;
    RECT bounds = DrawBounds(*dc);
    if (EmptyRect(bounds))
        return TRUE;
    SPoint lt = ToSurface(*dc, l, t), rb = ToSurface(*dc, r, b);
    RoundBox box = MakeEllipseBox(lt.x, lt.y, rb.x, rb.y);
    if (box.Empty())
        return TRUE;
    const Centre centre = CentreOf(box);
    const Sweep sw = MakeSweep(centre, ToSurface(*dc, xs, ys), ToSurface(*dc, xe, ye));
    auto inSweep = [&](int x, int y) { return sw.Contains(centre.Of(x, y)); };

    PenPaint pen = RealizeSelectedPen(*dc);
    BrushPaint brush = closure == Closure::None ? BrushPaint{} : RealizeSelectedBrush(*dc);
    Stroke stroke;
    RoundBox fillBox = GrowBox(box, 0, 0, -1, -1);
    if (!pen.null) {
        RoundBox line = CentreLineBox(box, pen);
        std::int64_t phase = 0;
        if (!pen.Wide()) {
            fillBox = line;
            SpanSet outline;
            AddBoxBoundary(outline, line, OutlineBounds(line, bounds, !pen.dash.Solid()));
            SpanSet arc = Filter(outline, inSweep);
            if (pen.dash.Solid()) {
                stroke.on = std::move(arc);
            } else {
                phase = DashOutline(stroke, arc, centre, sw, pen.dash);
            }
        } else {
            Ring ring = WideRing(box, pen);
            fillBox = ring.inner;
            SpanSet ringSet, inner;
            AddBoxFill(ringSet, ring.outer, bounds);
            AddBoxFill(inner, ring.inner, bounds);
            ringSet.Subtract(inner);
            stroke.on = Filter(ringSet, inSweep);
        }
        if (closure != Closure::None) {
            SPoint ps = RayPixel(line, sw.s), pe = RayPixel(line, sw.e);
            std::vector<SPoint> path{pe};
            if (closure == Closure::Pie) {
                path.push_back(SPoint{std::int64_t(FloorDiv(centre.x2, 2)),
                                      std::int64_t(FloorDiv(centre.y2, 2))});
            }
            path.push_back(ps);
            AddPathStroke(stroke, pen, path, false, bounds, phase);
            if (!pen.Wide() && bounds.left <= ps.x && ps.x < bounds.right && bounds.top <= ps.y &&
                ps.y < bounds.bottom) {
                (pen.dash.On(phase) ? stroke.on : stroke.gaps).AddPixel(int(ps.x), int(ps.y));
            }
        }
    }

    SpanSet interior;
    if (closure != Closure::None && !brush.null) {
        SpanSet area;
        AddBoxFill(area, fillBox, bounds);
        if (sw.full) {
            interior = std::move(area);
        } else if (closure == Closure::Pie) {
            interior = Filter(area, inSweep);
        } else {
            // The side of the chord from the start point to the end point that holds the arc.
            RealPoint ps = RayPoint(fillBox, sw.s), pe = RayPoint(fillBox, sw.e);
            long double ux = pe.x - ps.x, uy = pe.y - ps.y;
            interior = Filter(area, [&](int x, int y) {
                long double c = ux * (2.0L * y + 1 - ps.y) - uy * (2.0L * x + 1 - ps.x);
                return c >= 0;
            });
        }
    }
    Write(*dc, interior, stroke, pen, brush);
    return TRUE;
}

}  // namespace

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
    return DrawBox(hdc, RoundBox{l, t, r, b}, false, 0, 0);
}

BOOL RoundRect(HDC hdc, int l, int t, int r, int b, int ew, int eh) {
    return DrawBox(hdc, RoundBox{l, t, r, b}, false, ew, eh);
}

BOOL Ellipse(HDC hdc, int l, int t, int r, int b) {
    return DrawBox(hdc, RoundBox{l, t, r, b}, true, 0, 0);
}

BOOL Arc(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return DrawArc(hdc, l, t, r, b, xs, ys, xe, ye, Closure::None);
}

BOOL Chord(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return DrawArc(hdc, l, t, r, b, xs, ys, xe, ye, Closure::Chord);
}

BOOL Pie(HDC hdc, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    return DrawArc(hdc, l, t, r, b, xs, ys, xe, ye, Closure::Pie);
}
