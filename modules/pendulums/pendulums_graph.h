// TPendulumsGraph: the time graph of both oscillation simulations and the owner of their model.
// It draws the deflection and the velocity over the 13 s of a run with a marker riding on each,
// advances the run's time while the host runs, and raises what the pictures (evState), the
// read-out (evValues) and the energy chart (evEnergies) show. The kind bit of the host's mode
// tells it which oscillator it models.
#pragma once

#include <cstdint>

#include "osc_func.h"
#include "osc_model.h"
#include "scenekit/buf_window.h"

class TCurveMarker;
class TEvInfoBase;
class TGraphCurve;
class TPendulumsHost;

class TPendulumsGraph : public TBufWindow {
  public:
    // Points a pixel of the time axis apart: at construction, on release and when a curve is
    // switched on; and while a band is dragged.
    static constexpr double fineStep = 1.0;
    static constexpr double coarseStep = 3.0;

    explicit TPendulumsGraph(TPendulumsHost* host);
    ~TPendulumsGraph() override;

    // The run clock: one time step while the host runs and is asked to go on running; the
    // end of the run after 13 s.
    void DoStep(TDC& dc) override;

    // Responses of the bands, by parameter.
    void RfSetBPendulum(const TEvInfoBase* info);
    void RfSetPhi0(const TEvInfoBase* info);
    void RfSetLength(const TEvInfoBase* info);
    void RfSetBSpring(const TEvInfoBase* info);
    void RfSetX0(const TEvInfoBase* info);
    void RfSetMass(const TEvInfoBase* info);
    void RfSetStiffness(const TEvInfoBase* info);
    // Time 0 and the values raised again; reads no information.
    void RfInit(const TEvInfoBase* info);
    // int payload: the curve and its marker on or off.
    void RfShowDeflection(const TEvInfoBase* info);
    void RfShowVelocity(const TEvInfoBase* info);

    void SetupModel();
    void RaiseEnergies();
    // evHostValues stores the record in the host; any other code raises it.
    void RaiseValues(const TEvent& code);
    void RaiseState();
    // The curve sampled anew from 0 to 13 s, a point every step pixels, its marker at 0.
    void RenderDeflection(double step);
    void RenderVelocity(double step);

    const TOscModel& GetModel() const { return model; }
    double GetTime() const { return time; }
    double GetX() const { return x; }
    double GetV() const { return v; }
    TGraphCurve* GetCurveX() const { return curveX; }
    TGraphCurve* GetCurveV() const { return curveV; }
    TCurveMarker* GetMarkerX() const { return markerX; }
    TCurveMarker* GetMarkerV() const { return markerV; }

  private:
    void SetParameter(double& parameter, const TEvInfoBase* info, int raisesState, int line);

    TOscModel model;
    double x = 0;  // m
    double v = 0;  // m/s
    double time = 0;
    TOscFuncX funcX;
    TGraphCurve* curveX = nullptr;
    TCurveMarker* markerX = nullptr;
    TOscFuncV funcV;
    TGraphCurve* curveV = nullptr;
    TCurveMarker* markerV = nullptr;
    std::int16_t isPendulum = 0;
    TPendulumsHost* host;
};
