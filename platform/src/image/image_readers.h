// Readers of the picture formats that resources and files carry: BMP (and packed DIBs), ICO, CUR.
// Every reader checks each length and offset against the buffer; a truncated or corrupt picture
// gives nullopt (or no icon), never a read past the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::image {

// The largest picture accepted: each side and the total number of pixels.
constexpr int kMaxImageDimension = 16384;
constexpr long long kMaxImagePixels = 1LL << 24;

struct DecodedImage {
    int width = 0, height = 0;
    int bitsPerPixel = 0;                // of the source
    std::vector<std::uint32_t> pixels;   // 0x00RRGGBB, top row first
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB, the colour table of a 1/4/8-bit source
};

struct DecodedIcon {
    int width = 0, height = 0;
    int xHot = 0, yHot = 0;
    std::vector<std::uint32_t> color;  // 0x00RRGGBB, top row first
    std::vector<std::uint8_t> mask;    // 1 = transparent
    int bitsPerPixel = 0;              // of the source picture
};

// A .BMP file: BITMAPFILEHEADER, then the DIB.
std::optional<DecodedImage> ReadBmpFile(const std::uint8_t* data, std::size_t size);

// A packed DIB (a BITMAP resource): BITMAPINFOHEADER or BITMAPCOREHEADER, colours, bits.
std::optional<DecodedImage> ReadDib(const std::uint8_t* data, std::size_t size);

// Every picture of an .ICO or .CUR file that can be decoded, in directory order. Cursor hot spots
// come from the directory; an icon's hot spot is its centre. PNG pictures are skipped.
std::vector<DecodedIcon> ReadIconFile(const std::uint8_t* data, std::size_t size);

// One icon or cursor picture as an ICON/CURSOR resource holds it: a packed DIB of double height
// (XOR picture, then AND mask). The hot spot is set to the centre.
std::optional<DecodedIcon> ReadIconImage(const std::uint8_t* data, std::size_t size);

// True when a 1-bit image's two colours are black and white (in either order): such a bitmap is
// monochrome rather than colour.
bool IsBlackWhite(const DecodedImage& image);

}  // namespace platform::image
