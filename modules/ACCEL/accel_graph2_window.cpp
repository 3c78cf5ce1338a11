#include "accel_graph2_window.h"

#include <cmath>

#include "accel_constants.h"
#include "accel_graph_segment.h"
#include "accel_ids.h"
#include "accel_modes.h"
#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/marker_state.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "ACCEL1";
}  // namespace

TAccelGraph2Window::TAccelGraph2Window(TObjWindow* parent)
    : TBufWindow(parent, ID_GRAPH2, LoadRect(ID_GRAPH2, parent->GetModule()), TOWLx::ptZero),
      scale(accel::graph2Scale),
      velocity(accel::startVelocity),
      initialVelocity(accel::startVelocity) {
    const int w = Width();
    const int h = Height();
    new TExternalRelief(this);
    TModule* module = GetModule();
    auto* timeAxis =
        new THAxisDecoration(this, TPoint(accel::graphOrigin, h / 2),
                             TmpString(IDS_GRAPH2TIME, module), 0, w - 30, 10, TFraction(10, 1), 0);
    timeAxis->SetSkipZero(1);
    timeAxis->SetArrow(5, 5);
    auto* valueAxis =
        new TVAxisDecoration(this, TPoint(accel::graphOrigin, int(std::trunc(h / 2.0))),
                             TmpString(IDS_GRAPH2VALUE, module), -(h - 20) / 2.0, (h - 20) / 2.0,
                             10, TFraction(10, 1), 3);
    valueAxis->SetArrow(5, 5);
    velocityMarker =
        new TStateMarker(this, ID_VELOCITYMARKER, TPoint(accel::graphOrigin, Row(initialVelocity)),
                         TColour::bkg, accel::markerSize);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TAccelGraph2Window>;
    new THandler(host, ID_PICTURE, evVelocity, this, &TAccelGraph2Window::RfSetVelocity);
    new THandler(host, ID_VELOCITYBAND, TEvent::evDefault, this,
                 &TAccelGraph2Window::RfSetInitialVelocity);
    new THandler(host, ID_PICTURE, evTime, this, &TAccelGraph2Window::RfSetTime);
    new THandler(host, ID_PICTURE, evRestart, this, &TAccelGraph2Window::RfRestart);
    new THandler(host, ID_INIT, TEvent::evDefault, this, &TAccelGraph2Window::RfInit);
}

TAccelGraph2Window::~TAccelGraph2Window() = default;

int TAccelGraph2Window::Row(double v) const {
    return Height() / 2 - Round(scale * v);
}

void TAccelGraph2Window::DoStep(TDC& dc) {
    if (AccelStepsNow(*GetHost())) {
        DrawStep(dc);
    }
}

void TAccelGraph2Window::DrawStep(TDC& dc) {
    TBrushSaver brush(dc);
    TPenSaver pen(dc);
    velocityMarker->SmartRestore(dc);
    DrawVelocitySegment(dc);
    const int column = accel::GraphColumn(time) - 1;
    AddUpdatedRect(dc, TRect(column, 2, column + 1, Height() - 2));
}

void TAccelGraph2Window::DrawVelocitySegment(TDC& dc) {
    accel::DrawCurveSegment(dc, *velocityMarker, TPoint(accel::GraphColumn(time), Row(velocity)),
                            TColour::blue, Width());
    velocityMarker->ConvertDC(dc);
    velocityMarker->Show(dc);
    ConvertDC(dc);
}

void TAccelGraph2Window::RfSetVelocity(const TEvInfoBase* info) {
    if (const auto* value = EvInfoCast<double>(info, kSource, __LINE__)) {
        velocity = *value->GetData();
    }
}

void TAccelGraph2Window::RfSetInitialVelocity(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    initialVelocity = velocity = *value->GetData();
    velocityMarker->refPoint = TPoint(accel::graphOrigin, Row(initialVelocity));
    TObjDCPtr dc(this);
    velocityMarker->ConvertDC(*dc);
    velocityMarker->SmartRestore(*dc);
    velocityMarker->Show(*dc);
    ConvertDC(*dc);
    AddUpdatedRect(*dc, TRect(accel::graphOrigin - 1, 2, accel::graphOrigin + 1, Height() - 2));
}

void TAccelGraph2Window::RfSetTime(const TEvInfoBase* info) {
    if (const auto* value = EvInfoCast<double>(info, kSource, __LINE__)) {
        time = *value->GetData();
    }
}

void TAccelGraph2Window::RestartCurve() {
    velocityMarker->refPoint = TPoint(accel::graphOrigin, Row(initialVelocity));
    ShowAll();
}

void TAccelGraph2Window::RfRestart(const TEvInfoBase*) {
    RestartCurve();
}

void TAccelGraph2Window::RfInit(const TEvInfoBase*) {
    RestartCurve();
}
