// The sample movie's pictures: a ball falling onto a floor and bouncing, with the frame number in
// the top-left corner.
#pragma once

#include <cstdint>
#include <vector>

namespace moviebuild {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, rows top down
};

struct BallScene {
    int width = 160;
    int height = 120;
    int fps = 25;
    double radius = 10.0;
    double startY = 20.0;       // centre of the ball at the first frame
    double floorHeight = 12.0;  // the floor band at the bottom
    double gravity = 400.0;     // pixels per second squared
    double restitution = 0.8;
};

// Height of the ball's centre at time t (seconds), bouncing on the floor.
double BallCentreY(const BallScene& scene, double t);
// Frame `index` of the scene.
Picture DrawFrame(const BallScene& scene, int index);

}  // namespace moviebuild
