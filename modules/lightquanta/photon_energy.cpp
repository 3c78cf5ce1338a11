#include "photon_energy.h"

#include "lightquanta_settings.h"

double PhotonEnergy(int nm) {
    using namespace lightquanta;
    return (h * c / e) / (nm * 1e-9);
}
