#include "force_line_tracer.h"

#include <cmath>
#include <optional>

#include "line_painter.h"

namespace {

constexpr double twoPi = 6.2831852;
constexpr double pi = 3.1415926;
constexpr double startRadius = 5.0;
constexpr double nearCharge = 5.0;
constexpr int arrowPeriod = 60;
constexpr int arrowBack = 14;
constexpr int arrowSize = 9;

struct TVec {
    double x, y;
};

TPoint Trunc(const TVec& v) {
    return TPoint(int(std::trunc(v.x)), int(std::trunc(v.y)));
}

class TTracer {
  public:
    TTracer(const TForceLineField& f, TLinePainter& painter) : f(f), painter(painter) {}

    // The unit step along the field (positive = 1) or against it at p; none where the field
    // vanishes or is not defined.
    std::optional<TVec> Direction(const TVec& p, bool positive) const {
        const double h = f.halfDistance;
        const double r1 = std::hypot(p.x + h, p.y);
        const double r2 = std::hypot(p.x - h, p.y);
        const double b = f.q1 / (r1 * r1 * r1);
        const double c = f.q2 / (r2 * r2 * r2);
        const double ex = (p.x + h) * b + (p.x - h) * c;
        const double ey = p.y * b + p.y * c;
        const double n = std::hypot(ex, ey);
        if (!std::isfinite(n) || n < 1e-300) {
            return std::nullopt;
        }
        const double s = positive ? 1.0 : -1.0;
        return TVec{s * ex / n, s * ey / n};
    }

    void Arrow(const TVec& a, const TVec& step, bool positive) {
        const TVec b{a.x + step.x, a.y + step.y};
        if (positive) {
            painter.Pointer(Trunc({a.x - arrowBack * step.x, a.y - arrowBack * step.y}), Trunc(b),
                            arrowSize);
        } else {
            painter.Pointer(Trunc({b.x + arrowBack * step.x, b.y + arrowBack * step.y}), Trunc(a),
                            arrowSize);
        }
    }

    bool Inside(const TVec& p) const {
        const TPoint t = Trunc(p);
        return t.x >= f.bounds.left && t.x < f.bounds.right && t.y >= f.bounds.top &&
               t.y < f.bounds.bottom;
    }

    // One line from the charge at cx with the angle theta; true when it ended on the other
    // charge at ox.
    bool Line(double cx, double ox, double theta, bool positive) {
        TVec u{cx + startRadius * std::cos(theta), startRadius * std::sin(theta)};
        TVec m{u.x, -u.y};
        for (int steps = 0; steps < maxForceLineSteps; ++steps) {
            if (!Inside(u) || std::hypot(u.x - ox, u.y) <= nearCharge) {
                break;
            }
            const auto d = Direction(u, positive);
            if (!d) {
                break;
            }
            TVec step = *d;
            if (counter == arrowPeriod) {
                Arrow(u, step, positive);
            }
            const TVec nu{u.x + step.x, u.y + step.y};
            painter.Segment(Trunc(u), Trunc(nu));
            u = nu;
            step.y = -step.y;
            if (++counter > arrowPeriod) {
                Arrow(m, step, positive);
                counter = 0;
            }
            const TVec nm{m.x + step.x, m.y + step.y};
            painter.Segment(Trunc(m), Trunc(nm));
            m = nm;
        }
        return std::hypot(u.x - ox, u.y) <= nearCharge;
    }

    void OneCharge(TForceLineCount& count) {
        for (double theta = f.start1; theta < pi; theta += f.step1) {
            for (const double a : {theta, -theta}) {
                const TPoint end = Trunc({f.reach * std::cos(a), f.reach * std::sin(a)});
                const TPoint mid(end.x / 2, end.y / 2);
                painter.Segment(TPoint(0, 0), end);
                if (f.q1 > 0) {
                    painter.Pointer(TPoint(0, 0), mid, arrowSize);
                } else {
                    painter.Pointer(end, mid, arrowSize);
                }
            }
            ++count.lines1;
        }
    }

    void TwoCharges(TForceLineCount& count) {
        const double h = f.halfDistance;
        double limit = pi;
        if (std::fabs(f.q1) >= std::fabs(f.q2) || f.q1 * f.q2 >= 0) {
            counter = 0;
            for (double theta = f.start1; theta < pi; theta += f.step1) {
                ++count.lines1;
                if (Line(-h, h, theta, f.q1 > 0)) {
                    ++count.reached1;
                    limit -= f.step2;
                }
            }
            counter = 0;
            for (double theta = f.start2; theta < limit; theta += f.step2) {
                ++count.lines2;
                count.reached2 += Line(h, -h, theta, f.q2 > 0);
            }
        } else {
            counter = 0;
            for (double theta = f.start2; theta < pi; theta += f.step2) {
                ++count.lines2;
                if (Line(h, -h, theta, f.q2 > 0)) {
                    ++count.reached2;
                    limit -= f.step1;
                }
            }
            counter = 0;
            for (double theta = pi - f.start1; theta > pi - limit; theta -= f.step1) {
                ++count.lines1;
                count.reached1 += Line(-h, h, theta, f.q1 > 0);
            }
        }
    }

  private:
    const TForceLineField& f;
    TLinePainter& painter;
    int counter = 0;
};

void SetCharge(double q, double& value, double& step, double& start) {
    value = q;
    if (q != 0) {
        step = twoPi / (6 * std::fabs(q));
        start = step * 0.5;
    } else {
        start = pi;
    }
}

}  // namespace

void TForceLineField::SetQ1(double q) {
    SetCharge(q, q1, step1, start1);
}

void TForceLineField::SetQ2(double q) {
    SetCharge(q, q2, step2, start2);
}

TForceLineCount TraceForceLines(const TForceLineField& field, TLinePainter& painter) {
    TForceLineCount count;
    // A step of 0 (never set) would not end the angle loops.
    if (!(field.step1 > 0 || field.start1 >= pi) || !(field.step2 > 0 || field.start2 >= pi)) {
        return count;
    }
    TTracer tracer(field, painter);
    if (field.oneCharge) {
        tracer.OneCharge(count);
    } else {
        tracer.TwoCharges(count);
    }
    return count;
}
