#include "valueboxes/multi_value_box.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "box_lines.h"
#include "owl/dc.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "value_format.h"

namespace {
constexpr const char* kSource = "..\\COMMON\\VALUEBOX";

std::int16_t CountLines(const std::string& alignments) {
    return std::int16_t(
        std::min<std::size_t>(alignments.size(), std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

TMultiValueBox::TMultiValueBox(TObjWindow* parent, int id, const TRect& rect,
                               std::string _alignments, const std::string* _formats,
                               const double* _values, TColor colour)
    : TOutputBox(parent, id, rect),
      alignments(std::move(_alignments)),
      lineCount(CountLines(alignments)),
      formats(std::size_t(lineCount)),
      values(std::size_t(lineCount), 0.0),
      colour(colour) {
    // Missing arrays leave empty formats and zeros.
    if (_formats) {
        std::copy_n(_formats, lineCount, formats.begin());
    }
    if (_values) {
        std::copy_n(_values, lineCount, values.begin());
    }
    std::size_t longest = 0;
    for (const std::string& f : formats) {
        longest = std::max(longest, f.size());
    }
    buffer.assign(longest + 20, '\0');
}

TMultiValueBox::~TMultiValueBox() = default;

void TMultiValueBox::SetValue(int index, double v) {
    if (index < 0 || index >= lineCount) {
        return;
    }
    values[std::size_t(index)] = v;
    if (GetBuffer()) {
        ShowAll();
    }
}

double TMultiValueBox::GetValue(int index) const {
    return index >= 0 && index < lineCount ? values[std::size_t(index)] : 0.0;
}

void TMultiValueBox::RfSetValue(const TEvInfoBase* info) {
    const THostWindow* host = GetHost();
    if (!host || !GetModes().Meets(host->GetCurrentMode())) {
        return;
    }
    if (const auto* i = EvInfoCast<TMultiState>(info, kSource, 139)) {
        SetValue(i->GetData()->index, i->GetData()->value);
    }
}

void TMultiValueBox::DrawOutputText(TDC& dc) const {
    valuebox::DrawBoxLines(dc, *this, Height(), lineCount, alignments, colour,
                           [this](std::size_t i) {
                               valuebox::FormatValue(formats[i], values[i], buffer);
                               return buffer.data();
                           });
}
