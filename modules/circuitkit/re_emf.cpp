#include "re_emf.h"

#include "circuitkit_modes.h"
#include "owl/dc.h"
#include "re_area.h"
#include "hostlink/value_text.h"

TReEmf::TReEmf(int column, int row, TReArea* owner) : TReElement(column, row, owner, 1e-12, 1.0) {}

void TReEmf::Draw(TDC& dc, const TPoint& c, int horizontal) const {
    TPens pens(dc);
    const std::string text = FormatValueText(GetOwner()->GetValueFormat(), GetEmf());
    if (horizontal) {
        Line(dc, c, -26, 0, -2, 0);
        Line(dc, c, 2, 0, 27, 0);
        pens.Select(GetSelectedMark());
        Line(dc, c, -2, -4, -2, 5);
        Line(dc, c, 2, -13, 2, 14);
        Text(dc, c, 0, -14, text, TA_CENTER | TA_BOTTOM);
    } else {
        Line(dc, c, 0, -26, 0, -2);
        Line(dc, c, 0, 2, 0, 27);
        pens.Select(GetSelectedMark());
        Line(dc, c, -4, -2, 5, -2);
        Line(dc, c, -13, 2, 14, 2);
        Text(dc, c, -3, -4, text, TA_RIGHT | TA_BOTTOM);
    }
}

TMode TReEmf::Mode() const {
    return modeEmf;
}

TEvent TReEmf::Event() const {
    return evShowEmf;
}
