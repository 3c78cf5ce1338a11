#include "common/multi_text_box.h"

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
    if (lineCount <= 0) {
        return;
    }
    const int h = valuebox::LineHeight(Height(), lineCount);
    int y = valuebox::FirstLineY(h);
    dc.SetTextColor(colour);
    for (std::size_t i = 0; i < std::size_t(lineCount); ++i) {
        valuebox::DrawBoxLine(dc, *this, texts[i].c_str(), alignments[i], y);
        y += h;
    }
}
