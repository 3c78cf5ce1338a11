#include "scenekit_optics/opt_mirror.h"

#include <algorithm>
#include <cmath>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

namespace {

constexpr int kPenWidth = 3;
const TColor kMirrorColor(0, 255, 255);

std::int16_t HalfHeight(int h) {
    return static_cast<std::int16_t>(std::clamp(h, 0, 32767));
}

}  // namespace

TOptMirror::TOptMirror(TObj* parent, int id, const TPoint& ref, double c, int halfHeight)
    : TRgn(parent, id, ref), curvature(c), h(HalfHeight(halfHeight)) {}

double TOptMirror::GetCoordX(double y) const {
    if (curvature == 0) {
        return 0;
    }
    const double R = 1 / curvature;
    const double root = std::sqrt(std::max(0.0, R * R - y * y));
    return R > 0 ? root - R : -root - R;
}

void TOptMirror::SetRadius(double r) {
    curvature = r == 0 ? 0 : 1 / r;
}

int TOptMirror::GetRimX() const {
    return Round(GetCoordX(h));
}

void TOptMirror::Show(TDC& dc) const {
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
    const TPenSaver saver(dc);
    const TPen pen(kMirrorColor, kPenWidth, PS_SOLID);
    dc.SelectObject(pen);
    if (curvature == 0) {
        dc.MoveTo(0, -h);
        dc.LineTo(0, h);
        return;
    }
    const double R = 1 / curvature;
    const int xt = GetRimX();
    if (R > 0) {
        dc.Arc(TRect(int(std::trunc(-2 * R)), int(std::trunc(-R)), 1, int(std::trunc(R + 1))),
               TPoint(xt, h), TPoint(xt, -h));
    } else {
        dc.Arc(TRect(0, int(std::trunc(-R)), int(std::trunc(1 - 2 * R)), int(std::trunc(R + 1))),
               TPoint(xt, -h), TPoint(xt, h));
    }
}

TRect TOptMirror::GetRoughRect() const {
    if (curvature == 0) {
        return TRect(-2, -h - 2, 3, h + 3);
    }
    const int xt = GetRimX();
    if (curvature > 0) {
        return TRect(xt - 3, -h - 3, 3, h + 3);
    }
    return TRect(-3, -h - 3, xt + 3, h + 3);
}

bool TOptMirror::Contains(const TPoint& p) const {
    const TRect r = GetRoughRect();
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
