#include "adiab_values.h"

#include "hostlink/value_text.h"
#include "adiab_host.h"
#include "adiabat_ids.h"
#include "adiabat_model.h"
#include "adiabat_modes.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/metatext_draw.h"

TAdiabValues::TAdiabValues(TAdiabHost* host)
    : TOutputBox(host, ID_VALUES, LoadRect(ID_VALUES, host->GetModule())),
      adiabHost(host),
      formatP(TmpString(IDS_PFORMAT, host->GetModule())),
      formatV(TmpString(IDS_VFORMAT, host->GetModule())),
      formatT(TmpString(IDS_TFORMAT, host->GetModule())) {
    new TEvHandler<TAdiabValues>(host, ID_CONTAINER, evTemperature | evGasStep, this,
                                 &TAdiabValues::RfStep);
    new TEvHandler<TAdiabValues>(host, ID_INIT, TEvent::evSet, this, &TAdiabValues::RfInit);
}

void TAdiabValues::DrawOutputText(TDC& dc) const {
    DrawMetaText(dc, TPoint(7, 16), FormatValueText(formatP, adiabHost->pressure).c_str());
    DrawMetaText(dc, TPoint(7, 32), FormatValueText(formatV, adiabHost->volume).c_str());
    DrawMetaText(dc, TPoint(85, 16), FormatValueText(formatT, adiabHost->temperature).c_str());
}

void TAdiabValues::RfStep(const TEvInfoBase*) {
    adiabHost->pressure = adiabat::Pressure(adiabHost->temperature, adiabHost->volume);
    ShowAll();
}

void TAdiabValues::RfInit(const TEvInfoBase*) {
    adiabHost->volume = adiabat::V0;
    adiabHost->temperature = adiabHost->initialTemperature;
    adiabHost->pressure = adiabat::Pressure(adiabHost->temperature, adiabHost->volume);
    ShowAll();
}
