#include "scenekit/graph_curve.h"

#include <algorithm>
#include <cmath>

#include "classlib/checks.h"
#include "scenekit/ev_info.h"
#include "scenekit/func_direct.h"

namespace {
constexpr const char* kSource = "GRAPHDEC";
}  // namespace

TGraphCurve::TGraphCurve(TGraphContextBase* context, TColor color, int width, int style,
                         unsigned growthStep)
    : TPolylineDecoration(context, TPoint(0, 0), nullptr, 0, color, width, style, 20),
      TGraphElement(context),
      nextArg(beginArg),
      positionsGrowth(std::max(1u, growthStep)) {
    positions.reserve(positionsGrowth);
}

std::size_t TGraphCurve::FindNearestGEQ(double x) const {
    const std::size_t n = positions.size();
    if (n == 0) {
        return 0;
    }
    std::size_t lo = 0;
    std::size_t hi = n - 1;
    if (positions[0].arg >= x) {
        return 0;
    }
    if (positions[hi].arg < x) {
        return n;
    }
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (positions[mid].arg > x) {
            hi = mid;
        } else if (positions[mid].arg == x) {
            return mid;
        } else {
            lo = mid;
        }
    }
    return hi;
}

double TGraphCurve::ArgAfter(const TGraphPosition& pos) const {
    return pos.arg + std::fabs(context->GetBestArgStep(pos));
}

void TGraphCurve::Insert(const TGraphPosition& pos) {
    if (nextArg <= pos.arg) {
        nextArg = ArgAfter(pos);
    }
    const std::size_t i = FindNearestGEQ(pos.arg);
    CHECK(i <= GetPointsNum(), "i <= GetPointsNum ()");
    const TPoint p = context->GetPoint(pos);
    if (i < positions.size() && context->GetPoint(positions[i]) == p) {
        positions[i] = pos;
        points[i] = p;
        return;
    }
    points.insert(points.begin() + std::ptrdiff_t(i), p);
    positions.insert(positions.begin() + std::ptrdiff_t(i), pos);
}

void TGraphCurve::RfInsert(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TGraphPosition>(info, kSource, __LINE__)) {
        Insert(*i->GetData());
    }
}

void TGraphCurve::AddPointAtEnd(const TGraphPosition& _pos) {
    PRECONDITION(positions.empty() || _pos.arg > GetMaxArg(),
                 "positions.IsEmpty () || _pos.arg > GetMaxArg ()");
    Add(context->GetPoint(_pos));
    positions.push_back(_pos);
    nextArg = ArgAfter(_pos);
}

void TGraphCurve::RfAddAtEnd(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        AddPointAtEnd(TGraphPosition{nextArg, *i->GetData()});
    }
}

void TGraphCurve::RfSetBeginArg(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        beginArg = *i->GetData();
    }
}

double TGraphCurve::GetValOf(double x) const {
    const std::size_t n = positions.size();
    PRECONDITION(n >= 2, "n >= 2");
    const std::size_t i = FindNearestGEQ(x);
    if (i == n) {
        return positions[n - 1].val;
    }
    if (i == 0) {
        return positions[0].val;
    }
    CHECK(i < n, "i < n");
    const TGraphPosition& l = positions[i - 1];
    const TGraphPosition& r = positions[i];
    if (r.arg == l.arg) {
        // Two samples at one argument (a jump), x being that argument: the sample found.
        return r.val;
    }
    return l.val + (x - l.arg) * (r.val - l.val) / (r.arg - l.arg);
}

void TGraphCurve::Render(const TFuncBase<double, double>& f, double _argMin, double _argMax,
                         double step) {
    PRECONDITION(_argMin < _argMax, "_argMin < _argMax");
    PRECONDITION(std::isfinite(_argMin) && std::isfinite(_argMax),
                 "std::isfinite (_argMin) && std::isfinite (_argMax)");
    double x = _argMin;
    for (std::size_t samples = 0; x < _argMax && samples < maxRenderSamples; ++samples) {
        const TGraphPosition pos{x, f(x)};
        Insert(pos);
        const double next = x + std::fabs(step * context->GetBestArgStep(pos));
        if (!(next > x)) {
            break;
        }
        x = next;
    }
    Insert(TGraphPosition{_argMax, f(_argMax)});
}

void TGraphCurve::Render(double (*f)(double), double argMin, double argMax, double step) {
    const TDirectFunc<double, double> func(f);
    Render(func, argMin, argMax, step);
}

TPoint TGraphCurve::GetNearestPoint(const TPoint& p) const {
    PRECONDITION(GetPointsNum() >= 1, "GetPointsNum () >= 1");
    if (positions.size() == 1) {
        return points[0];
    }
    const double x = std::clamp(context->GetArg(p), GetMinArg(), GetMaxArg());
    return context->GetPoint(TGraphPosition{x, GetValOf(x)});
}

void TGraphCurve::Flush() {
    TPolylineDecoration::Flush();
    positions.clear();
    nextArg = beginArg;
}

double TGraphCurve::GetMinArg() const {
    PRECONDITION(!positions.empty(), "! positions.empty ()");
    return positions.front().arg;
}

double TGraphCurve::GetMaxArg() const {
    PRECONDITION(!positions.empty(), "! positions.empty ()");
    return positions.back().arg;
}
