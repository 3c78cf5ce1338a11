#include "re_resistor.h"

#include "circuitkit_modes.h"
#include "owl/dc.h"
#include "re_area.h"
#include "hostlink/value_text.h"

TReResistor::TReResistor(int column, int row, TReArea* owner)
    : TReElement(column, row, owner, 1.0, 0) {}

void TReResistor::Draw(TDC& dc, const TPoint& c, int horizontal) const {
    TPens pens(dc);
    EdgeLine(dc, c, horizontal);
    pens.Select(GetSelectedMark());
    const std::string text = FormatValueText(GetOwner()->GetValueFormat(), GetResistance());
    if (horizontal) {
        dc.Rectangle(c.x - 11, c.y - 6, c.x + 12, c.y + 7);
        Text(dc, c, 0, -8, text, TA_CENTER | TA_BOTTOM);
    } else {
        dc.Rectangle(c.x - 6, c.y - 11, c.x + 7, c.y + 12);
        Text(dc, c, -9, 0, text, TA_RIGHT | TA_BASELINE);
    }
}

TMode TReResistor::Mode() const {
    return modeResistance;
}

TEvent TReResistor::Event() const {
    return evShowResistance;
}
