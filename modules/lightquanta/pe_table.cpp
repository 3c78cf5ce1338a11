#include "pe_table.h"

#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "hostlink/value_text.h"
#include "lightquanta_ids.h"
#include "lightquanta_settings.h"
#include "photo_current.h"
#include "photon_energy.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"

namespace {
constexpr const char* kSource = "lightquanta2";

}  // namespace

TPETable::TPETable(TObjWindow* parent)
    : TOutputBox(parent, ID_TABLE, LoadRect(ID_TABLE, parent->GetModule())),
      u(lightquanta::initialVoltage),
      p(lightquanta::initialPower),
      waveLength(lightquanta::initialWaveLength) {
    TModule* module = GetModule();
    currentFormat = TmpString(IDS_CURRENTFORMAT, module);
    stopFormat = TmpString(IDS_STOPFORMAT, module);
    energyFormat = TmpString(IDS_ENERGYFORMAT, module);
    THostWindow* host = GetHost();
    new TEvHandler<TPETable>(host, ID_VOLTAGEBAND, TEvent::evDefault, this,
                             &TPETable::RfSetVoltage);
    new TEvHandler<TPETable>(host, ID_POWERBAND, TEvent::evDefault, this,
                             &TPETable::RfSetIntensity);
    new TEvHandler<TPETable>(host, ID_WAVEBAND, TEvent::evDefault, this,
                             &TPETable::RfSetWavelength);
}

std::string TPETable::EnergyText() const {
    return FormatValueText(energyFormat, PhotonEnergy(waveLength));
}

std::string TPETable::StopText() const {
    return FormatValueText(stopFormat, StoppingVoltage(waveLength));
}

std::string TPETable::CurrentText() const {
    return FormatValueText(currentFormat, PhotoCurrent(u, p, waveLength));
}

std::string TPETable::GetOutputText() const {
    return EnergyText() + "\n" + StopText() + "\n" + CurrentText();
}

void TPETable::DrawOutputText(TDC& dc) const {
    TMetaTextEngine(EnergyText()).Draw(dc, TPoint(10, 13));
    TMetaTextEngine(StopText()).Draw(dc, TPoint(10, 27));
    TMetaTextEngine(CurrentText()).Draw(dc, TPoint(10, 41));
}

void TPETable::RfSetVoltage(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        u = *i->GetData();
        ShowAll();
    }
}

void TPETable::RfSetIntensity(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        p = *i->GetData();
        ShowAll();
    }
}

void TPETable::RfSetWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        waveLength = std::int16_t(*i->GetData());
        ShowAll();
    }
}
