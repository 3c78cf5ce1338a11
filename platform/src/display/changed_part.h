// Which part of a rectangle of the screen differs from what the desktop window shows, so that a
// repaint that leaves pixels as they were costs no presentation.
#pragma once

#include <cstdint>
#include <optional>

#include "win/windef.h"

namespace platform::display {

// Pixels as 32-bit words, rows `stride` words apart.
struct PixelView {
    const std::uint32_t* pixels;
    int stride;
};

// The smallest rectangle within r (screen coordinates) holding every screen pixel that differs
// from the shown picture, where the shown picture is the screen enlarged `zoom` times (screen
// pixel (x, y) is shown at (x * zoom, y * zoom)); nothing when all are equal. r must lie within
// both pictures.
std::optional<RECT> ChangedPart(PixelView screen, PixelView shown, int zoom, const RECT& r);

}  // namespace platform::display
