// The picture of a resource cursor as ARGB pixels for a desktop cursor.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/objects.h"

namespace platform::display {

// width x height pixels, 0xAARRGGBB, top row first. Where the AND mask keeps the screen and
// the XOR picture is black, the pixel is transparent; where the mask clears the screen, the
// pixel shows the XOR colour; a pixel that would invert the screen shows black. Empty for an
// icon without a usable size.
std::vector<std::uint32_t> CursorArgb(const gdi::Icon& icon);

}  // namespace platform::display
