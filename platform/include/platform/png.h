// PNG files of pixel buffers and bitmaps (for tests, tools and the headless screen).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win/windef.h"

namespace platform {

// Writes width x height pixels (0x00RRGGBB, top row first, no padding) as an RGB PNG.
// False when the size is invalid, the pixels are missing or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint32_t* xrgbPixels);

// Writes a bitmap (colour, or monochrome as greyscale) as a PNG. False for an invalid handle.
bool WriteBitmapPng(HBITMAP bitmap, const std::string& path);

struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top row first; alpha is dropped
};

// Reads a PNG file of any colour type; nullopt when it is missing or not a valid PNG.
std::optional<PngPixels> ReadPng(const std::string& path);

}  // namespace platform
