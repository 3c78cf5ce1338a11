// Fuzzes the ICO/CUR reader and the single icon picture reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/image_readers.h"

namespace {

// Colour and mask must each hold one entry per pixel, and a mask entry is 0 or 1. Aborting makes
// the fuzzer report a broken promise as a crash.
void Check(const platform::image::DecodedIcon& icon) {
    const std::size_t n = std::size_t(icon.width) * std::size_t(icon.height);
    if (icon.width <= 0 || icon.height <= 0 || icon.color.size() != n || icon.mask.size() != n) {
        std::abort();
    }
    for (std::uint8_t m : icon.mask) {
        if (m > 1)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty result passes: refusing the input is a valid answer.
    for (const auto& icon : platform::image::ReadIconFile(data, size)) Check(icon);
    if (auto icon = platform::image::ReadIconImage(data, size))
        Check(*icon);
    return 0;
}
