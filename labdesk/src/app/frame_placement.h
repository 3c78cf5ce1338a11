// FitFramePlacement: a saved placement of a top-level frame, made to show on the screen. A size
// below the least a user can drag the frame to (Windows' minimum tracking size) cannot have come
// from the user, so the saved placement is dropped for the default one; a frame larger than the
// screen is shrunk to it; one whose caption could not be reached with the mouse is moved onto
// the screen. A placement that shows is kept as it is.
#pragma once

#include <optional>

#include "owl/geometry.h"

// saved: the frame's rectangle in screen coordinates. std::nullopt: use the default placement.
std::optional<TRect> FitFramePlacement(const TRect& saved, const TSize& screen,
                                       const TSize& minimum, int captionHeight);

// The same with the system's screen size, minimum tracking size and caption height.
std::optional<TRect> FitFramePlacement(const TRect& saved);
