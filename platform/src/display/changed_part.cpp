// Comparing a rectangle of the screen with the picture shown on the desktop.
#include "display/changed_part.h"

#include <cstring>

namespace platform::display {

namespace {

const std::uint32_t* ScreenAt(PixelView v, int x, int y) {
    return v.pixels + std::ptrdiff_t(y) * v.stride + x;
}

bool RowDiffers(PixelView screen, PixelView shown, int zoom, int y, int left, int right) {
    const std::uint32_t* s = ScreenAt(screen, left, y);
    const std::uint32_t* d = ScreenAt(shown, left * zoom, y * zoom);
    if (zoom == 1) {
        return std::memcmp(s, d, std::size_t(right - left) * sizeof *s) != 0;
    }
    for (int x = 0; x < right - left; ++x) {
        if (s[x] != d[std::ptrdiff_t(x) * zoom]) {
            return true;
        }
    }
    return false;
}

bool ColumnDiffers(PixelView screen, PixelView shown, int zoom, int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        if (*ScreenAt(screen, x, y) != *ScreenAt(shown, x * zoom, y * zoom)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<RECT> ChangedPart(PixelView screen, PixelView shown, int zoom, const RECT& r) {
    int top = int(r.top), bottom = int(r.bottom);
    const int left = int(r.left), right = int(r.right);
    if (left >= right) {
        return std::nullopt;
    }
    while (top < bottom && !RowDiffers(screen, shown, zoom, top, left, right)) {
        ++top;
    }
    if (top == bottom) {
        return std::nullopt;
    }
    while (!RowDiffers(screen, shown, zoom, bottom - 1, left, right)) {
        --bottom;
    }
    int l = left, rt = right;
    while (!ColumnDiffers(screen, shown, zoom, l, top, bottom)) {
        ++l;
    }
    while (!ColumnDiffers(screen, shown, zoom, rt - 1, top, bottom)) {
        --rt;
    }
    return RECT{l, top, rt, bottom};
}

}  // namespace platform::display
