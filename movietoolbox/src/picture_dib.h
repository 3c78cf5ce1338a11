// Pictures as packed device-independent bitmaps.
#pragma once

#include <cstdint>
#include <vector>

#include "records.h"

namespace movietoolbox {

// A BITMAPINFOHEADER followed by 24-bit rows, bottom up, each padded to four bytes.
std::vector<std::uint8_t> PackDib24(const MTPictureRecord& picture);

}  // namespace movietoolbox
