#include "valueboxes/value_box.h"

#include <utility>

#include "box_lines.h"
#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "value_format.h"

namespace {
constexpr const char* kSource = "..\\COMMON\\VALUEBOX";
}  // namespace

TSingleValueBox::TSingleValueBox(TObjWindow* parent, int id, const TRect& rect, char alignment,
                                 std::string _format, double value, TColor colour)
    : TOutputBox(parent, id, rect),
      alignment(alignment),
      format(std::move(_format)),
      value(value),
      buffer(format.size() + 20, '\0'),
      colour(colour) {}

TSingleValueBox::~TSingleValueBox() = default;

void TSingleValueBox::SetValue(double v) {
    value = v;
    // Before set-up there is nothing to draw into; the first paint shows the value.
    if (GetBuffer()) {
        ShowAll();
    }
}

void TSingleValueBox::RfSetValue(const TEvInfoBase* info) {
    const THostWindow* host = GetHost();
    if (!host || !GetModes().Meets(host->GetCurrentMode())) {
        return;
    }
    if (const auto* i = EvInfoCast<double>(info, kSource, 69)) {
        SetValue(*i->GetData());
    }
}

void TSingleValueBox::DrawOutputText(TDC& dc) const {
    const int y = (Height() - 4) / 2 + 2;
    dc.SetTextColor(colour);
    valuebox::FormatValue(format, value, buffer);
    valuebox::DrawBoxLine(dc, *this, buffer.data(), alignment, y);
}
