#include "pe_igraph.h"

#include <cmath>

#include "hostlink/colour.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "lightquanta_ids.h"
#include "lightquanta_settings.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "pe_state_marker.h"
#include "photo_current.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/fraction.h"
#include "scenekit/host_window.h"
#include "scenekit/savers.h"

namespace {
constexpr const char* kSource = "lightquanta2";

// The axes: volts every 0.5 V at 12 pixels, milliamperes every 0.2 mA at 20 pixels.
constexpr double uAxisStep = 0.5;
constexpr int uAxisPixels = 12;
constexpr double iAxisMax = 1.0;
constexpr double iAxisStep = 0.2;
constexpr int iAxisPixels = 20;
constexpr unsigned iAxisFlags = 3;
// The curve runs in steps of 0.1 V up to this voltage, beyond the axis's end.
constexpr float curveEnd = 3.5f;
constexpr float curveStep = 0.1f;
constexpr int curveWidth = 2;

}  // namespace

TPEIGraph::TPEIGraph(TObjWindow* parent)
    : TBufWindow(parent, ID_IGRAPH, LoadRect(ID_IGRAPH, parent->GetModule()),
                 LoadPoint(IDP_GRAPHORIGIN, parent->GetModule())),
      TAutoObjBase(this, 0),
      u(lightquanta::initialVoltage),
      p(lightquanta::initialPower),
      waveLength(lightquanta::initialWaveLength) {
    TModule* module = GetModule();
    new TReliefDecoration(this, rsField, 0);
    new THAxisDecoration(this, TPoint(0, 0), TmpString(IDS_UAXIS, module), lightquanta::minVoltage,
                         lightquanta::maxVoltage, uAxisStep, TFraction(uAxisPixels, 1), 0);
    auto* iAxis = new TVAxisDecoration(this, TPoint(0, 0), TmpString(IDS_IAXIS, module), 0.0,
                                       iAxisMax, iAxisStep, TFraction(iAxisPixels, 1), iAxisFlags);
    iAxis->SetSkipZero(1);
    marker = new TPEStateMarker(this, ID_MARKER, GraphPoint(u));
    THostWindow* host = GetHost();
    new TEvHandler<TPEIGraph>(host, ID_WAVEBAND, TEvent::evDefault, this,
                              &TPEIGraph::RfSetWavelength);
    new TEvHandler<TPEIGraph>(host, ID_POWERBAND, TEvent::evDefault, this,
                              &TPEIGraph::RfSetIntensity);
    new TEvHandler<TPEIGraph>(host, ID_VOLTAGEBAND, TEvent::evDefault, this,
                              &TPEIGraph::RfSetVoltage);
}

TPoint TPEIGraph::GraphPoint(double v) const {
    return TPoint(int(std::floor(pixelsPerVolt * v)),
                  -int(std::floor(pixelsPerMilliampere * PhotoCurrent(v, p, waveLength))));
}

void TPEIGraph::Show(TDC& dc) const {
    TObjWindow::Show(dc);
    if (!GetState()) {
        return;
    }
    const TPen pen(TColour::green, curveWidth, PS_SOLID);
    TPenSaver saver(dc);
    dc.SelectObject(pen);
    dc.MoveTo(int(lightquanta::minVoltage * pixelsPerVolt), 0);
    for (float v = float(lightquanta::minVoltage); v < curveEnd; v += curveStep) {
        dc.LineTo(GraphPoint(v));
    }
}

void TPEIGraph::RfSetVoltage(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        u = *i->GetData();
        marker->SetRefPoint(GraphPoint(u));
        TObjDCPtr dc(marker);
        marker->SmartRestore(*dc);
        marker->Show(*dc);
    }
}

void TPEIGraph::RfSetIntensity(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        p = *i->GetData();
        marker->SetRefPoint(GraphPoint(u));
        ShowAll();
    }
}

void TPEIGraph::RfSetWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        waveLength = std::int16_t(*i->GetData());
        marker->SetRefPoint(GraphPoint(u));
        ShowAll();
    }
}
