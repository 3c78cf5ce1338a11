// The falling ball, drawn in plain RGB.
#include "falling_ball.h"

#include <cmath>
#include <string>

namespace moviebuild {

namespace {

// Digits 0-9 on a 3 x 5 grid, one row a byte of three bits (bit 2 the left column).
constexpr std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

struct Rgb {
    std::uint8_t r, g, b;
};

// Pixels outside the picture are dropped, so the callers may draw shapes that cross an edge. Rows
// are stored one after another: in a picture 160 wide, (4, 2) starts at byte (2 * 160 + 4) * 3 =
// 972.
void Put(Picture& p, int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) {
        return;
    }
    std::uint8_t* px = &p.rgb[(std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 3];
    px[0] = c.r;
    px[1] = c.g;
    px[2] = c.b;
}

void FillRect(Picture& p, int left, int top, int right, int bottom, Rgb c) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Put(p, x, y, c);
        }
    }
}

// The number in white 2-pixel cells on a dark box at (x, y).
void DrawNumber(Picture& p, int x, int y, int number) {
    // The number must not be negative, since kDigits has no glyph for a minus sign.
    const std::string text = std::to_string(number);
    constexpr int cell = 2;
    const int digitWidth = 3 * cell + cell;
    // The blank cell after the last digit serves as the right margin. For "12" at (4, 4) the box
    // runs from (2, 2) up to, but not including, (20, 16).
    FillRect(p, x - 2, y - 2, x + int(text.size()) * digitWidth, y + 5 * cell + 2, {24, 24, 48});
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = kDigits[text[i] - '0'];
        const int left = x + int(i) * digitWidth;
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (glyph[row] & (4 >> col)) {
                    FillRect(p, left + col * cell, y + row * cell, left + (col + 1) * cell,
                             y + (row + 1) * cell, {255, 255, 255});
                }
            }
        }
    }
}

}  // namespace

// Works in picture coordinates, where y grows downwards, so the resting height is the largest y.
// With the default scene that is 120 - 12 - 10 = 98, the drop is 78 and the first fall takes about
// 0.62 s.
double BallCentreY(const BallScene& scene, double t) {
    const double lowest = scene.height - scene.floorHeight - scene.radius;
    double drop = lowest - scene.startY;
    if (drop <= 0.0 || scene.gravity <= 0.0) {
        return lowest;
    }
    // The first fall, then arcs whose take-off speed shrinks by the restitution at each bounce.
    double fall = std::sqrt(2.0 * drop / scene.gravity);
    if (t < fall) {
        return scene.startY + 0.5 * scene.gravity * t * t;
    }
    t -= fall;
    // The speed just after the first bounce: about 249.8 * 0.8 = 199.8 pixels per second by
    // default, which gives a flight of about 1 s.
    double speed = scene.gravity * fall * scene.restitution;
    // Each pass takes one whole flight off t. Below 1 pixel per second the ball counts as resting,
    // which ends the loop for times after the last bounce.
    while (speed > 1.0) {
        double flight = 2.0 * speed / scene.gravity;
        if (t < flight) {
            return lowest - (speed * t - 0.5 * scene.gravity * t * t);
        }
        t -= flight;
        speed *= scene.restitution;
    }
    return lowest;
}

Picture DrawFrame(const BallScene& scene, int index) {
    Picture p;
    p.width = scene.width;
    p.height = scene.height;
    p.rgb.assign(std::size_t(p.width) * std::size_t(p.height) * 3, 0);
    const int floorTop = scene.height - int(scene.floorHeight);
    FillRect(p, 0, 0, p.width, floorTop, {176, 208, 240});
    FillRect(p, 0, floorTop, p.width, p.height, {96, 72, 48});

    const double cx = scene.width / 2.0;
    const double cy = BallCentreY(scene, double(index) / scene.fps);
    const double r2 = scene.radius * scene.radius;
    // The range is a pixel wider than the ball on each side because int() cuts off fractions; the
    // distance test, taken at pixel centres, decides the shape.
    for (int y = int(cy - scene.radius) - 1; y <= int(cy + scene.radius) + 1; ++y) {
        for (int x = int(cx - scene.radius) - 1; x <= int(cx + scene.radius) + 1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r2) {
                Put(p, x, y, {208, 32, 32});
            }
        }
    }
    // Drawn last so that the ball cannot cover it.
    DrawNumber(p, 4, 4, index);
    return p;
}

}  // namespace moviebuild
