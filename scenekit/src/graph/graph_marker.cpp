#include "scenekit/graph_marker.h"

#include "scenekit/ev_info.h"
#include "scenekit/graph_curve.h"

namespace {
constexpr const char* kSource = "GRAPHDEC";
}  // namespace

TGraphMarker::TGraphMarker(TGraphContextBase* _context, int id, const TGraphPosition& pos,
                           TColor color, int size)
    : TStateMarker(_context, id, _context->GetPoint(pos), color, size), TGraphElement(_context) {}

TGraphPosition TGraphMarker::GetPosition() const {
    return context->GetPosition(refPoint);
}

void TGraphMarker::SetPosition(const TGraphPosition& pos) {
    refPoint = context->GetPoint(pos);
}

void TGraphMarker::RfSetPosition(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TGraphPosition>(info, kSource, __LINE__)) {
        SetPosition(*i->GetData());
    }
}

TCurveMarker::TCurveMarker(const TGraphCurve* _curve, int id, double arg, TColor color, int size)
    : TGraphMarker(_curve->GetContext(), id, TGraphPosition{arg, 0}, color, size), curve(_curve) {}

void TCurveMarker::SetupObj() {
    TGraphMarker::SetupObj();
    if (curve->GetPointsNum() >= 2) {
        SetArg(GetPosition().arg);
    }
}

void TCurveMarker::SetArg(double x) {
    SetPosition(TGraphPosition{x, curve->GetValOf(x)});
}

void TCurveMarker::RfSetArg(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetArg(*i->GetData());
    }
}
