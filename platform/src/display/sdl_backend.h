// The SDL2 back end's desktop window, for tests of the back end itself.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "display/sdl_present.h"

namespace platform::display {

// The desktop window, or null unless the SDL2 back end is in use.
SDL_Window* SdlWindow();
// What shows the screen in the desktop window, or null unless the SDL2 back end is in use.
const SdlPresenter* SdlPresenterInUse();
// Reacts as to a lost connection to the window system (no effect unless the SDL2 back end is
// in use).
void LoseSdlDisplay();

// The pointer as the window system knows it: the buttons held (bit 0 left, 1 right, 2 middle)
// and the position in the desktop window's pixels (outside it too).
struct RealPointer {
    unsigned buttons = 0;
    int x = 0, y = 0;
};
using RealPointerSource = std::function<std::optional<RealPointer>()>;
// Where the back end reads the real pointer to mend buttons SDL lost; an empty source restores
// the window system's (X11 only: elsewhere SDL knows no more than it reports).
void SetRealPointerSource(RealPointerSource source);

}  // namespace platform::display
