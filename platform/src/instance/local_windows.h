// What an instance does for another one with its own windows (on its GUI thread).
#pragma once

#include "win/windows.h"

namespace platform::instance {

// A visible or hidden top-level window of this process with that class name (any case) and
// caption (exact); either may be null. Only this process's windows are searched.
HWND FindLocalTopLevel(LPCSTR className, LPCSTR windowName);

// Shows a top-level window of this process as another instance asked (a ShowWindow command,
// or kRaise); false when it is not one.
bool ShowLocalTopLevel(HWND hwnd, int cmd);

}  // namespace platform::instance
