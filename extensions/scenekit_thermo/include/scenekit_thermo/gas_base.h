// TGasBase: a gas of point molecules in a vessel. Positions and velocities are fixed point, in
// 1/32 of a pixel; one CalcNext advances every molecule by its velocity once. The gas installs
// itself in its vessel when it is made; the vessel owns it.
#pragma once

#include <cstdint>

class TDC;
class TGasContainer;

class TGasBase {
  public:
    // One molecule: x, y in 1/32 pixel of the vessel's own coordinates (y downwards), vx, vy in
    // 1/32 pixel per step, and a kind free for a derived gas.
    struct TMolecule {
        std::int16_t x;
        std::int16_t y;
        std::int16_t vx;
        std::int16_t vy;
        std::int16_t kind;
    };

    // Installs the gas in the vessel (a previous gas is deleted) and marks the vessel as having
    // gas.
    explicit TGasBase(TGasContainer* container);
    virtual ~TGasBase();
    TGasBase(const TGasBase&) = delete;
    TGasBase& operator=(const TGasBase&) = delete;

    // A new random state.
    virtual void Reset() = 0;
    virtual void Draw(TDC& dc) const = 0;
    // One step of every molecule.
    virtual void CalcNext() = 0;

    // The vessel; not owned.
    TGasContainer* container;
};
