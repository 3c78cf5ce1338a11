#include "osc_values.h"

#include "hostlink/value_text.h"
#include "hostlink/resource_readers.h"
#include "owl/module.h"
#include "pendulums_host.h"
#include "pendulums_ids.h"
#include "pendulums_modes.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext_draw.h"

namespace {
constexpr const char* kSource = "pendulums3";

// tau at or below this is shown as infinite.
constexpr double infiniteTau = -1.0;

TModule* ModuleOf(TObjWindow* parent) {
    return parent->GetModule();
}

std::string Text(TModule* module, int id) {
    return module->LoadString(unsigned(id));
}

void DrawLine(TDC& dc, int x, int y, const std::string& format, double value) {
    DrawMetaText(dc, TPoint(x, y), FormatValueText(format, value).c_str());
}

}  // namespace

TOscValues::TOscValues(TObjWindow* parent)
    : TOutputBox(parent, ID_VALUES, LoadRect(ID_VALUES, ModuleOf(parent))),
      tauSwitch(this, 0),
      periodSwitch(this, 0),
      deflectionSwitch(this, 0),
      velocitySwitch(this, 0),
      timeFormat(Text(ModuleOf(parent), IDS_TIMEFORMAT)),
      tauFormat(Text(ModuleOf(parent), IDS_TAUFORMAT)),
      tauInfiniteText(Text(ModuleOf(parent), IDS_TAUINFINITE)),
      periodFormat(Text(ModuleOf(parent), IDS_PERIODFORMAT)),
      velocityFormat(Text(ModuleOf(parent), IDS_VELOCITYFORMAT)),
      displacementFormat(Text(ModuleOf(parent), IDS_DISPLACEMENTFORMAT)),
      angleFormat(Text(ModuleOf(parent), IDS_ANGLEFORMAT)) {
    new TEvHandler<TOscValues>(GetHost(), ID_GRAPH, evValues, this, &TOscValues::RfValues);
}

TOscValues::~TOscValues() = default;

void TOscValues::SetupObj() {
    TOutputBox::SetupObj();
    if (const auto* host = dynamic_cast<const TPendulumsHost*>(GetHost())) {
        values = host->initialValues;
    }
}

void TOscValues::DrawOutputText(TDC& dc) const {
    DrawLine(dc, 8, 16, timeFormat, values.time);
    if (tauSwitch.GetState()) {
        if (values.tau > infiniteTau) {
            DrawLine(dc, 8, 32, tauFormat, values.tau);
        } else {
            DrawMetaText(dc, TPoint(8, 32), tauInfiniteText.c_str());
        }
    }
    if (periodSwitch.GetState()) {
        DrawLine(dc, 8, 48, periodFormat, values.period);
    }
    if (deflectionSwitch.GetState()) {
        const auto* host = dynamic_cast<const TPendulumsHost*>(GetHost());
        const int pendulum = host && host->isPendulum;
        DrawLine(dc, 100, 16, pendulum ? angleFormat : displacementFormat, values.deflection);
    }
    if (velocitySwitch.GetState()) {
        DrawLine(dc, 100, 32, velocityFormat, values.velocity);
    }
}

void TOscValues::RfValues(const TEvInfoBase* info) {
    const auto* v = EvInfoCast<TState>(info, kSource, __LINE__);
    if (!v) {
        return;
    }
    values = *v->GetData();
    ShowAll();
}
