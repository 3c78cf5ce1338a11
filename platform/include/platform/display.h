// Choosing and opening the display back end: the headless screen (the default, for tests and
// tools) or a desktop window through SDL2.
#pragma once

#include "win/windef.h"

namespace platform::display {

// Installs a fresh headless back end now (the screen bitmap stays the same); wave output goes to
// the silent recording device from then on.
void UseHeadless();
// Chooses the SDL2 back end for the next Open.
void UseSdl();
// Opens the chosen back end. For SDL2 without a display (no DISPLAY or WAYLAND_DISPLAY, or SDL
// failing to start) it prints one line naming the program and how to get a display, and returns
// false; the program should then exit non-zero. A video driver named in SDL_VIDEODRIVER is used
// as it is, with or without those variables. programName defaults to the process name.
bool Open(const char* programName = nullptr);
// When the desktop's connection to the window system is lost (the X server ended or closed it),
// the SDL2 back end says so on standard error, releases held buttons and keys, hands the screen
// to a fresh headless back end (loops that wait for input end) and posts WM_QUIT with this
// status: the program ends as on a normal close, and should exit with it.
constexpr int kDisplayLostStatus = 2;

// True when the back end in use is the headless one.
bool IsHeadless();

// The window that gets WM_CLOSE from the desktop window's close button. Null (the default)
// means the first visible top-level window.
void SetMainWindow(HWND hwnd);
HWND MainWindow();

// Changes the screen size (also SetScreenSize of the drawing layer, or LAB_SCREEN_SIZE=WxH in the
// environment before the first use). The screen keeps its bitmap object, cleared to black.
void SetScreenSize(int width, int height);

// The integer zoom of the desktop window (1 for the headless screen).
int Zoom();

}  // namespace platform::display
