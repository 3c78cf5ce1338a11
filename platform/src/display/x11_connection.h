// The X connection under the SDL2 back end. Xlib ends the process from inside the call that finds
// the connection broken (the server ended or closed it), and SDL's own clean-up on that path
// waits for the server without end; with the handlers installed here the call returns instead
// and the loss is reported, so that the program can end as on a normal close.
#pragma once

#include <SDL.h>

namespace platform::display::x11 {

// Installs the handlers for the window's connection and returns its descriptor (readable when
// the server sends something or hangs up); -1 when the window is not on X.
int WatchConnection(SDL_Window* window);

// True once Xlib found a connection of the process broken. From then on no call may reach it.
bool ConnectionLost();

}  // namespace platform::display::x11
