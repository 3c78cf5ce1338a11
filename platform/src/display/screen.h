// The one screen bitmap shared by every back end. It is created once and never freed, so the
// window DCs that draw on it never hold a dangling surface when the back end changes.
#pragma once

#include <optional>
#include <string_view>

#include "gdi/objects.h"

namespace platform::display {

// The screen bitmap, installed as the drawing layer's screen surface and resized to follow its
// screen size. The first call applies LAB_SCREEN_SIZE from the environment.
gdi::Bitmap& ScreenBitmap();

// Parses "WxH" (for example "800x600"); nothing when malformed or out of range.
std::optional<SIZE> ParseScreenSize(std::string_view text);

}  // namespace platform::display
