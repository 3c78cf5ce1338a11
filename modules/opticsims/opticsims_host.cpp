#include "opticsims_host.h"

#include "hostlink/resource_readers.h"
#include "opticsims_ids.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"
#include "scenekit/buf_window.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit_optics/opt_lens.h"
#include "scenekit_optics/opt_mirror.h"
#include "scenekit_optics/opt_object.h"
#include "scenekit_optics/opt_ray.h"
#include "scenekit_optics/spectrum.h"
#include "scenekit_optics/wavelength_band.h"

namespace {
constexpr const char* kSource = "opticsims";

TSimulationRegistrator opticsSimulation(&TOpticSimsHost::CreateOptics, IDSIM_OPTICS, 0);

const TColor cyan(0, 255, 255);
const TColor yellow(255, 255, 0);
const TColor grey(192, 192, 192);
const TColor red(255, 0, 0);

}  // namespace

TOpticSimsHost::TOpticSimsHost()
    : THostWindow(IDSIM_OPTICS, LoadSize(IDSIM_OPTICS, GetSimulationModule()),
                  GetSimulationModule()) {
    TModule* module = GetSimulationModule();
    auto* scheme = new TBufWindow(this, ID_SCHEME, LoadRect(ID_SCHEME, module),
                                  LoadPoint(IDP_SCHEMEORIGIN, module));
    scheme->SetBkColor(TColor(0, 0, 0));
    // From the object's tip at (0, -30) through the lens at (100, -30) to the axis at 200.
    new TOptObject(scheme, ID_OBJECT, TPoint(0, 0), TPoint(0, -30), red, red, 3, 3, 60);
    auto* in = new TOptRay(scheme, ID_RAY1, TPoint(0, -30), TPoint(100, 0), yellow, 1, 0.5, 9);
    in->SetVector(TPoint(100, 0));
    coloured = new TOptRay(scheme, ID_RAY2, TPoint(100, -30), TPoint(150, 0), yellow, 1, 0.5, 9);
    coloured->GoThruThePoints(100, -30, 200, 0);
    auto* back = new TOptRay(scheme, ID_RAY3, TPoint(100, -30), TPoint(100, 0), grey, 0, 0.5, 9);
    back->GoThruThePoint(0, -60);
    new TOptLens(scheme, ID_LENS, TPoint(100, 0), 0.004, 0.004, 40, 2, cyan);
    new TOptMirror(scheme, ID_MIRROR, TPoint(300, 0), 0.005, 50);

    auto* band = new TWavelengthBand(this, ID_WAVEBAND, LoadRect(ID_WAVEBAND, module), 100, 540);
    new TEvHandler<TOpticSimsHost>(this, ID_WAVEBAND, TEvent::evDefault, this,
                                   &TOpticSimsHost::RfWaveLength);
    coloured->SetColor(TSpectrum::ColorFromWave(band->Get()));
}

TOpticSimsHost::~TOpticSimsHost() = default;

void TOpticSimsHost::RfWaveLength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        coloured->SetColor(TSpectrum::ColorFromWave(*i->GetData()));
        coloured->GetTheWindow()->ShowAll();
    }
}

TSimulationWindow* TOpticSimsHost::CreateOptics() {
    return new TOpticSimsHost();
}
