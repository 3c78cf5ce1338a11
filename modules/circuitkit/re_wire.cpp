#include "re_wire.h"

#include "circuitkit_modes.h"

TReWire::TReWire(int column, int row, TReArea* owner) : TReElement(column, row, owner, 1e-12, 0) {}

void TReWire::Draw(TDC& dc, const TPoint& centre, int horizontal) const {
    TPens pens(dc);
    EdgeLine(dc, centre, horizontal);
}

TMode TReWire::Mode() const {
    return modeNoValue;
}
