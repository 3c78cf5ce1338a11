// Icons and cursors from bitmaps, for the resource loaders.
#pragma once

#include "gdi/objects.h"

namespace platform::gdi {

// Makes an icon (isIcon) or cursor from its AND mask (monochrome) and XOR picture (monochrome or
// colour) of the same size. Null when the bitmaps are missing or their sizes differ.
HICON MakeIcon(std::unique_ptr<Bitmap> mask, std::unique_ptr<Bitmap> color, bool isIcon,
               POINT hotSpot);

// A copy of a bitmap's pixels (same size and format).
std::unique_ptr<Bitmap> CopyBitmap(const Bitmap& bmp);

}  // namespace platform::gdi
