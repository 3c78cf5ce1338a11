// Scan conversion of polygons, ellipses and rounded boxes.
#include "gdi/polygon_fill.h"

#include <algorithm>

namespace platform::gdi {

namespace {

std::int64_t ClampCoord(std::int64_t v) {
    return std::clamp(v, -kBoxCoordLimit, kBoxCoordLimit);
}

// Boxes up to this size keep the corner arithmetic in 64 bits.
constexpr std::int64_t kNarrowBox = std::int64_t(1) << 15;

// The doubled half width M of row j (0 <= j < eh / 2) of the ellipse inscribed in an ew x eh
// box: the largest M of the parity of ew - 1 with M^2 eh^2 + Y^2 ew^2 < ew^2 eh^2, Y = 2j + 1 - eh,
// and at least that parity's least value (0 or 1). The row covers (ew - 1 - M) / 2 pixels less
// than the box on each side.
Wide HalfWidth(std::int64_t ew, std::int64_t eh, std::int64_t j) {
    // Doubled coordinates about the ellipse centre: X = 2x + 1 - ew, Y = 2j + 1 - eh;
    // inside when X^2 eh^2 + Y^2 ew^2 < ew^2 eh^2.
    Wide a = ew, b = eh, y = Wide(2) * j + 1 - eh;
    Wide m = -1;
    if (ew <= kNarrowBox && eh <= kNarrowBox) {
        // |Y| <= eh: every product stays below 2^60.
        const std::int64_t y64 = std::int64_t(y);
        const std::int64_t k = ew * ew * (eh * eh - y64 * y64);
        if (k > 0)
            m = ISqrtFloor((k - 1) / (eh * eh));
    } else if (Wide k = a * a * (b * b - y * y); k > 0) {
        // Most boxes keep the quotient in 64 bits.
        const Wide bb = b * b;
        const Wide limit = Wide(1) << 62;
        const Wide q =
            k <= limit && bb <= limit ? Wide(std::int64_t(k - 1) / std::int64_t(bb)) : (k - 1) / bb;
        m = ISqrtFloor(q);
    }
    if (((m - (ew - 1)) & 1) != 0)
        --m;  // X has the parity of ew - 1
    if (m < 0)
        m = (ew - 1) & 1;
    return m;
}

// Inset from each side of row j (0 <= j < eh / 2) of the ellipse inscribed in an ew x eh box:
// the row holds the pixel centres strictly inside the ellipse, and at least its middle pixel or
// two, so that the ellipse reaches the top and bottom of its box.
std::int64_t CornerInset(std::int64_t ew, std::int64_t eh, std::int64_t j) {
    return std::int64_t((Wide(ew) - 1 - HalfWidth(ew, eh, j)) / 2);
}

const RECT kRegionBounds{-65536, -65536, 65536, 65536};

}  // namespace

RoundBox MakeRectBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return MakeRoundBox(l, t, r, b, 0, 0);
}

RoundBox MakeRoundBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
                      std::int64_t ew, std::int64_t eh) {
    RoundBox box;
    box.l = ClampCoord(std::min(l, r));
    box.r = ClampCoord(std::max(l, r));
    box.t = ClampCoord(std::min(t, b));
    box.b = ClampCoord(std::max(t, b));
    box.ew = std::clamp<std::int64_t>(ew < 0 ? -ew : ew, 0, box.r - box.l);
    box.eh = std::clamp<std::int64_t>(eh < 0 ? -eh : eh, 0, box.b - box.t);
    return box;
}

RoundBox MakeEllipseBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    RoundBox box = MakeRectBox(l, t, r, b);
    box.ellipse = true;
    box.ew = box.r - box.l;
    box.eh = box.b - box.t;
    return box;
}

RoundBox GrowBox(const RoundBox& box, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) {
    RoundBox g = box;
    g.l = box.l - left;
    g.t = box.t - top;
    g.r = box.r + right;
    g.b = box.b + bottom;
    if (g.Empty()) {
        return RoundBox{};
    }
    if (g.ellipse) {
        g.ew = g.r - g.l;
        g.eh = g.b - g.t;
    } else if (box.ew > 0 && box.eh > 0) {
        g.ew = std::clamp<std::int64_t>(box.ew + left + right, 0, g.r - g.l);
        g.eh = std::clamp<std::int64_t>(box.eh + top + bottom, 0, g.b - g.t);
    }
    return g;
}

bool BoxRow(const RoundBox& box, std::int64_t y, std::int64_t& x0, std::int64_t& x1) {
    if (box.Empty() || y < box.t || y >= box.b)
        return false;
    std::int64_t inset = 0;
    if (box.ew > 0 && box.eh > 0) {
        // The middle row (or two) spans the whole box, so that the ellipse reaches its sides.
        std::int64_t j = std::min(y - box.t, box.b - 1 - y);
        if (j < (box.eh - 1) / 2)
            inset = CornerInset(box.ew, box.eh, j);
    }
    x0 = box.l + inset;
    x1 = box.r - inset;
    return x0 < x1;
}

bool BoxRowStepper::Row(std::int64_t y, std::int64_t& x0, std::int64_t& x1) {
    const RoundBox& box = box_;
    if (box.Empty() || y < box.t || y >= box.b)
        return false;
    const std::int64_t ew = box.ew, eh = box.eh;
    const std::int64_t j = std::min(y - box.t, box.b - 1 - y);
    std::int64_t inset = 0;
    if (ew > 0 && eh > 0 && j < (eh - 1) / 2) {
        if (ew > kNarrowBox || eh > kNarrowBox || j_ < 0 || j > j_ + 1 || j < j_ - 1) {
            m_ = std::int64_t(HalfWidth(ew, eh, j));
        } else if (j != j_) {
            // The half width grows towards the middle rows and shrinks away from them, by steps
            // of two within its parity, never below the parity's least value.
            const std::int64_t yy = 2 * j + 1 - eh;
            const std::int64_t rest = ew * ew * (eh * eh - yy * yy);
            auto inside = [&](std::int64_t m) { return m * m * eh * eh < rest; };
            const std::int64_t least = (ew - 1) & 1;
            if (j > j_) {
                while (inside(m_ + 2)) m_ += 2;
            } else {
                while (m_ > least && !inside(m_)) m_ -= 2;
            }
        }
        j_ = j;
        inset = (ew - 1 - m_) / 2;
    }
    x0 = box.l + inset;
    x1 = box.r - inset;
    return x0 < x1;
}

void AddBoxFill(SpanSet& out, const RoundBox& box, const RECT& bounds) {
    std::int64_t y0 = std::max<std::int64_t>(box.t, bounds.top);
    std::int64_t y1 = std::min<std::int64_t>(box.b, bounds.bottom);
    BoxRowStepper rows(box);
    for (std::int64_t y = y0; y < y1; ++y) {
        std::int64_t a, e;
        if (!rows.Row(y, a, e))
            continue;
        a = std::max<std::int64_t>(a, bounds.left);
        e = std::min<std::int64_t>(e, bounds.right);
        if (a < e)
            out.Add(int(y), int(a), int(e));
    }
}

void AddBoxBoundary(SpanSet& out, const RoundBox& box, const RECT& bounds) {
    std::int64_t y0 = std::max<std::int64_t>(box.t, bounds.top);
    std::int64_t y1 = std::min<std::int64_t>(box.b, bounds.bottom);
    for (std::int64_t y = y0; y < y1; ++y) {
        std::int64_t a, e;
        if (!BoxRow(box, y, a, e))
            continue;
        // Interior pixels: their row neighbours and the pixels above and below are in the box.
        std::int64_t ia = a + 1, ie = e - 1;
        std::int64_t pa, pe, na, ne;
        if (BoxRow(box, y - 1, pa, pe) && BoxRow(box, y + 1, na, ne)) {
            ia = std::max({ia, pa, na});
            ie = std::min({ie, pe, ne});
        } else {
            ia = ie = a;
        }
        auto add = [&](std::int64_t s, std::int64_t f) {
            s = std::max<std::int64_t>(s, bounds.left);
            f = std::min<std::int64_t>(f, bounds.right);
            if (s < f)
                out.Add(int(y), int(s), int(f));
        };
        if (ia >= ie) {
            add(a, e);
        } else {
            add(a, ia);
            add(ie, e);
        }
    }
}

void AddPolygonFill(SpanSet& out, const PolygonList& polys, int fillMode, const RECT& bounds) {
    struct Edge {
        SPoint a, b;  // a.y < b.y
        int dir;
    };
    std::vector<Edge> edges;
    for (const auto& poly : polys) {
        std::size_t n = poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            SPoint p = poly[i], q = poly[(i + 1) % n];
            if (p.y == q.y)
                continue;
            if (p.y < q.y) {
                edges.push_back(Edge{p, q, 1});
            } else {
                edges.push_back(Edge{q, p, -1});
            }
        }
    }
    if (edges.empty())
        return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& e, const Edge& f) { return e.a.y < f.a.y; });
    std::int64_t top = edges.front().a.y, bottom = top;
    for (const Edge& e : edges) bottom = std::max(bottom, e.b.y);
    std::int64_t y0 = std::max<std::int64_t>(top, bounds.top);
    std::int64_t y1 = std::min<std::int64_t>(bottom, bounds.bottom);

    struct Crossing {
        std::int64_t x;  // first pixel whose centre is at or right of the crossing
        int dir;
    };
    std::vector<const Edge*> active;
    std::vector<Crossing> xs;
    std::size_t next = 0;
    for (std::int64_t y = y0; y < y1; ++y) {
        while (next < edges.size() && edges[next].a.y <= y) active.push_back(&edges[next++]);
        std::erase_if(active, [&](const Edge* e) { return e->b.y <= y; });
        xs.clear();
        for (const Edge* e : active) {
            // 2 dy (X - 1/2) at the row centre y + 1/2, with dy > 0.
            Wide dy = e->b.y - e->a.y;
            Wide num = (Wide(2) * e->a.x - 1) * dy +
                       (Wide(2) * y + 1 - Wide(2) * e->a.y) * (e->b.x - e->a.x);
            Wide x = CeilDiv(num, 2 * dy);
            xs.push_back(
                Crossing{std::int64_t(std::clamp<Wide>(x, INT64_MIN / 2, INT64_MAX / 2)), e->dir});
        }
        std::sort(xs.begin(), xs.end(),
                  [](const Crossing& c, const Crossing& d) { return c.x < d.x; });
        auto add = [&](std::int64_t s, std::int64_t f) {
            s = std::max<std::int64_t>(s, bounds.left);
            f = std::min<std::int64_t>(f, bounds.right);
            if (s < f)
                out.Add(int(y), int(s), int(f));
        };
        if (fillMode == WINDING) {
            int wind = 0;
            std::int64_t start = 0;
            for (const Crossing& c : xs) {
                int before = wind;
                wind += c.dir;
                if (before == 0 && wind != 0)
                    start = c.x;
                if (before != 0 && wind == 0)
                    add(start, c.x);
            }
        } else {
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) add(xs[i].x, xs[i + 1].x);
        }
    }
}

Region PolygonRegion(const POINT* pts, const int* counts, int polys, int fillMode) {
    if (!pts || !counts || polys <= 0)
        return Region();
    PolygonList list;
    const POINT* p = pts;
    for (int i = 0; i < polys; ++i) {
        if (counts[i] < 0)
            return Region();
        std::vector<SPoint> poly;
        poly.reserve(std::size_t(counts[i]));
        for (int k = 0; k < counts[i]; ++k, ++p) poly.push_back(SPoint{p->x, p->y});
        list.push_back(std::move(poly));
    }
    SpanSet spans;
    AddPolygonFill(spans, list, fillMode, kRegionBounds);
    return spans.ToRegion();
}

Region EllipseRegion(RECT box) {
    SpanSet spans;
    AddBoxFill(spans, MakeEllipseBox(box.left, box.top, box.right, box.bottom), kRegionBounds);
    return spans.ToRegion();
}

}  // namespace platform::gdi
