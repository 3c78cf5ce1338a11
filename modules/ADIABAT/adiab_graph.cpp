#include "adiab_graph.h"

#include "adiab_host.h"
#include "adiabat_ids.h"
#include "adiabat_model.h"
#include "adiabat_modes.h"
#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/marker_state.h"
#include "scenekit/relief.h"
#include "scenekit/savers.h"

namespace {

// The diagram's origin: 27 pixels from the left, 20 from the bottom.
constexpr int kOriginX = 27, kOriginBottom = 20;

}  // namespace

TAdiabGraph::TAdiabGraph(TAdiabHost* host)
    : TBufWindow(host, ID_DIAGRAM, LoadRect(ID_DIAGRAM, host->GetModule()), TOWLx::ptZero),
      adiabHost(host),
      curve(adiabat::AdiabatCurve(adiabat::InitialPressure(adiabat::T0))) {
    TModule* module = host->GetModule();
    refPoint = TPoint(kOriginX, Height() - kOriginBottom);
    auto* vAxis = new THAxisDecoration(this, TOWLx::ptZero, TmpString(IDS_VAXIS, module), 0, 45, 1,
                                       TFraction(3, 1), 0);
    vAxis->SetArrow(0, 26);
    new TVAxisDecoration(this, TOWLx::ptZero, TmpString(IDS_PAXIS, module), 0, 600, 10,
                         TFraction(3, 1), 3);
    marker = new TStateMarker(this, 0, TOWLx::ptZero, GetCustomColor(0), 5);
    marker->refPoint = adiabat::DiagramPoint(adiabat::V0, adiabat::InitialPressure(adiabat::T0));
    new TEvHandler<TAdiabGraph>(host, ID_CONTAINER, evTemperature, this,
                                &TAdiabGraph::RfTemperature);
    new TEvHandler<TAdiabGraph>(host, ID_CONTAINER, evGasStep, this, &TAdiabGraph::RfStep);
    new TEvHandler<TAdiabGraph>(host, ID_INIT, TEvent::evSet, this, &TAdiabGraph::RfInit);
}

void TAdiabGraph::Show(TDC& dc) const {
    TBufWindow::Show(dc);
    {
        const TPen grid(TColour::bkGray);
        const TPenSaver saver(dc);
        dc.SelectObject(grid);
        for (int x = 30; x <= 120; x += 30) {
            dc.MoveTo(x, -1);
            dc.LineTo(x, -180);
        }
        for (int y = -30; y >= -180; y -= 30) {
            dc.MoveTo(1, y);
            dc.LineTo(121, y);
        }
        const TPen adiabat(TColor(255, 0, 0), 2);
        dc.SelectObject(adiabat);
        dc.Polyline(curve.data(), int(curve.size()));
    }
    DrawRelief(dc, GetRect(), rsField, 0);
}

double TAdiabGraph::InitialPressure() const {
    return adiabat::InitialPressure(adiabHost->initialTemperature);
}

void TAdiabGraph::MoveMarker(const TPoint& p) {
    const TObjDCPtr dc(marker);
    marker->RestorePart(*dc, marker->GetRect());
    marker->refPoint = p;
    marker->ConvertDC(*dc);
    marker->Show(*dc);
}

void TAdiabGraph::RfStep(const TEvInfoBase*) {
    MoveMarker(adiabat::DiagramPoint(adiabHost->volume, InitialPressure()));
    const TQUABarChart::TState state =
        adiabat::ChartState(adiabHost->temperature, adiabHost->initialTemperature);
    RaiseEvent(evChartState, TEvInfo<TQUABarChart::TState>(&state));
}

void TAdiabGraph::RfTemperature(const TEvInfoBase*) {
    curve = adiabat::AdiabatCurve(InitialPressure());
    marker->refPoint = adiabat::DiagramPoint(adiabat::V0, InitialPressure());
    ShowAll();
}

void TAdiabGraph::RfInit(const TEvInfoBase*) {
    const double p0 = InitialPressure();
    marker->refPoint = adiabat::DiagramPoint(adiabat::V0, p0);
    ShowAll();
    adiabHost->pressure = p0;
    adiabHost->volume = adiabat::V0;
    adiabHost->temperature = adiabHost->initialTemperature;
    const TQUABarChart::TState zero{0, 0, 0};
    RaiseEvent(evChartState, TEvInfo<TQUABarChart::TState>(&zero));
}
