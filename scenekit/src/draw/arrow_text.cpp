/*
 * Writes a label at the tip of an arrow, whose vector is read again at each drawing, so the label
 * follows it.
 */
#include "scenekit/arrow_text.h"

#include <utility>

#include "hostlink/owlx.h"
#include "owl/dc.h"
#include "scenekit/arrow_decoration.h"
#include "scenekit/metatext_draw.h"

TArrowTextDecoration::TArrowTextDecoration(TArrowDecorationBase* _arrow, std::string _text)
    : TTextDecoration(_arrow, TOWLx::ptZero, std::move(_text), 0, 0), arrow(_arrow) {}

unsigned TArrowTextDecoration::GetLabelAlignment() const {
    // The text goes beyond the tip: for (30, -10) it starts at the tip and stands above it. A
    // vertical arrow, with x = 0, counts as pointing left.
    const TPoint& v = arrow->GetVector();
    return (v.x <= 0 ? TA_RIGHT : TA_LEFT) | (v.y < 0 ? TA_BOTTOM : TA_TOP);
}

void TArrowTextDecoration::Show(TDC& dc) const {
    const unsigned align = GetLabelAlignment();
    DrawMetaText(dc, arrow->GetVector(), text.c_str(), align);
    AddUpdatedRect(dc, GetMetaTextBox(dc, arrow->GetVector(), text.c_str(), align));
}

TRect TArrowTextDecoration::GetRoughRect() const {
    // Measuring text takes a DC, so the label needs a window even for this.
    TObjDC dc(this);
    return GetMetaTextBox(dc, arrow->GetVector(), text.c_str(), GetLabelAlignment());
}
