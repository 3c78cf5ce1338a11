// Windows cursors as SDL cursors: the standard ones as the desktop's system cursors, resource
// cursors as colour cursors from their pictures.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "gdi/objects.h"

namespace platform::display {

// The system cursor for a standard cursor id (IDC_ARROW and friends); the arrow for others.
SDL_SystemCursor SystemCursorFor(std::uint16_t standardId);

// A colour cursor with the icon's hot spot (clamped into the picture); null when the icon has
// no usable picture or SDL cannot make the cursor.
SDL_Cursor* MakeColorCursor(const gdi::Icon& icon);

}  // namespace platform::display
