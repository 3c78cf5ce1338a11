// Xlib's input/output error handlers for the SDL2 back end's X connection.
#include "display/x11_connection.h"

#include <SDL_syswm.h>

#include <atomic>

namespace platform::display::x11 {

namespace {

std::atomic<bool> g_lost{false};

// Every connection of the process reaches this one first.
int OnIoError(Display*) {
    g_lost.store(true);
    return 0;
}

// Instead of exit: the call that found the connection broken returns, and every later call on
// the connection fails at once.
void OnIoErrorExit(Display*, void*) {
    g_lost.store(true);
}

}  // namespace

int WatchConnection(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        !info.info.x11.display) {
        return -1;
    }
    XSetIOErrorHandler(&OnIoError);
    XSetIOErrorExitHandler(info.info.x11.display, &OnIoErrorExit, nullptr);
    return XConnectionNumber(info.info.x11.display);
}

bool ConnectionLost() {
    return g_lost.load();
}

}  // namespace platform::display::x11
