#include "accel_arrow_text_decoration.h"

#include <utility>

#include "scenekit/arrow_decoration.h"
#include "scenekit/metatext_draw.h"

TAccelArrowTextDecoration::TAccelArrowTextDecoration(TArrowDecorationBase* arrow, std::string text)
    : TArrowTextDecoration(arrow, std::move(text)), arrow(arrow) {}

void TAccelArrowTextDecoration::Show(TDC& dc) const {
    const TPoint& v = arrow->GetVector();
    const TPoint at(v.x, v.y - 5);
    const unsigned align = GetLabelAlignment();
    DrawMetaText(dc, at, GetText().c_str(), align);
    AddUpdatedRect(dc, GetMetaTextBox(dc, at, GetText().c_str(), align));
}
