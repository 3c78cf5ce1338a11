// Packing a picture as a DIB.
#include "picture_dib.h"

#include <cstring>

#include "win/windows.h"

namespace movietoolbox {

std::vector<std::uint8_t> PackDib24(const MTPictureRecord& picture) {
    const std::size_t w = std::size_t(picture.width);
    const std::size_t h = std::size_t(picture.height);
    // Rounds the row up to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16,
    // while a width of 160 needs 480 and stays there. The padding keeps the zeros the vector is
    // filled with.
    const std::size_t stride = (w * 3 + 3) & ~std::size_t(3);
    std::vector<std::uint8_t> bytes(sizeof(BITMAPINFOHEADER) + stride * h, 0);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = LONG(w);
    header.biHeight = LONG(h);
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(stride * h);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::uint8_t* bits = bytes.data() + sizeof header;
    for (std::size_t y = 0; y < h; ++y) {
        // A positive biHeight means bottom-up rows, so output row 0 reads source row h - 1.
        const std::uint32_t* src = picture.pixels.data() + (h - 1 - y) * w;
        std::uint8_t* row = bits + y * stride;
        for (std::size_t x = 0; x < w; ++x) {
            row[x * 3 + 0] = std::uint8_t(src[x]);
            row[x * 3 + 1] = std::uint8_t(src[x] >> 8);
            row[x * 3 + 2] = std::uint8_t(src[x] >> 16);
        }
    }
    return bytes;
}

}  // namespace movietoolbox
