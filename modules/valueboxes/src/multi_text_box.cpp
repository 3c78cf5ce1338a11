#include "valueboxes/multi_text_box.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "box_lines.h"
#include "owl/dc.h"

TMultiTextBox::TMultiTextBox(TObjWindow* parent, int id, const TRect& rect, std::string _alignments,
                             const std::string* _texts, TColor colour)
    : TOutputBox(parent, id, rect),
      alignments(std::move(_alignments)),
      lineCount(std::int16_t(
          std::min<std::size_t>(alignments.size(), std::numeric_limits<std::int16_t>::max()))),
      texts(std::size_t(lineCount)),
      colour(colour) {
    // Missing texts leave empty lines.
    if (_texts) {
        std::copy_n(_texts, lineCount, texts.begin());
    }
}

TMultiTextBox::~TMultiTextBox() = default;

void TMultiTextBox::DrawOutputText(TDC& dc) const {
    valuebox::DrawBoxLines(dc, *this, Height(), lineCount, alignments, colour,
                           [this](std::size_t i) { return texts[i].c_str(); });
}
