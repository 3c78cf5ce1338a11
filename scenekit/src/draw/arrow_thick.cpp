/*
 * Draws a filled arrow as a polygon of seven points. SetSizes() turns the shaft width, head
 * overhang and point angle into the measures of the head, and UpdatePolygon() joins them with the
 * current vector; a change of either must go through it. Show(), Contains() and GetRoughRect()
 * then just read the finished points.
 */
#include "scenekit/arrow_thick.h"

#include <cmath>
#include <numbers>

#include "classlib/checks.h"
#include "owl/dc.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {

constexpr const char* kSource = "ARROWDEC";

// p lies on the inner side of every edge of the closed sequence (screen orientation).
template <std::size_t N>
bool InsideConvex(const TPoint& p, const std::array<TPoint, N>& v) {
    for (std::size_t i = 0; i < N; ++i) {
        const TPoint& a = v[i];
        const TPoint& b = v[(i + 1) % N];
        // Compares the two halves of a cross product, in a wide type against overflow; a point on
        // an edge counts as inside. For the edge (0, 0) to (10, 0) and the point (5, 2) it is 20
        // against 0, so below an edge running right is inside.
        const long long lhs = (long long)(p.y - a.y) * (b.x - a.x);
        const long long rhs = (long long)(p.x - a.x) * (b.y - a.y);
        if (lhs < rhs) {
            return false;
        }
    }
    return true;
}

}  // namespace

TThickArrow::TThickArrow(TObj* parent, const TPoint& origin, const TPoint& v, TColor frame,
                         TColor fill, unsigned _shaftWidth, unsigned headOverhang,
                         unsigned pointerAngle)
    : TArrowDecorationBase(parent, origin, v),
      framePen(std::make_unique<TPen>(frame)),
      fillBrush(std::make_unique<TBrush>(fill)) {
    SetSizes(_shaftWidth, headOverhang, pointerAngle);
}

TThickArrow::~TThickArrow() = default;

void TThickArrow::SetSizes(unsigned _shaftWidth, unsigned headOverhang, unsigned _pointerAngle) {
    PRECONDITION(0 < _pointerAngle && _pointerAngle < 180,
                 "0 < _pointerAngle && _pointerAngle < 180");
    shaftWidth = std::uint16_t(_shaftWidth);
    // With a shaft of 6, an overhang of 5 and an angle of 60, the head is 16 wide and 8 / tan 30,
    // about 13.86, long.
    headWidth = std::uint16_t(_shaftWidth + 2 * headOverhang);
    // The integer division comes first, so an odd angle loses half a degree on each side: 61
    // counts as 60.
    const double half = double(_pointerAngle / 2) * std::numbers::pi / 180;
    headLength = float(std::floor(0.5 * headWidth + 0.1) / std::tan(half));
    UpdatePolygon();
}

TPoint TThickArrow::RotatePoint(float along, int across) const {
    // along runs from the start towards the tip and across to the left of it. UpdatePolygon() adds
    // 0.25 for the head's corners, which cancels this shift.
    const double a = double(along) - 0.25;
    const TPoint p(Round(cosine * a - sine * across), -Round(sine * a + cosine * across));
    // A negative length reverses the vector but not sine and cosine, so the point is mirrored
    // through the origin to match.
    return length > 0 ? p : -p;
}

void TThickArrow::UpdatePolygon() {
    const double l = std::fabs(double(length));
    // A length of 100 with a head of 13.86 leaves 86.14 for the shaft; a length of 20 would leave
    // 6.14, so the cap below makes it 10.
    double s = l - headLength;
    // The head takes at most half of the arrow (an infinite head, too: a point angle below 2).
    if (!(s >= l / 2)) {
        // The negated test is also met by a head length that is not a number, which a plain
        // comparison would let through.
        s = l / 2;
    }
    const int w = shaftWidth;
    // The two sides lie at hs and hs - w + 1, so that both edge pixels belong to the width: w = 6
    // gives 3 and -2, w = 5 gives 2 and -2.
    const int hs = int(std::floor(0.5 * w + 0.1));
    const int bigW = headWidth;
    const int hh = int(std::floor(0.5 * bigW + 0.1));
    const float sf = float(s);
    // Runs round the outline from the tail over the tip and back. Contains() picks corners by
    // index, so the order must stay.
    polygon = {RotatePoint(0, hs),
               RotatePoint(sf, hs),
               RotatePoint(sf + 0.25f, hh),
               vector,
               RotatePoint(sf + 0.25f, hh - bigW + 1),
               RotatePoint(sf, hs - w + 1),
               RotatePoint(0, hs - w + 1)};
}

void TThickArrow::UpdateSizes() {
    UpdatePolygon();
}

void TThickArrow::Show(TDC& dc) const {
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
    const TPenSaver penSaver(dc);
    const TBrushSaver brushSaver(dc);
    dc.SelectObject(*framePen);
    if (std::fabs(length) >= 3) {
        dc.SelectObject(*fillBrush);
        dc.Polygon(polygon.data(), polygonSize);
    } else {
        // LineTo() leaves out its end point, so a very short arrow shows as a dot at its start.
        dc.MoveTo(0, 0);
        dc.LineTo(0, 1);
    }
}

// Brings back the hints that TRgnDecoration::Help() turns off.
void TThickArrow::Help(const TPoint& point) const {
    TRgn::Help(point);
}

bool TThickArrow::Contains(const TPoint& p) const {
    // The outline as a whole is not convex, so the shaft and the head are tested apart.
    const std::array<TPoint, 4> shaft = {polygon[0], polygon[1], polygon[5], polygon[6]};
    const std::array<TPoint, 3> head = {polygon[2], polygon[3], polygon[4]};
    return InsideConvex(p, shaft) || InsideConvex(p, head);
}

TRect TThickArrow::GetRoughRect() const {
    TRect r(0, 0, 0, 0);
    for (const TPoint& p : polygon) {
        r.left = std::min(r.left, int(p.x));
        r.top = std::min(r.top, int(p.y));
        r.right = std::max(r.right, int(p.x));
        r.bottom = std::max(r.bottom, int(p.y));
    }
    // The right and bottom edges are exclusive: points up to x = 40 need right = 41.
    r.right += 1;
    r.bottom += 1;
    return r;
}

void TThickArrow::SetFrameColor(TColor color) {
    // Shows at the next Show(); nothing is redrawn here.
    framePen = std::make_unique<TPen>(color);
}

void TThickArrow::SetFillColor(TColor color) {
    fillBrush = std::make_unique<TBrush>(color);
}

void TThickArrow::RfSetFrameColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        SetFrameColor(*i->GetData());
    }
}

void TThickArrow::RfSetFillColor(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TColor>(info, kSource, __LINE__)) {
        SetFillColor(*i->GetData());
    }
}
