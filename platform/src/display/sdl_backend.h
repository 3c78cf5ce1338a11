// The SDL2 back end's desktop window, for tests of the back end itself.
#pragma once

#include <SDL.h>

namespace platform::display {

// The desktop window, or null unless the SDL2 back end is in use.
SDL_Window* SdlWindow();

}  // namespace platform::display
