/*
 * Draws equipotentials in coordinates whose origin lies midway between the charges, with q1 at -h
 * and q2 at +h on the x axis. TraceEquipotentials picks the method: circles when a single charge
 * acts, otherwise lines followed pixel by pixel. For the latter, SameSigns and OppositeSigns
 * choose starting points on the axis with Find and pass them to Trace, which draws the upper half
 * and its mirror image together. Radii and levels are recorded in the count that is returned.
 */
#include "equipotential_tracer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "line_painter.h"

namespace {

// SameSigns and OppositeSigns write the same 12 pixel margin as a literal, so change them
// together.
constexpr double firstRadius = 12.0;
// In units of charge per pixel: a charge of 3 has the potential 0.25 at 12 pixels.
constexpr double levelStep = 0.04;
constexpr double boundsFactor = 2.0;
// Closer to a charge than this the potential is taken at this distance.
constexpr double nearest = 0.5;

int Trunc(double x) {
    return int(std::trunc(x));
}

class TTracer {
  public:
    TTracer(const TEquipotentialField& f, TLinePainter& painter, TEquipotentialCount& count)
        : f(f), painter(painter), count(count), h(Trunc(f.halfDistance)) {
        const TRect& b = f.bounds;
        // The axis searches stay within the doubled bounds and a margin.
        searchLimit = 4 * (std::abs(b.left) + std::abs(b.right) + 1);
    }

    double V(const TPoint& p) const { return Potential(f, p); }

    void Circles(double q, double c) {
        double r = firstRadius;
        const double a = std::fabs(q);
        // Levels fall evenly while radii grow as a / t: a charge of 6 starts at 0.5 and goes on
        // with 0.46 and 0.42, giving radii 12, 13.04 and 14.29.
        double t = a / firstRadius;
        while (f.bounds.right * boundsFactor > r) {
            const TRect box(Trunc(1 - r + c), Trunc(1 - r), Trunc(r + 1 + c), Trunc(r + 1));
            painter.Ellipse(box, TPoint(Trunc(r + c), 0));
            count.radii.push_back(r);
            t -= levelStep;
            // A level of zero or less has no circle, and dividing by it would give an infinite or
            // negative radius.
            if (t <= 0) {
                break;
            }
            r = a / t;
        }
    }

    // Rebuilds the fan around the chosen move.
    static void Rebuild(std::array<TPoint, 3>& fan, const TPoint& c) {
        struct TEntry {
            TPoint c, first, last;
        };
        // Each move is listed with its two neighbours 45 degrees to either side, so a line can
        // turn by no more than that in a step and never doubles back at once.
        static const TEntry table[] = {
            {{-1, -1}, {0, -1}, {-1, 0}}, {{-1, 0}, {-1, -1}, {-1, 1}}, {{-1, 1}, {-1, 0}, {0, 1}},
            {{0, -1}, {1, -1}, {-1, -1}}, {{0, 1}, {1, 1}, {-1, 1}},    {{1, -1}, {0, -1}, {1, 0}},
            {{1, 0}, {1, -1}, {1, 1}},    {{1, 1}, {1, 0}, {0, 1}},
        };
        for (const TEntry& e : table) {
            if (e.c == c) {
                // The argument c may refer into fan itself and change with this assignment, so the
                // search must end here.
                fan = {e.first, e.c, e.last};
                return;
            }
        }
    }

    bool Outside(const TPoint& p) const {
        // Halving the point doubles the bounds: with a right edge of 200, x = 399 is still inside
        // and x = 400 is not.
        const TPoint half(p.x / 2, p.y / 2);
        const TRect& b = f.bounds;
        return !(half.x >= b.left && half.x < b.right && half.y >= b.top && half.y < b.bottom);
    }

    // Traces the line through (x0, 0); the x where it meets the axis again, 0 when it left
    // the doubled view or ran out of steps.
    int Trace(int x0) {
        const double level = V(TPoint(x0, 0));
        count.levels.push_back(level);
        // The fan first points up, towards negative y. The loop ends at the first pixel below the
        // axis.
        std::array<TPoint, 3> fan = {TPoint(-1, -1), TPoint(0, -1), TPoint(1, -1)};
        TPoint q(x0, 0);
        TPoint mirror(x0, 0);
        for (int steps = 0; q.y <= 0; ++steps) {
            if (steps >= maxEquipotentialSteps || Outside(q)) {
                return 0;
            }
            const double m = std::fabs(V(q + fan[0]) - level);
            const double o = std::fabs(V(q + fan[1]) - level);
            const double t = m > o ? o : m;
            const double u = std::fabs(V(q + fan[2]) - level);
            // The move whose potential lies nearest the level wins, and on a tie the earlier one
            // in the fan. Errors of 0.03, 0.01 and 0.02 choose the middle move, which leaves the
            // fan as it is.
            const int chosen = t > u ? 2 : (m > o ? 1 : 0);
            if (chosen != 1) {
                Rebuild(fan, fan[std::size_t(chosen)]);
            }
            const TPoint next = q + fan[1];
            painter.Segment(q, next);
            const TPoint mirrored(next.x, -next.y);
            painter.Segment(mirror, mirrored);
            mirror = mirrored;
            q = next;
        }
        return q.x;
    }

    // The first pixel at or beyond the crossing of the level along the axis.
    double Find(double x, double level, int dir) const {
        int p = Trunc(x);
        const double first = V(TPoint(p, 0));
        // Starting one pixel on guarantees progress, without which the callers' loops could stand
        // still.
        p += dir;
        if (first >= level) {
            // If the level is never met, the limit ends the search. Bounds of -200 to 200 give
            // 1604, well past the doubled edge of 400 where the outward loops of SameSigns stop.
            while (V(TPoint(p, 0)) > level && std::abs(p) < searchLimit) {
                p += dir;
            }
        } else {
            while (V(TPoint(p, 0)) < level && std::abs(p) < searchLimit) {
                p += dir;
            }
        }
        return p;
    }
    double FindLeft(double x, double level) const { return Find(x, level, -1); }
    double FindRight(double x, double level) const { return Find(x, level, 1); }

    // Works outwards from 12 pixels left of the left charge. Once a line comes back to the axis
    // beyond the right charge it encloses both, and the right charge's own lines are then filled
    // in from that crossing inwards. If none encloses both, the right charge gets its own series
    // outwards.
    void SameSigns() {
        const double w = f.q1 < 0 ? levelStep : -levelStep;
        double m = -h - 12;
        double r = V(TPoint(Trunc(m), 0));
        bool enclosing = false;
        int k = 0;
        double t = 0;
        while (m > f.bounds.left * boundsFactor) {
            const int back = Trace(Trunc(m));
            if (!enclosing) {
                k = back;
                if (k > h + 12) {
                    enclosing = true;
                    // One step back towards the charges, the first level that needs a separate
                    // line around the right one.
                    t = r - w;
                }
            }
            // Stops before the level would reach zero or change sign: 0.03 would be followed by
            // -0.01.
            if (r * (r + w) <= 0) {
                break;
            }
            r += w;
            m = FindLeft(m, r);
        }
        if (enclosing) {
            m = FindLeft(k, t);
            while (m > h + 12) {
                Trace(Trunc(m));
                t -= w;
                m = FindLeft(m, t);
            }
            Trace(h + 12);
            return;
        }
        m = h + 12;
        r = V(TPoint(Trunc(m), 0));
        while (m < f.bounds.right * boundsFactor) {
            Trace(Trunc(m));
            if (r * (r + w) <= 0) {
                break;
            }
            r += w;
            m = FindRight(m, r);
        }
    }

    void OppositeSigns() {
        // The point between the charges where the potential is zero. Charges 3 and -1 with a half
        // distance of 100 give 2 * 100 / 4 = 50, where 3 / 150 equals 1 / 50. Opposite signs keep
        // the divisor from being zero.
        const double x0 = (f.q1 + f.q2) * f.halfDistance / (f.q1 - f.q2);
        const double o = f.q1 < 0 ? levelStep : -levelStep;
        Trace(Trunc(x0));
        double t = o;
        double w = FindRight(x0, t);
        while (w < h - 12) {
            Trace(Trunc(w));
            t += o;
            w = FindRight(w, t);
        }
        t = -o;
        w = FindLeft(x0, t);
        while (w > 12 - h) {
            Trace(Trunc(w));
            t -= o;
            w = FindLeft(w, t);
        }
    }

  private:
    const TEquipotentialField& f;
    TLinePainter& painter;
    TEquipotentialCount& count;
    int h;
    int searchLimit;
};

}  // namespace

double Potential(const TEquipotentialField& field, const TPoint& p) {
    // Truncated as in TTracer, so that the charges sit on the whole pixels the lines are traced
    // over.
    const int h = Trunc(field.halfDistance);
    const double d1 = std::max(std::hypot(double(p.x + h), double(p.y)), nearest);
    const double d2 = std::max(std::hypot(double(p.x - h), double(p.y)), nearest);
    return field.q1 / d1 + field.q2 / d2;
}

TEquipotentialCount TraceEquipotentials(const TEquipotentialField& field, TLinePainter& painter) {
    TEquipotentialCount count;
    TTracer tracer(field, painter, count);
    const double h = Trunc(field.halfDistance);
    // A zero charge draws nothing, and its partner then gets plain circles around its own place;
    // two zeros return an empty count.
    if (field.oneCharge) {
        if (field.q1 != 0) {
            tracer.Circles(field.q1, 0);
        }
    } else if (field.q1 != 0 && field.q2 == 0) {
        tracer.Circles(field.q1, -h);
    } else if (field.q1 == 0 && field.q2 != 0) {
        tracer.Circles(field.q2, h);
    } else if (field.q1 != 0 && field.q2 != 0) {
        if (field.q1 * field.q2 >= 0) {
            tracer.SameSigns();
        } else {
            tracer.OppositeSigns();
        }
    }
    return count;
}
