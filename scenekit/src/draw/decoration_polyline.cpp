/*
 * Keeps a growing list of points and draws them as a connected line, either whole or just the
 * newest part. Add counts the points not yet painted in lastPoints; Show paints the full list,
 * ShowLastChains paints the new tail, and both then clear the counter. A caller can thus add
 * points and extend the picture without redrawing the rest.
 */
#include "scenekit/decoration_polyline.h"

#include <algorithm>

#include "classlib/checks.h"
#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/geometry.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ODECORAT";
}

TPolylineDecoration::TPolylineDecoration(TObj* parent, const TPoint& ref, const TPoint* _points,
                                         unsigned count, TColor color, int width, int style,
                                         unsigned _growthStep)
    : TPenDecorationBase(parent, ref, color, width, style), growthStep(std::max(1u, _growthStep)) {
    points.reserve(growthStep);
    // A null array counts as empty. Points given here go through Add and so count as not yet
    // painted.
    for (unsigned i = 0; _points && i < count; ++i) {
        Add(_points[i]);
    }
}

void TPolylineDecoration::Show(TDC& dc) const {
    {
        const TPenSaver saver(dc);
        dc.SelectObject(GetPen());
        if (points.size() >= 2) {
            dc.Polyline(points.data(), int(points.size()));
        } else if (points.size() == 1) {
            // A polyline needs two points, so a lone one is drawn as a one-unit line whose end
            // pixel GDI leaves out.
            dc.MoveTo(points[0]);
            dc.LineTo(points[0] + TPoint(0, 1));
        }
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
    lastPoints = 0;
}

TRect TPolylineDecoration::GetRoughRect() const {
    return GetRoughRect(0, GetPointsNum());
}

TRect TPolylineDecoration::GetRoughRect(unsigned _begin, unsigned _count) const {
    CHECK(std::size_t(_begin) + _count <= GetPointsNum(), "_begin + _count <= GetPointsNum ()");
    if (_count == 0) {
        // An empty range still yields a one-pixel rectangle at the origin.
        return TRect(0, 0, 1, 1);
    }
    TRect r(points[_begin], points[_begin]);
    for (std::size_t i = _begin + 1; i < std::size_t(_begin) + _count; ++i) {
        r.left = std::min(r.left, int(points[i].x));
        r.top = std::min(r.top, int(points[i].y));
        r.right = std::max(r.right, int(points[i].x));
        r.bottom = std::max(r.bottom, int(points[i].y));
    }
    // Right and bottom are exclusive, so the outermost points need one more pixel.
    r.right += 1;
    r.bottom += 1;
    // A wide pen reaches half its width beyond the points.
    const int w = GetPenWidth();
    if (w > 1) {
        // Half the width, rounded up: width 3 adds 2 on each side, and so does width 4.
        const int e = (w + 1) / 2;
        r.Inflate(e, e);
    }
    return r;
}

TPoint TPolylineDecoration::GetNearestPoint(const TPoint& p) const {
    const std::size_t n = points.size();
    PRECONDITION(n >= 2, "n >= 2");
    TPoint best;
    // A negative value means that no segment has been measured yet. Squared distances are kept in
    // 64 bits because they soon outgrow 32, and the strict comparison below keeps the earlier
    // segment on a tie.
    long long bestDistance = -1;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const TPoint q = ::GetNearestPoint(p, points[i], points[i + 1]);
        const long long dx = (long long)q.x - p.x;
        const long long dy = (long long)q.y - p.y;
        const long long d = dx * dx + dy * dy;
        if (bestDistance < 0 || d < bestDistance) {
            best = q;
            bestDistance = d;
        }
    }
    return best;
}

void TPolylineDecoration::Flush() {
    points.clear();
    lastPoints = 0;
}

void TPolylineDecoration::Add(const TPoint& point) {
    if (points.size() == points.capacity()) {
        // Room grows by growthStep points at a time, so a larger step means fewer reallocations in
        // a long run of Add calls.
        points.reserve(points.size() + growthStep);
    }
    points.push_back(point);
    ++lastPoints;
}

void TPolylineDecoration::RfAdd(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        Add(*i->GetData());
    }
}

void TPolylineDecoration::RfFlush(const TEvInfoBase*) {
    Flush();
}

void TPolylineDecoration::ShowLastChains(TDC& dc) {
    const std::size_t n = points.size();
    // Takes in the last painted point so that the new part joins the old one: with 5 points, 2 of
    // them new, k is 3 and drawing starts at index 2.
    const std::size_t k = lastPoints + (lastPoints < n ? 1 : 0);
    // lastPoints is left as it is here, so a lone first point is still pending when the second one
    // arrives.
    if (k < 2) {
        return;
    }
    CHECK(lastPoints <= GetPointsNum(), "lastPoints <= GetPointsNum ()");
    {
        const TPenSaver saver(dc);
        dc.SelectObject(GetPen());
        dc.Polyline(points.data() + (n - k), int(k));
    }
    AddUpdatedRect(dc, GetRoughRect(unsigned(n - k), unsigned(k)));
    lastPoints = 0;
}

void TPolylineDecoration::ShowLastChains() {
    const TObjDCPtr dc(this);
    ShowLastChains(*dc);
}

void TPolylineDecoration::RfShowLastChains(const TEvInfoBase*) {
    ShowLastChains();
}
