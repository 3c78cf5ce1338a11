#include "scenekit_optics/opt_ray.h"

#include <cmath>

#include "owl/dc.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/obj_window.h"
#include "scenekit/savers.h"

TOptRay::TOptRay(TObj* parent, int id, const TPoint& origin, const TPoint& v, TColor color,
                 int head, double headPos, int headSize)
    : TThinArrow(parent, origin, v, color, headSize),
      TAutoObjBase(this, id),
      headPosition(headPos),
      headFlag(static_cast<short>(head ? 1 : 0)) {}

TPoint TOptRay::GetHeadPoint() const {
    return TPoint(int(std::trunc(vector.x * headPosition)),
                  int(std::trunc(vector.y * headPosition)));
}

void TOptRay::Show(TDC& dc) const {
    if (GetState() == 0) {
        return;
    }
    {
        const TPenSaver saver(dc);
        dc.SelectObject(GetPen());
        dc.MoveTo(0, 0);
        dc.LineTo(vector);
        if (headFlag) {
            DrawPointer(dc, TPoint(0, 0), GetHeadPoint(), GetHeadSize());
        }
    }
    GetTheWindow()->AddUpdatedRoughRect(dc, this);
}

void TOptRay::GoThruThePoint(double x, double y) {
    const double x0 = refPoint.x, y0 = refPoint.y;
    SetVector(length, float(std::atan2(-(y - y0), x - x0)));
}

void TOptRay::GoThruThePoints(double x1, double y1, double x2, double y2) {
    SetVector(length, float(std::atan2(y1 - y2, x2 - x1)));
}
