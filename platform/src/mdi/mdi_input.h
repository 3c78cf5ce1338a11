// What the windowing layer tells the MDI layer about input.
#pragma once

#include "win/windows.h"

namespace platform::mdi {

// A mouse button went down in the window: the MDI child it lies in (the window itself or an
// ancestor) becomes the active child (WM_CHILDACTIVATE).
void NoteButtonDown(HWND clicked);

}  // namespace platform::mdi
