#include "velocity_curve.h"

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "scenekit/savers.h"

namespace {
constexpr int lineWidth = 3;
}  // namespace

TVelocityCurve::TVelocityCurve(TObj* parent, const TPoint& end)
    : TRgnDecoration(parent, TOWLx::ptZero), pen(TColour::green, lineWidth, PS_SOLID), end(end) {}

TVelocityCurve::~TVelocityCurve() = default;

void TVelocityCurve::Show(TDC& dc) const {
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(0, 0);
    dc.LineTo(end);
}
