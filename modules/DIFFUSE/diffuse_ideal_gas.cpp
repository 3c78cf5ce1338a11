#include "diffuse_ideal_gas.h"

#include <cstdlib>

#include "diffuse_container.h"
#include "owl/dc.h"
#include "owl/gdiobjec.h"

namespace {

using i16 = std::int16_t;

// A velocity component: ((rand () mod 5 - 2) x speed) / 2, the product in 16 bits.
i16 RandomComponent(unsigned speed) {
    const i16 product = static_cast<i16>((std::rand() % 5 - 2) * int(speed));
    return static_cast<i16>(product / 2);
}

}  // namespace

TDiffuseIdealGas::TDiffuseIdealGas(TDiffuseContainer* vessel, unsigned n, unsigned speedUnit,
                                   unsigned cell)
    : TIdealGas(vessel, n, speedUnit, cell) {
    TDiffuseIdealGas::Reset();
}

void TDiffuseIdealGas::Reset() {
    grid.Reset();
    const TRect r = container->GetRoughRectGas();
    const int w = r.Width();
    const int h = r.Height();
    if (w < 4 || h < 1) {
        return;  // no room on either side
    }
    for (int i = 0; i < count; ++i) {
        TMolecule& m = molecules[std::size_t(i)];
        m.vx = RandomComponent(speed);
        m.vy = RandomComponent(speed);
        m.kind = static_cast<i16>(i < count / 2 ? 1 : 2);
        int x = 0;
        int y = 0;
        // The gas space lies on both sides, so a few draws find it; the bound only keeps a
        // vessel without room on one side from searching for ever.
        for (int draw = 0; draw < maxRandomDraws; ++draw) {
            if (m.kind == 1) {
                x = (std::rand() % ((w - 2) / 2)) * 32;
            } else {
                x = (std::rand() % (w / 2) + (w + 2) / 2) * 32;
            }
            y = (std::rand() % h) * 32;
            if (container->ContainsGas(TPoint(x / 32, y / 32))) {
                break;
            }
        }
        m.x = static_cast<i16>(x);
        m.y = static_cast<i16>(y);
    }
}

void TDiffuseIdealGas::Draw(TDC& dc) const {
    const TBrush red(TColor(255, 0, 0));
    const TBrush green(TColor(0, 255, 0));
    for (int i = 0; i < count; ++i) {
        const TMolecule& m = molecules[std::size_t(i)];
        const int px = m.x / 32;
        const int py = m.y / 32;
        dc.FillRect(TRect(px, py, px + 2, py + 2), m.kind == 1 ? red : green);
    }
}
