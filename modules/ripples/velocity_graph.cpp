#include "velocity_graph.h"

#include <cmath>
#include <cstdint>

#include "graph_cross.h"
#include "hostlink/resource_readers.h"
#include "ripples_ids.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/relief.h"
#include "velocity_curve.h"

namespace {
constexpr const char* kSource = "ripples2";

TRect GraphRect(TObj* parent) {
    return TRect(TPoint(0, 0), LoadRect(ID_GRAPHWINDOW, parent->GetModule()).Size());
}

}  // namespace

TVelocityGraph::TVelocityGraph(TObj* parent, int id, double a, double b, double vmax, double scale)
    : TRectRgn(parent, id, LoadPoint(ID_GRAPHWINDOW, parent->GetModule()), GraphRect(parent)),
      a(a),
      b(b),
      cross(nullptr),
      vmax(vmax),
      scale(scale) {
    curve = new TVelocityCurve(this, SpeedPoint(vmax));
    cross = new TGraphCross(this, SpeedPoint(GetVelocity()));
}

TVelocityGraph::~TVelocityGraph() = default;

double TVelocityGraph::GetVelocity() const {
    return std::sqrt(a / b);
}

TPoint TVelocityGraph::SpeedPoint(double v) const {
    const int d = std::int16_t(Round(scale * v));
    return TPoint(d, -d);
}

void TVelocityGraph::Show(TDC& dc) const {
    const TRect r = GetRoughRect() - refPoint;
    DrawRelief(dc, r, rsField, 1);
    AddUpdatedRect(dc, r);
}

void TVelocityGraph::Changed() {
    const double v = GetVelocity();
    cross->SetRefPoint(SpeedPoint(v));
    ShowAll();
    RaiseEvent(TEvent::evDefault, TEvInfo<double>(&v));
}

void TVelocityGraph::RfSetA(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, 178)) {
        a = *v->GetData();
        Changed();
    }
}

void TVelocityGraph::RfSetB(const TEvInfoBase* info) {
    if (const auto* v = EvInfoCast<double>(info, kSource, 186)) {
        b = *v->GetData();
        Changed();
    }
}
