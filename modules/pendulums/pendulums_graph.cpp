#include "pendulums_graph.h"

#include <initializer_list>

#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "osc_bar_chart.h"
#include "osc_bar_chart_graph.h"
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/graph_axis.h"
#include "scenekit/graph_context_rect.h"
#include "scenekit/graph_curve.h"
#include "scenekit/graph_marker.h"

namespace {
constexpr const char* kSource = "pendulums2";

// The run: 0.05 s a step, 13 s long; the time axis is 330 pixels long.
constexpr double timeStep = 0.05;
constexpr double runLength = 13.0;
constexpr double timeSlack = 1e-6;
constexpr double axisPixels = 330;
constexpr double pixelsPerValue = -3.0;
constexpr int markerSize = 5;
constexpr unsigned curvePoints = 20;

TModule* ModuleOf(TPendulumsHost* host) {
    return host->GetModule();
}

}  // namespace

TPendulumsGraph::TPendulumsGraph(TPendulumsHost* _host)
    : TBufWindow(_host, ID_GRAPH, LoadRect(ID_GRAPH, ModuleOf(_host)), TOWLx::ptZero),
      funcX(this),
      funcV(this),
      host(_host) {
    TModule* module = ModuleOf(_host);
    model.bPendulum = LoadFloat(IDF_BPENDULUMVALUE, module);
    model.phi0 = LoadFloat(IDF_PHI0VALUE, module);
    model.length = LoadFloat(IDF_LENGTHVALUE, module);
    model.bSpring = LoadFloat(IDF_BSPRINGVALUE, module);
    model.x0 = LoadFloat(IDF_X0VALUE, module);
    model.mass = LoadFloat(IDF_MASSVALUE, module);
    model.stiffness = LoadFloat(IDF_STIFFNESSVALUE, module);
    SetupModel();

    model.SetFullScale();
    if (host->barChart && host->barChart->graph) {
        const double x0 = model.amplitude;
        host->barChart->graph->potential = model.Energies(x0, 0).potential;
        host->barChart->graph->kinetic = 0;
    }
    x = model.amplitude;
    v = 0;
    RaiseValues(evHostValues);

    new TExternalRelief(this);

    auto* context = new TRectGraphContext(this, TPoint(23, Height() / 2 + 7),
                                          axisPixels / runLength, pixelsPerValue, 0, 0);
    auto* timeAxis =
        new TRectGraphHAxis(context, module->LoadString(IDS_TAXIS), 0.0, runLength, 0.2, 0);
    timeAxis->SetSkipZero(1);
    timeAxis->SetArrow(0, 25);
    const int vCaption =
        host->GetCurrentMode().Meets(modePendulum) ? IDS_PENDULUMVAXIS : IDS_SPRINGVAXIS;
    auto* valueAxis =
        new TRectGraphVAxis(context, module->LoadString(vCaption), -20.0, 20.0, 1.0, 2);
    valueAxis->SetArrow(5, 25);

    curveX = new TGraphCurve(context, TColor(255, 0, 0), 2, 0, curvePoints);
    curveX->Render(funcX, 0, runLength, fineStep);
    curveV = new TGraphCurve(context, TColour::green, 2, 0, curvePoints);
    curveV->Render(funcV, 0, runLength, fineStep);
    curveV->EnableWork(0);
    markerX = new TCurveMarker(curveX, ID_MARKERX, 0.0, TColor(255, 0, 0), markerSize);
    markerV = new TCurveMarker(curveV, ID_MARKERV, 0.0, TColour::green, markerSize);
    markerV->EnableWork(0);

    using THandler = TEvHandler<TPendulumsGraph>;
    const TEvent band = TEvent::evChoice | TEvent::evSet;
    new THandler(host, ID_BPENDULUM, band, this, &TPendulumsGraph::RfSetBPendulum);
    new THandler(host, ID_PHI0, band, this, &TPendulumsGraph::RfSetPhi0);
    new THandler(host, ID_LENGTH, band, this, &TPendulumsGraph::RfSetLength);
    new THandler(host, ID_BSPRING, band, this, &TPendulumsGraph::RfSetBSpring);
    new THandler(host, ID_X0, band, this, &TPendulumsGraph::RfSetX0);
    new THandler(host, ID_MASS, band, this, &TPendulumsGraph::RfSetMass);
    new THandler(host, ID_STIFFNESS, band, this, &TPendulumsGraph::RfSetStiffness);
    new THandler(host, ID_INIT, TEvent::evSet, this, &TPendulumsGraph::RfInit);
    new THandler(host, ID_VSWITCH, TEvent::evSet, this, &TPendulumsGraph::RfShowVelocity);
    new THandler(host, ID_PHISWITCH, TEvent::evSet, this, &TPendulumsGraph::RfShowDeflection);
    new THandler(host, ID_XSWITCH, TEvent::evSet, this, &TPendulumsGraph::RfShowDeflection);
}

TPendulumsGraph::~TPendulumsGraph() = default;

void TPendulumsGraph::SetupModel() {
    model.Setup(host->GetCurrentMode().Meets(modePendulum) ? 1 : 0);
    isPendulum = model.isPendulum;
}

void TPendulumsGraph::RaiseEnergies() {
    x = funcX(time) / model.DisplayFactor();
    v = funcV(time) / 10;
    const TOscEnergiesState energies = model.Energies(x, v);
    RaiseEvent(evEnergies, TEvInfo<TOscEnergiesState>(&energies));
}

void TPendulumsGraph::RaiseValues(const TEvent& code) {
    const TOscValuesState values = model.Values(time, x, v);
    if (code == evHostValues) {
        host->initialValues = values;
    } else {
        RaiseEvent(code, TEvInfo<TOscValuesState>(&values));
    }
}

void TPendulumsGraph::RaiseState() {
    const TPendulumsState state = model.State(x, v);
    RaiseEvent(evState, TEvInfo<TPendulumsState>(&state));
}

void TPendulumsGraph::RenderDeflection(double step) {
    curveX->Flush();
    curveX->Render(funcX, 0, runLength, step);
    markerX->SetArg(0);
}

void TPendulumsGraph::RenderVelocity(double step) {
    curveV->Flush();
    curveV->Render(funcV, 0, runLength, step);
    markerV->SetArg(0);
}

void TPendulumsGraph::SetParameter(double& parameter, const TEvInfoBase* info, int raisesState,
                                   int line) {
    const auto* value = EvInfoCast<double>(info, kSource, line);
    if (!value) {
        return;
    }
    parameter = *value->GetData();
    SetupModel();
    // A dragged band is followed with coarse curves; the released value gets fine ones.
    const int released = info->GetEvent().Meets(TEvent::evSet);
    const double step = released ? fineStep : coarseStep;
    if (curveX->WorksNow()) {
        RenderDeflection(step);
    }
    if (curveV->WorksNow()) {
        RenderVelocity(step);
    }
    ShowAll();
    if (released) {
        RaiseEnergies();
        RaiseValues(evValues);
        if (raisesState) {
            RaiseState();
        }
    }
}

void TPendulumsGraph::RfSetBPendulum(const TEvInfoBase* info) {
    SetParameter(model.bPendulum, info, 0, __LINE__);
}

void TPendulumsGraph::RfSetPhi0(const TEvInfoBase* info) {
    SetParameter(model.phi0, info, 1, __LINE__);
}

void TPendulumsGraph::RfSetLength(const TEvInfoBase* info) {
    SetParameter(model.length, info, 1, __LINE__);
}

void TPendulumsGraph::RfSetBSpring(const TEvInfoBase* info) {
    SetParameter(model.bSpring, info, 0, __LINE__);
}

void TPendulumsGraph::RfSetX0(const TEvInfoBase* info) {
    SetParameter(model.x0, info, 1, __LINE__);
}

void TPendulumsGraph::RfSetMass(const TEvInfoBase* info) {
    SetParameter(model.mass, info, 0, __LINE__);
}

void TPendulumsGraph::RfSetStiffness(const TEvInfoBase* info) {
    SetParameter(model.stiffness, info, 1, __LINE__);
}

void TPendulumsGraph::RfInit(const TEvInfoBase*) {
    time = 0;
    markerX->SetArg(0);
    markerV->SetArg(0);
    RaiseEnergies();
    RaiseValues(evValues);
    RaiseState();
}

void TPendulumsGraph::RfShowDeflection(const TEvInfoBase* info) {
    const auto* state = EvInfoCast<int>(info, kSource, __LINE__);
    if (!state) {
        return;
    }
    const int on = *state->GetData() != 0;
    curveX->EnableWork(on);
    markerX->EnableWork(on);
    if (on) {
        RenderDeflection(fineStep);
    }
    ShowAll();
}

void TPendulumsGraph::RfShowVelocity(const TEvInfoBase* info) {
    const auto* state = EvInfoCast<int>(info, kSource, __LINE__);
    if (!state) {
        return;
    }
    const int on = *state->GetData() != 0;
    curveV->EnableWork(on);
    markerV->EnableWork(on);
    if (on) {
        RenderVelocity(fineStep);
    }
    ShowAll();
}

void TPendulumsGraph::DoStep(TDC& dc) {
    if (!host->GetRequestedMode().Meets(modeRun) || !host->GetCurrentMode().Meets(modeRun)) {
        return;
    }
    time += timeStep;
    if (time > runLength + timeSlack) {
        RfInit(nullptr);
        host->SetMode(modeInit | host->kindMode);
        CompleteProcess();
        return;
    }
    const TPoint origin = dc.GetViewportOrg();
    if (markerV->WorksNow()) {
        markerV->SmartRestore(dc);
    }
    if (markerX->WorksNow()) {
        markerX->SmartRestore(dc);
    }
    for (TCurveMarker* marker : {markerX, markerV}) {
        if (marker->WorksNow()) {
            marker->SetArg(time);
            marker->ConvertDC(dc);
            marker->Show(dc);
        }
    }
    dc.SetViewportOrg(origin);
    RaiseEnergies();
    RaiseValues(evValues);
    RaiseState();
}
