// Read access to GDI pixels beyond the Windows interface, for tests, tools and PNG writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "win/windef.h"

namespace platform {

// The pixels of a bitmap: 0x00RRGGBB, rows top first, width pixels a row. A monochrome bitmap
// holds only 0x000000 and 0xFFFFFF. Empty for a handle that is not a bitmap. The view stays
// valid until the bitmap is deleted.
struct BitmapView {
    std::span<const std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    int bitsPixel = 0;  // 1 or 32

    bool empty() const { return pixels.empty(); }
    std::uint32_t At(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

BitmapView BitmapPixels(HBITMAP bmp);

// The surface a DC draws on (the selected bitmap of a memory DC, the screen of a screen DC).
BitmapView DCSurfacePixels(HDC hdc);

// One pixel of a bitmap as a COLORREF; 0xFFFFFFFF outside it or for a bad handle.
COLORREF BitmapPixel(HBITMAP bmp, int x, int y);

}  // namespace platform
