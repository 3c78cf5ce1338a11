#include "pe_tube.h"

#include <algorithm>

#include "photon_energy.h"

TPETube::TPETube(const TRect& gap) : gap(gap) {}

float TPETube::Acceleration() const {
    return float(u * (-0.5 * 10 * 10) / (gap.right - gap.left));
}

void TPETube::Step() {
    const int r = random.Next() % 256;
    const double energy = PhotonEnergy(waveLength) - lightquanta::A;
    if (r / 255.0 < p && energy > 0) {
        auto free = std::find_if(electrons.begin(), electrons.end(),
                                 [](const TElectron& e) { return !e.IsActive(); });
        if (free != electrons.end()) {
            const int r1 = random.Next();
            const int r2 = random.Next();
            const int r3 = random.Next();
            free->Start(gap, energy, r1, r2, r3);
            ++started;
        }
    }
    const float a = Acceleration();
    for (TElectron& e : electrons) {
        if (e.IsActive() && e.Move(a, gap) == TElectron::atAnode) {
            ++arrived;
        }
    }
}

int TPETube::ActiveCount() const {
    return int(std::count_if(electrons.begin(), electrons.end(),
                             [](const TElectron& e) { return e.IsActive(); }));
}
