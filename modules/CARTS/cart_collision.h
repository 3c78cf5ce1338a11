// One step of the two carts on the track: both move by their velocities, then the walls and the
// collision rule act. Elastic: the collision (velocities exchanged by the masses) and then the
// walls; inelastic: the walls and then the coupling (one common velocity, momentum kept), after
// which the pair moves as one.
#pragma once

struct TCartsMotion {
    double x1, v1, m1;  // left edge (pixels), velocity (pixels a step), mass of cart 1
    double x2, v2, m2;  // the same of cart 2
    int coupled;        // 1 while the carts move together after an inelastic collision
};

struct TCartsTrack {
    double leftWall;   // the smallest left edge of cart 1
    double rightWall;  // the largest left edge of cart 2
    double cartWidth;
};

TCartsMotion CartsStep(const TCartsMotion& before, int elastic, const TCartsTrack& track);
