// Fuzzes the BMP file and packed DIB readers with the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/image_readers.h"

namespace {

void Check(const std::optional<platform::image::DecodedImage>& img) {
    if (!img)
        return;
    const std::size_t n = std::size_t(img->width) * std::size_t(img->height);
    if (img->width <= 0 || img->height <= 0 || img->pixels.size() != n ||
        img->palette.size() > 256) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(platform::image::ReadBmpFile(data, size));
    Check(platform::image::ReadDib(data, size));
    // The same bytes as the DIB of a file, past a file header.
    if (size > 14)
        Check(platform::image::ReadDib(data + 14, size - 14));
    return 0;
}
