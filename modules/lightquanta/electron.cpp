#include "electron.h"

#include <algorithm>
#include <cmath>

#include "scenekit/draw_helpers.h"

void TElectron::Start(const TRect& gap, double energy, int r1, int r2, int r3) {
    inactive = 0;
    x = gap.right - 1;
    y = gap.top + r1 % gap.Height();
    const double v = std::sqrt(std::max(energy, 0.0));
    vx = -(r2 % 256) * 10 * v / 255;
    vy = ((r3 % 7) - 3) / 3.0;
}

TElectron::TMove TElectron::Move(float a, const TRect& gap) {
    vx = vx + a;
    x = x + vx - a / 2;
    y = y + vy;
    const TPoint p = Pixel();
    if (!gap.Contains(p)) {
        Free();
        return p.x < gap.left ? atAnode : lost;
    }
    if (vx == 0 && vy == 0 && a == 0) {
        Free();
        return stopped;
    }
    return flying;
}

TPoint TElectron::Pixel() const {
    return TPoint(Round(x), Round(y));
}
