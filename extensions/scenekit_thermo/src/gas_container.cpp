#include "scenekit_thermo/gas_container.h"

TGasContainer::TGasContainer() = default;

TGasContainer::~TGasContainer() = default;

void TGasContainer::SetNewGas(TGasBase* newGas) {
    if (newGas != gas.get()) {
        gas.reset(newGas);
    }
}

void TGasContainer::ResetGas() {
    if (gas) {
        gas->Reset();
    }
}

void TGasContainer::ShowGas(TDC& dc) const {
    if (hasGas && gas) {
        gas->Draw(dc);
    }
}

void TGasContainer::DoStepGas(TDC& dc) {
    if (hasGas && gas) {
        gas->CalcNext();
        gas->Draw(dc);
    }
}
