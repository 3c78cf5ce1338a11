#include "re_ammeter.h"

#include "circuitkit_ids.h"
#include "circuitkit_modes.h"
#include "hostlink/string_helpers.h"
#include "re_area.h"

TReAmmeter::TReAmmeter(int column, int row, TReArea* owner)
    : TReElement(column, row, owner, 1e-6, 0), unit(TmpString(IDS_AMPERE, owner->GetModule())) {}

void TReAmmeter::Draw(TDC& dc, const TPoint& c, int horizontal) const {
    TPens pens(dc);
    EdgeLine(dc, c, horizontal);
    if (horizontal) {
        Line(dc, c, -12, -6, -17, -6);
        Line(dc, c, -14, -4, -14, -9);
        Line(dc, c, 12, -6, 17, -6);
    } else {
        Line(dc, c, -4, -14, -9, -14);
        Line(dc, c, -6, -12, -6, -17);
        Line(dc, c, -4, 14, -9, 14);
    }
    MeterBody(dc, c, horizontal, Reading(), unit);
}

TMode TReAmmeter::Mode() const {
    return modeNoValue;
}

double TReAmmeter::Value() const {
    return GetOwner()->GetSystem().Current(GetColumn(), GetRow());
}
