// TElectron: one electron in the gap of the photocell, in scheme pixels and pixels a step. It
// leaves the cathode face with at most 10 sqrt(E) pixels a step towards the anode (E = h nu - A
// in eV) and moves under a constant acceleration; it frees its slot when its rounded position
// leaves the gap.
#pragma once

#include <cstdint>

#include "owl/geometry.h"

class TElectron {
  public:
    enum TMove : std::int16_t {
        flying,   // still in the gap
        atAnode,  // left the gap through the anode's face
        lost,     // left it elsewhere (back into the cathode, above or below)
        stopped,  // can never move again; its slot is freed
    };

    bool IsActive() const { return inactive == 0; }
    void Free() { inactive = 1; }

    // At the cathode face (gap.right - 1) at the height gap.top + r1 mod the gap's height;
    // vx = -(r2 mod 256) 10 sqrt(max(energy, 0)) / 255, vy = (r3 mod 7 - 3) / 3. r1, r2, r3
    // are random values 0 .. 32767.
    void Start(const TRect& gap, double energy, int r1, int r2, int r3);
    // One step under the acceleration a (pixels a step squared, positive to the right):
    // vx += a, x += vx - a / 2, y += vy.
    TMove Move(float a, const TRect& gap);
    // The pixel the electron is drawn at: its rounded position.
    TPoint Pixel() const;

    double x = 0, y = 0;
    double vx = 0, vy = 0;

  private:
    std::int16_t inactive = 1;
};
