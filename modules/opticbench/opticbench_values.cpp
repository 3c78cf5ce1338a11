#include "opticbench_values.h"

#include <cmath>

#include "hostlink/value_text.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "opticbench_ids.h"
#include "opticbench_modes.h"
#include "registry/simulation_module.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"

namespace {
constexpr const char* kSource = "opticbench";

// The read-out formats in the order they are loaded.
constexpr int kFormatIds[13] = {IDS_S1,    IDS_S2,    IDS_S1PRIME, IDS_S2PRIME,    IDS_G1,
                                IDS_G2,    IDS_G,     IDS_S2INF,   IDS_S1PRIMEINF, IDS_S2PRIMEINF,
                                IDS_G1INF, IDS_G2INF, IDS_GINF};
constexpr int kPointIds[TOpticbenchValues::itemCount] = {IDP_S1, IDP_S2, IDP_S1PRIME, IDP_S2PRIME,
                                                         IDP_G1, IDP_G2, IDP_G};

}  // namespace

TOpticbenchValues::TOpticbenchValues(TObjWindow* parent)
    : TOutputBox(parent, ID_OUTPUT, LoadRect(ID_OUTPUT, GetSimulationModule())), values{70,   -95,
                                                                                        175,  33,
                                                                                        -2.5, 0.34,
                                                                                        -0.86} {
    TModule* module = GetSimulationModule();
    for (int i = 0; i < 13; ++i) {
        formats[i] = TmpString(kFormatIds[i], module);
    }
    for (int i = 0; i < itemCount; ++i) {
        points[i] = LoadPoint(kPointIds[i], module);
    }
    new TEvHandler<TOpticbenchValues>(GetHost(), ID_BENCH, evValues, this,
                                      &TOpticbenchValues::RfValues);
}

void TOpticbenchValues::RfValues(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TValues>(info, kSource, __LINE__)) {
        values = *i->GetData();
        ShowAll();
    }
}

std::string TOpticbenchValues::GetItemText(int item) const {
    const bool image1 = std::fabs(values.s1Prime) < sInfinity;
    const bool image2 = std::fabs(values.s2Prime) < sInfinity;
    switch (item) {
        case 0:
            return FormatValueText(formats[0], values.s1);
        case 1:
            return image1 ? FormatValueText(formats[1], values.s2) : formats[7];
        case 2:
            return image1 ? FormatValueText(formats[2], values.s1Prime) : formats[8];
        case 3:
            return image2 ? FormatValueText(formats[3], values.s2Prime) : formats[9];
        case 4:
            return image1 ? FormatValueText(formats[4], values.g1) : formats[10];
        case 5:
            return image2 ? FormatValueText(formats[5], values.g2) : formats[11];
        case 6:
            return std::fabs(values.g) < gInfinity ? FormatValueText(formats[6], values.g)
                                                   : formats[12];
        default:
            return std::string();
    }
}

void TOpticbenchValues::DrawOutputText(TDC& dc) const {
    // s1; the three items tied to s'1; the two tied to s'2; G.
    for (const int item : {0, 1, 2, 4, 3, 5, 6}) {
        TMetaTextEngine engine(GetItemText(item));
        engine.SetMetaTextFontsSet(TMetaTextEngine::fsText);
        engine.Draw(dc, points[item]);
    }
}
