#include "accel_graph1_window.h"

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

const TColor magenta(255, 0, 255);

}  // namespace

TAccelGraph1Window::TAccelGraph1Window(TObjWindow* parent)
    : TBufWindow(parent, ID_GRAPH1, LoadRect(ID_GRAPH1, parent->GetModule()), TOWLx::ptZero),
      scale(accel::graph1Scale) {
    const int w = Width();
    const int h = Height();
    new TExternalRelief(this);
    TModule* module = GetModule();
    const TPoint origin(accel::graphOrigin, h / 2);
    auto* timeAxis = new THAxisDecoration(this, origin, TmpString(IDS_GRAPH1TIME, module), 0,
                                          w - 30, 10, TFraction(10, 1), 0);
    timeAxis->SetSkipZero(1);
    timeAxis->SetArrow(5, 5);
    auto* valueAxis =
        new TVAxisDecoration(this, TPoint(accel::graphOrigin, int(std::trunc(h / 2.0))),
                             TmpString(IDS_GRAPH1VALUE, module), -(h - 20) / 2.0, (h - 20) / 2.0,
                             10, TFraction(10, 1), 3);
    valueAxis->SetArrow(5, 5);
    pathMarker = new TStateMarker(this, ID_PATHMARKER, origin, TColour::bkg, accel::markerSize);
    coordinateMarker =
        new TStateMarker(this, ID_COORDINATEMARKER, origin, TColour::bkg, accel::markerSize);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TAccelGraph1Window>;
    new THandler(host, ID_PICTURE, evTime, this, &TAccelGraph1Window::RfSetTime);
    new THandler(host, ID_PICTURE, evPath, this, &TAccelGraph1Window::RfSetPath);
    new THandler(host, ID_PICTURE, evCoordinate, this, &TAccelGraph1Window::RfSetCoordinate);
    new THandler(host, ID_PICTURE, evRestart, this, &TAccelGraph1Window::RfRestart);
    new THandler(host, ID_INIT, TEvent::evDefault, this, &TAccelGraph1Window::RfInit);
}

TAccelGraph1Window::~TAccelGraph1Window() = default;

int TAccelGraph1Window::Row(double q) const {
    return int(std::trunc(Height() / 2 - Round(q) * scale));
}

void TAccelGraph1Window::DoStep(TDC& dc) {
    if (AccelStepsNow(*GetHost())) {
        DrawStep(dc);
    }
}

void TAccelGraph1Window::DrawStep(TDC& dc) {
    TBrushSaver brush(dc);
    TPenSaver pen(dc);
    coordinateMarker->SmartRestore(dc);
    pathMarker->SmartRestore(dc);
    DrawPathSegment(dc);
    DrawCoordinateSegment(dc);
    for (TStateMarker* marker : {pathMarker, coordinateMarker}) {
        marker->ConvertDC(dc);
        marker->Show(dc);
    }
    ConvertDC(dc);
    const int column = accel::GraphColumn(time) - 1;
    AddUpdatedRect(dc, TRect(column, 2, column + 1, Height() - 2));
}

void TAccelGraph1Window::DrawCoordinateSegment(TDC& dc) {
    accel::DrawCurveSegment(dc, *coordinateMarker,
                            TPoint(accel::GraphColumn(time), Row(coordinate)), magenta, Width());
}

void TAccelGraph1Window::DrawPathSegment(TDC& dc) {
    accel::DrawCurveSegment(dc, *pathMarker, TPoint(accel::GraphColumn(time), Row(path)),
                            TColour::green, Width());
}

void TAccelGraph1Window::RfSetTime(const TEvInfoBase* info) {
    if (const auto* value = EvInfoCast<double>(info, kSource, __LINE__)) {
        time = *value->GetData();
    }
}

void TAccelGraph1Window::RfSetPath(const TEvInfoBase* info) {
    if (const auto* value = EvInfoCast<double>(info, kSource, __LINE__)) {
        path = *value->GetData();
    }
}

void TAccelGraph1Window::RfSetCoordinate(const TEvInfoBase* info) {
    if (const auto* value = EvInfoCast<double>(info, kSource, __LINE__)) {
        coordinate = *value->GetData();
    }
}

void TAccelGraph1Window::RfRestart(const TEvInfoBase*) {
    const TPoint origin(accel::graphOrigin, Height() / 2);
    coordinateMarker->refPoint = origin;
    pathMarker->refPoint = origin;
    ShowAll();
}

void TAccelGraph1Window::RfInit(const TEvInfoBase*) {
    coordinateMarker->refPoint = TPoint(accel::graphOrigin, Row(coordinate));
    pathMarker->refPoint = TPoint(accel::graphOrigin, Row(path));
    ShowAll();
}
