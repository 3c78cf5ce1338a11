#include "medium_graphs.h"

#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "ripples_ids.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/fraction.h"

namespace {

// Flags of the vertical axis: reversed, so that speeds grow upward, values left of it.
constexpr unsigned verticalFlags = 3;

// The axes of graph g from 0 to its largest speed, a tick where the line puts the same speed;
// whole-number labels unless the graph keeps the ruler's own decimals.
void Axes(TVelocityGraph* g, int hCaption, int vCaption, bool wholeLabels) {
    TModule* module = g->GetModule();
    const double step = LoadFloat(IDF_AXISSTEP, module);
    const TFraction pixels(Round(2 * g->GetScale() * step), 2);
    auto* h = new THAxisDecoration(g, TOWLx::ptZero, TmpString(hCaption, module), 0.0, g->GetVmax(),
                                   step, pixels, 0);
    auto* v = new TVAxisDecoration(g, TOWLx::ptZero, TmpString(vCaption, module), 0.0, g->GetVmax(),
                                   step, pixels, verticalFlags);
    if (wholeLabels) {
        h->SetDecimals(0);
        v->SetDecimals(0);
    }
}

}  // namespace

TRopeGraph::TRopeGraph(TObj* parent, double a, double b)
    : TVelocityGraph(parent, ID_ROPEGRAPH, a, b, LoadFloat(IDF_ROPEVMAX, parent->GetModule()),
                     LoadFloat(IDF_ROPESCALE, parent->GetModule())) {
    Axes(this, IDS_ROPEHCAPTION, IDS_VCAPTIONMS, true);
}

TSolidGraph::TSolidGraph(TObj* parent, double a, double b)
    : TVelocityGraph(parent, ID_SOLIDGRAPH, a, b, LoadFloat(IDF_SOLIDVMAX, parent->GetModule()),
                     LoadFloat(IDF_SOLIDSCALE, parent->GetModule())) {
    Axes(this, IDS_SOLIDHCAPTION, IDS_VCAPTIONKMS, true);
}

TGasGraph::TGasGraph(TObj* parent, double a, double b)
    : TVelocityGraph(parent, ID_GASGRAPH, a, b, LoadFloat(IDF_GASVMAX, parent->GetModule()),
                     LoadFloat(IDF_GASSCALE, parent->GetModule())) {
    Axes(this, IDS_GASHCAPTION, IDS_VCAPTIONMS, false);
}
