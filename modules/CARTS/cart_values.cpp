#include "cart_values.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "hostlink/value_text.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/host_window.h"
#include "scenekit/metatext.h"

namespace {
constexpr const char* kSource = "CARTS1";

std::string Expand(const std::string& format, double value) {
    return TFloatingBand::IsValueFormat(format) ? FormatValueText(format, value) : format;
}

}  // namespace

TCartValues::TCartValues(TObjWindow* parent)
    : TOutputBox(parent, ID_VALUES, LoadRect(ID_VALUES, parent->GetModule())) {
    TModule* module = parent->GetModule();
    // The carts' start values, which their bands open with.
    const double v1 = LoadFloat(IDF_V1PARAMS, module);
    const double v2 = LoadFloat(IDF_V2PARAMS, module);
    state1 = TState{v1, LoadFloat(IDF_M1PARAMS, module), v1};
    state2 = TState{v2, LoadFloat(IDF_M2PARAMS, module), v2};
    for (int i = 0; i < lineCount; ++i) {
        formats[std::size_t(i)] = TmpString(IDS_VALUESFIRST + i, module);
        points[std::size_t(i)] = LoadPoint(IDS_VALUESFIRST + i, module);
    }
    THostWindow* host = GetHost();
    using THandler = TEvHandler<TCartValues>;
    new THandler(host, ID_CART2, evCartChanged, this, &TCartValues::RfSetCart2);
    new THandler(host, ID_CART1, evCartChanged, this, &TCartValues::RfSetCart1);
    new THandler(host, ID_AREA, evCart2Values, this, &TCartValues::RfSetCart2);
    new THandler(host, ID_AREA, evCart1Values, this, &TCartValues::RfSetCart1);
}

TCartValues::~TCartValues() = default;

TCartValues::TLines TCartValues::Texts(const TLines& formats, const TState& cart1,
                                       const TState& cart2) {
    const double e1 = cart1.m * cart1.v * cart1.v / 2;
    const double e2 = cart2.m * cart2.v * cart2.v / 2;
    const double e0 =
        (cart1.m * cart1.vStart * cart1.vStart + cart2.m * cart2.vStart * cart2.vStart) / 2;
    const std::array<double, lineCount> values{cart1.v,     cart1.m, cart1.m * cart1.v, e1,
                                               cart2.v,     cart2.m, cart2.m * cart2.v, e2,
                                               e1 + e2 - e0};
    TLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i] = Expand(formats[i], values[i]);
    }
    return lines;
}

void TCartValues::DrawOutputText(TDC& dc) const {
    const TLines lines = Texts(formats, state1, state2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TMetaTextEngine(lines[i]).Draw(dc, points[i]);
    }
}

void TCartValues::RfSetCart1(const TEvInfoBase* info) {
    if (const auto* s = EvInfoCast<TState>(info, kSource, __LINE__)) {
        state1 = *s->GetData();
        ShowAll();
    }
}

void TCartValues::RfSetCart2(const TEvInfoBase* info) {
    if (const auto* s = EvInfoCast<TState>(info, kSource, __LINE__)) {
        state2 = *s->GetData();
        ShowAll();
    }
}
