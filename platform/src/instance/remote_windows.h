// Top-level windows of the other running instances: the other processes of the same user that
// run this platform with cross-process lookup on. Each process with a top-level window answers
// on a socket of its own in a per-user directory; FindWindow, BringWindowToTop,
// SetForegroundWindow and ShowWindow reach a window of another process through these calls.
//
// Lookup is on with a desktop back end, and on the headless screen only when $LAB_INSTANCE_DIR
// names the directory (so tests and tools do not see each other).
#pragma once

#include "win/windows.h"

namespace platform::instance {

// Called when this process has shown its main window: from then on it answers the requests of
// other instances, and a later start of the program raises that window (nothing when lookup is
// off). Called again with a new main window, it raises that one.
void AnnounceInstance(HWND mainWindow);

// A top-level window of another instance with that class name and caption (either may be null),
// as a handle of this process that only the calls below understand; null when none matches.
HWND FindRemoteWindow(LPCSTR className, LPCSTR windowName);

bool IsRemoteWindow(HWND hwnd);

// Another running instance of this very program (the same executable on the same display): the
// holder of the single-instance lock, which this process takes when nobody holds it. An opaque
// non-null handle; null when this process is the instance or lookup is off. What an application
// reports as its previous instance.
HINSTANCE PreviousInstance();

// Asks the owning process to show its window: SW_* commands as ShowWindow, or kRaise to restore
// it when it is an icon, bring it to the top and activate it. False when hwnd is not a remote
// window, or the window or its process is gone.
inline constexpr int kRaise = -1;
bool ShowRemoteWindow(HWND hwnd, int cmd);

}  // namespace platform::instance
