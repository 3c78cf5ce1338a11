#include "young_values.h"

#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "hostlink/value_text.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext.h"
#include "young_fringes.h"
#include "young_ids.h"

namespace {
constexpr const char* kSource = "YOUNG";
}  // namespace

TYoungValues::TYoungValues(TObjWindow* parent, int id, const TRect& rect)
    : TOutputBox(parent, id, rect) {
    TModule* module = parent->GetModule();
    wavelength = LoadInt(IDI_WAVEVALUE, module);
    slitDistance = LoadFloat(IDF_SLITVALUE, module);
    screenDistance = LoadFloat(IDF_SCREENDISTANCE, module);
    spacingFormat = TmpString(IDS_SPACINGFORMAT, module);
    angleFormat = TmpString(IDS_ANGLEFORMAT, module);
    Recompute();
    THostWindow* host = GetHost();
    using THandler = TEvHandler<TYoungValues>;
    new THandler(host, ID_SLITDISTANCE, TEvent::evDefault, this, &TYoungValues::RfSlitDistance);
    new THandler(host, ID_WAVELENGTH, TEvent::evDefault, this, &TYoungValues::RfWavelength);
}

void TYoungValues::Recompute() {
    const TYoungFringes fringes{wavelength, slitDistance, screenDistance};
    spacing = fringes.Spacing();
    angle = fringes.Angle();
}

void TYoungValues::RfSlitDistance(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        slitDistance = *i->GetData();
        Recompute();
        ShowAll();
    }
}

void TYoungValues::RfWavelength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<int>(info, kSource, __LINE__)) {
        wavelength = *i->GetData();
        Recompute();
        ShowAll();
    }
}

std::string TYoungValues::SpacingText() const {
    return FormatValueText(spacingFormat, spacing);
}

std::string TYoungValues::AngleText() const {
    return FormatValueText(angleFormat, angle);
}

void TYoungValues::DrawOutputText(TDC& dc) const {
    TMetaTextEngine(SpacingText()).Draw(dc, TPoint(20, 22));
    TMetaTextEngine(AngleText()).Draw(dc, TPoint(20, 55));
}
