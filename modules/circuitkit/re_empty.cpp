#include "re_empty.h"

#include "circuitkit_modes.h"

TReEmpty::TReEmpty(int column, int row, TReArea* owner) : TReElement(column, row, owner, 1e12, 0) {}

TMode TReEmpty::Mode() const {
    return modeNoValue;
}
