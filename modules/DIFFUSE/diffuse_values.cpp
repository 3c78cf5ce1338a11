#include "diffuse_values.h"

#include "hostlink/value_text.h"
#include "diffuse_ids.h"
#include "diffuse_modes.h"
#include "hostlink/colour.h"
#include "hostlink/string_helpers.h"
#include "registry/simulation_module.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"

namespace {
constexpr const char* kSource = "DIFFUSE2";
}  // namespace

TDiffuseValues::TDiffuseValues(TObjWindow* parent, int id, const TRect& rect)
    : TOutputBox(parent, id, rect), timeFormat(TmpString(IDS_TIMEFORMAT, GetSimulationModule())) {
    THostWindow* host = TOutputBox::GetHost();
    new TEvHandler<TDiffuseValues>(host, ID_VESSEL, evTime, this, &TDiffuseValues::RfTime);
    new TEvHandler<TDiffuseValues>(host, ID_VESSEL, evResetTime, this,
                                   &TDiffuseValues::RfResetTime);
}

std::string TDiffuseValues::GetOutputText() const {
    return FormatValueText(timeFormat, int(time / stepsPerSecond));
}

void TDiffuseValues::DrawOutputText(TDC& dc) const {
    TMetaTextEngine engine(GetOutputText());
    engine.SetMetaTextFontsSet(TMetaTextEngine::fsText);
    if (IsGrayed()) {
        engine.SetMetaTextUniformColor(TColour::disabledBox);
    }
    engine.Draw(dc, TPoint(10, 19));
}

void TDiffuseValues::RfTime(const TEvInfoBase* info) {
    if (const auto* t = EvInfoCast<int>(info, kSource, __LINE__)) {
        time = *t->GetData();
        ShowAll();
    }
}

void TDiffuseValues::RfResetTime(const TEvInfoBase*) {
    time = 0;
    ShowAll();
}
