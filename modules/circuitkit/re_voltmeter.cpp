#include "re_voltmeter.h"

#include "circuitkit_ids.h"
#include "circuitkit_modes.h"
#include "hostlink/string_helpers.h"
#include "re_area.h"

TReVoltmeter::TReVoltmeter(int column, int row, TReArea* owner)
    : TReElement(column, row, owner, 1e6, 0), unit(TmpString(IDS_VOLT, owner->GetModule())) {}

void TReVoltmeter::Draw(TDC& dc, const TPoint& c, int horizontal) const {
    TPens pens(dc);
    EdgeLine(dc, c, horizontal);
    if (horizontal) {
        Line(dc, c, 12, -6, 17, -6);
        Line(dc, c, 14, -4, 14, -9);
        Line(dc, c, -12, -6, -17, -6);
    } else {
        Line(dc, c, -6, 12, -6, 17);
        Line(dc, c, -4, 14, -9, 14);
        Line(dc, c, -4, -14, -9, -14);
    }
    MeterBody(dc, c, horizontal, Reading(), unit);
}

TMode TReVoltmeter::Mode() const {
    return modeNoValue;
}

double TReVoltmeter::Value() const {
    return GetOwner()->GetSystem().Voltage(GetColumn(), GetRow());
}
