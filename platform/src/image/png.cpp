// PNG writing and reading through libpng's simplified interface.
#include "platform/png.h"

#include <png.h>

#include <algorithm>
#include <cstring>

#include "gdi/objects.h"

namespace platform {
namespace {

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= 65535 && height <= 65535 &&
           (long long)width * height <= gdi::kMaxBitmapPixels;
}

bool WriteRaw(const std::string& path, int width, int height, png_uint_32 format,
              const void* buffer) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, buffer, 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::uint32_t* xrgbPixels) {
    if (!xrgbPixels || !ValidSize(width, height))
        return false;
    const std::size_t n = std::size_t(width) * std::size_t(height);
    std::vector<std::uint8_t> rgb(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = xrgbPixels[i];
        rgb[3 * i] = std::uint8_t(p >> 16);
        rgb[3 * i + 1] = std::uint8_t(p >> 8);
        rgb[3 * i + 2] = std::uint8_t(p);
    }
    return WriteRaw(path, width, height, PNG_FORMAT_RGB, rgb.data());
}

bool WriteBitmapPng(HBITMAP bitmap, const std::string& path) {
    const gdi::Bitmap* bm = gdi::FindBitmap(bitmap);
    if (!bm || !ValidSize(bm->width, bm->height))
        return false;
    if (bm->pixels.size() != std::size_t(bm->width) * std::size_t(bm->height))
        return false;
    if (!bm->Mono())
        return WritePng(path, bm->width, bm->height, bm->pixels.data());
    std::vector<std::uint8_t> gray(bm->pixels.size());
    for (std::size_t i = 0; i < gray.size(); ++i) {
        gray[i] = (bm->pixels[i] & 0xFFFFFF) == gdi::kBlackPixel ? 0 : 255;
    }
    return WriteRaw(path, bm->width, bm->height, PNG_FORMAT_GRAY, gray.data());
}

std::optional<PngPixels> ReadPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        png_image_free(&image);
        return std::nullopt;
    }
    if (!ValidSize(int(std::min<png_uint_32>(image.width, 65536)),
                   int(std::min<png_uint_32>(image.height, 65536)))) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    PngPixels out;
    out.width = int(image.width);
    out.height = int(image.height);
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        out.pixels[i] = (std::uint32_t(rgb[3 * i]) << 16) | (std::uint32_t(rgb[3 * i + 1]) << 8) |
                        rgb[3 * i + 2];
    }
    png_image_free(&image);
    return out;
}

}  // namespace platform
