#include "graphicsims_host.h"

#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "graphicsims_ids.h"
#include "hostlink/resource_readers.h"
#include "owl/gdiobjec.h"
#include "scenekit/arrow_thick.h"
#include "scenekit/arrow_thin.h"
#include "scenekit/buf_window.h"
#include "scenekit/drag_handle_in_rect.h"
#include "scenekit/ev_handler.h"
#include "scenekit/graph_axis.h"
#include "scenekit/graph_context_rect.h"
#include "scenekit/graph_curve.h"
#include "scenekit/graph_marker.h"
#include "win/wingdi.h"

namespace {

TSimulationRegistrator graphicsSimulation(&TGraphicsSimsHost::CreatePlot, IDSIM_GRAPHICS, 0);

double Parabola(double x) {
    return 1 + 0.05 * x * x;
}

// A magenta square on the handle's rectangle.
class TSquareHandle : public TInRectDH {
  public:
    using TInRectDH::TInRectDH;

    void Show(TDC& dc) const override {
        dc.FillRect(rect, brush);
        AddUpdatedRect(dc, rect);
    }

  private:
    TBrush brush{TColor(255, 0, 255)};
};

}  // namespace

TGraphicsSimsHost::TGraphicsSimsHost()
    : THostWindow(IDSIM_GRAPHICS, LoadSize(IDSIM_GRAPHICS, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    plot = new TBufWindow(this, ID_PLOT, LoadRect(ID_PLOT, module), TPoint(0, 0));
    plot->SetBkColor(TColor(255, 255, 255));

    // 20 pixels a unit both ways, values rising upwards, (0, 0) at (40, 180) of the plot.
    auto* context = new TRectGraphContext(plot, TPoint(40, 180), 20, -20, 0, 0);
    new TRectGraphHAxis(context, "x", 0, 10, 1, 0);
    new TRectGraphVAxis(context, "y", 0, 7, 1, 0);
    auto* curve = new TGraphCurve(context, TColor(255, 0, 0), 2, PS_SOLID, 64);
    curve->Render(&Parabola, 0, 10, 1);
    new TCurveMarker(curve, ID_CURVEMARKER, 5, TColor(0, 0, 255), 7);

    new TThinArrow(plot, TPoint(110, 20), TPoint(60, 0), TColor(0, 160, 0), 10);
    new TThickArrow(plot, TPoint(110, 50), TPoint(60, 0), TColor(0, 0, 0), TColor(255, 255, 0), 8,
                    4, 60);

    new TSquareHandle(plot, ID_HANDLE, TPoint(60, 40), TRect(10, 10, 290, 210), 9);
    // The tree draws a moved handle only when shown again.
    new TEvHandler<TObj>(this, ID_HANDLE, TEvent::evChoice | TEvent::evSet, plot, &TObj::RfShowAll);
}

TGraphicsSimsHost::~TGraphicsSimsHost() = default;

TSimulationWindow* TGraphicsSimsHost::CreatePlot() {
    return new TGraphicsSimsHost();
}
