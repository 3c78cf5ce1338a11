#include "scenekit_optics/opt_lens.h"

#include <algorithm>
#include <cmath>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {

// The 16-bit square of a row.
std::int16_t Square(int i) {
    return static_cast<std::int16_t>(i * i);
}

}  // namespace

TOptLens::TOptLens(TObj* parent, int id, const TPoint& centre, double left, double right,
                   int halfHeight, int halfThickness, TColor c)
    : TRgn(parent, id, centre),
      color(c),
      leftCurvature(left),
      rightCurvature(right),
      h(static_cast<std::int16_t>(std::clamp(halfHeight, 0, maxHalfHeight))),
      t(static_cast<std::int16_t>(halfThickness)) {}

int TOptLens::GetLeftX(int i) const {
    if (leftCurvature == 0) {
        return -t;
    }
    const double R = 1 / leftCurvature;
    if (R > 0) {
        const std::int16_t d = static_cast<std::int16_t>(Square(i) - Square(h));
        return int(std::trunc(d / R - t));
    }
    return int(std::floor(Square(i) / R + 0.5)) - t;
}

int TOptLens::GetRightX(int i) const {
    if (rightCurvature == 0) {
        return t;
    }
    const double R = 1 / rightCurvature;
    if (R > 0) {
        const std::int16_t d = static_cast<std::int16_t>(Square(h) - Square(i));
        return int(std::trunc(d / R + t));
    }
    return t - int(std::floor(Square(i) / R + 0.5));
}

void TOptLens::Show(TDC& dc) const {
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
    const TPenSaver saver(dc);
    const TPen pen(color, 1, PS_SOLID);
    dc.SelectObject(pen);
    for (int i = 0; i <= h; ++i) {
        const int l = GetLeftX(i);
        const int r = GetRightX(i) + 1;
        dc.MoveTo(l, i);
        dc.LineTo(r, i);
        dc.MoveTo(l, -i);
        dc.LineTo(r, -i);
    }
}

TRect TOptLens::GetRoughRect() const {
    const int left = leftCurvature > 0 ? GetLeftX(0) : GetLeftX(h);
    const int right = rightCurvature > 0 ? GetRightX(0) : GetRightX(h);
    return TRect(left, -h, right + 1, h + 1);
}

bool TOptLens::Contains(const TPoint& p) const {
    const TRect r = GetRoughRect();
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
