#include "scenekit_thermo/gas_base.h"

#include "scenekit_thermo/gas_container.h"

TGasBase::TGasBase(TGasContainer* vessel) : container(vessel) {
    container->SetNewGas(this);
    container->hasGas = 1;
}

TGasBase::~TGasBase() = default;
