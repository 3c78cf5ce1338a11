#include "cart_collision.h"

namespace {

void Walls(TCartsMotion& s, const TCartsTrack& track) {
    if (s.x1 < track.leftWall) {
        s.x1 = track.leftWall;
        s.v1 = -s.v1;
    }
    if (s.x2 > track.rightWall) {
        s.x2 = track.rightWall;
        s.v2 = -s.v2;
    }
}

}  // namespace

TCartsMotion CartsStep(const TCartsMotion& before, int elastic, const TCartsTrack& track) {
    TCartsMotion s = before;
    s.x1 += s.v1;
    s.x2 += s.v2;
    const double w = track.cartWidth;
    if (elastic) {
        if (s.x1 > s.x2 - w && s.v1 > s.v2) {
            const double m = s.m1 + s.m2;
            const double v1 = s.v1;
            const double v2 = s.v2;
            s.v1 = ((s.m1 - s.m2) * v1 + 2.0f * s.m2 * v2) / m;
            s.v2 = ((s.m2 - s.m1) * v2 + 2.0f * s.m1 * v1) / m;
        }
        Walls(s, track);
    } else if (!s.coupled) {
        Walls(s, track);
        if (s.x1 > s.x2 - w) {
            s.v1 = s.v2 = (s.m1 * s.v1 + s.m2 * s.v2) / (s.m1 + s.m2);
            s.x2 = s.x1 + w;
            s.coupled = 1;
        }
    } else {
        s.x2 = s.x1 + w;
        if (s.x1 < track.leftWall) {
            s.x1 = track.leftWall;
            s.x2 = track.leftWall + w;
            s.v1 = -s.v1;
            s.v2 = s.v1;
        }
        if (s.x2 > track.rightWall) {
            s.x2 = track.rightWall;
            s.x1 = track.rightWall - w;
            s.v2 = -s.v2;
            s.v1 = s.v2;
        }
    }
    return s;
}
