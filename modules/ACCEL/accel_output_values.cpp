#include "accel_output_values.h"

#include "hostlink/value_text.h"
#include "accel_constants.h"
#include "accel_ids.h"
#include "hostlink/colour.h"
#include "hostlink/string_helpers.h"
#include "scenekit/ev_info.h"
#include "scenekit/metatext.h"

namespace {
constexpr const char* kSource = "ACCEL2";

// Base line starts of t, v, x and s in the box.
const TPoint timeAt(5, 15);
const TPoint velocityAt(5, 30);
const TPoint coordinateAt(95, 15);
const TPoint pathAt(95, 30);

}  // namespace

TAccelOutputValues::TAccelOutputValues(TObjWindow* parent, int id, const TRect& rect)
    : TOutputBox(parent, id, rect),
      timeFormat(TmpString(IDS_TIMEFORMAT, parent->GetModule())),
      velocityFormat(TmpString(IDS_VELOCITYFORMAT, parent->GetModule())),
      coordinateFormat(TmpString(IDS_COORDINATEFORMAT, parent->GetModule())),
      pathFormat(TmpString(IDS_PATHFORMAT, parent->GetModule())),
      velocity(accel::startVelocity) {}

TAccelOutputValues::~TAccelOutputValues() = default;

void TAccelOutputValues::DrawOutputText(TDC& dc) const {
    const struct {
        const std::string& format;
        double value;
        TPoint at;
    } lines[] = {{timeFormat, time, timeAt},
                 {velocityFormat, velocity, velocityAt},
                 {coordinateFormat, coordinate, coordinateAt},
                 {pathFormat, path, pathAt}};
    for (const auto& line : lines) {
        TMetaTextEngine engine(FormatValueText(line.format, line.value));
        if (IsGrayed()) {
            engine.SetMetaTextUniformColor(TColour::disabledBox);
        }
        engine.Draw(dc, line.at);
    }
}

void TAccelOutputValues::Store(double& field, const TEvInfoBase* info, int line) {
    if (const auto* value = EvInfoCast<double>(info, kSource, line)) {
        field = *value->GetData();
        ShowAll();
    }
}

void TAccelOutputValues::RfSetVelocity(const TEvInfoBase* info) {
    Store(velocity, info, __LINE__);
}

void TAccelOutputValues::RfSetPath(const TEvInfoBase* info) {
    Store(path, info, __LINE__);
}

void TAccelOutputValues::RfSetCoordinate(const TEvInfoBase* info) {
    Store(coordinate, info, __LINE__);
}

void TAccelOutputValues::RfSetTime(const TEvInfoBase* info) {
    Store(time, info, __LINE__);
}
