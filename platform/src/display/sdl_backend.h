// The SDL2 back end's desktop window, for tests of the back end itself.
#pragma once

#include <SDL.h>

#include "display/sdl_present.h"

namespace platform::display {

// The desktop window, or null unless the SDL2 back end is in use.
SDL_Window* SdlWindow();
// What shows the screen in the desktop window, or null unless the SDL2 back end is in use.
const SdlPresenter* SdlPresenterInUse();
// Reacts as to a lost connection to the window system (no effect unless the SDL2 back end is
// in use).
void LoseSdlDisplay();

}  // namespace platform::display
