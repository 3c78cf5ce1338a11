#include "adiab_gas.h"

#include "owl/dc.h"
#include "owl/gdiobjec.h"

TAdiabGas::TAdiabGas(TGasContainer* vessel, unsigned n, unsigned speedUnit, unsigned cellSize)
    : TIdealGas(vessel, n, speedUnit, cellSize) {}

void TAdiabGas::Draw(TDC& dc) const {
    const TBrush white(TColor(255, 255, 255));
    for (int i = 0; i < count; ++i) {
        const TMolecule& m = molecules[std::size_t(i)];
        const int x = m.x / 32;
        const int y = m.y / 32;
        dc.FillRect(TRect(x, y, x + 2, y + 2), white);
    }
}
