// The picture of a resource cursor as ARGB pixels.
#include "display/cursor_image.h"

namespace platform::display {

std::vector<std::uint32_t> CursorArgb(const gdi::Icon& icon) {
    const int w = icon.width, h = icon.height;
    if (w <= 0 || h <= 0 || w > 256 || h > 256) {
        return {};
    }
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool keep = false;
            if (icon.mask && x < icon.mask->width && y < icon.mask->height) {
                keep = icon.mask->Row(y)[x] != gdi::kBlackPixel;
            }
            gdi::Pixel xorPixel = gdi::kBlackPixel;
            if (icon.color && x < icon.color->width && y < icon.color->height) {
                xorPixel = icon.color->Row(y)[x] & 0xFFFFFF;
            }
            std::uint32_t& px = out[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (keep && xorPixel == gdi::kBlackPixel) {
                px = 0;
            } else if (keep) {
                px = 0xFF000000u;
            } else {
                px = 0xFF000000u | xorPixel;
            }
        }
    }
    return out;
}

}  // namespace platform::display
