#include "photo_current.h"

#include <cmath>

#include "lightquanta_settings.h"
#include "photon_energy.h"

double RelativeCurrent(double x) {
    if (x < 0) {
        return 0;
    }
    return 1 - std::exp(-x * x / 2);
}

double StoppingVoltage(int nm) {
    return lightquanta::A - PhotonEnergy(nm);
}

double PhotoCurrent(double u, double p, int nm) {
    if (PhotonEnergy(nm) <= lightquanta::A) {
        return 0;
    }
    return p * RelativeCurrent(u - StoppingVoltage(nm));
}
