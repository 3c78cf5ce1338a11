#include "lightclock_values.h"

#include "hostlink/value_text.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "lightclock_ids.h"
#include "registry/simulation_module.h"
#include "scenekit/metatext.h"

namespace {

constexpr unsigned alBottomLeft = 8;
constexpr unsigned alTopLeft = 0;

}  // namespace

TLightclockValues::TLightclockValues(TObjWindow* parent)
    : TOutputBox(parent, ID_OUTPUT, LoadRect(ID_OUTPUT, GetSimulationModule())) {
    TModule* module = GetSimulationModule();
    distanceText = TmpString(IDS_DISTANCE, module);
    scaleFormat = TmpString(IDS_SCALEFORMAT, module);
    formulaText = TmpString(IDS_FORMULA, module);
    timeScale = LoadFloat(IDF_TIMESCALE, module);
}

void TLightclockValues::DrawOutputText(TDC& dc) const {
    dc.SetBkMode(TRANSPARENT);
    TMetaTextEngine(distanceText).Draw(dc, TPoint(8, 24), alBottomLeft);
    TMetaTextEngine(formulaText).Draw(dc, TPoint(115, 27), alBottomLeft);
    TMetaTextEngine(FormatValueText(scaleFormat, timeScale)).Draw(dc, TPoint(8, 30), alTopLeft);
}
