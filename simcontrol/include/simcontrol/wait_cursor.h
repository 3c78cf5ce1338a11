// TWaitCursor: the wait cursor for the lifetime of the object; the cursor shown before comes
// back afterwards. Objects nest: the outermost one restores the original cursor last.
#pragma once

#include "win/windows.h"

class TWindow;

class TWaitCursor {
  public:
    // window: the window the wait is for (may be null); the cursor is the system's, so it
    // shows over every window.
    explicit TWaitCursor(TWindow* window);
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

    // How many wait cursors are alive now.
    static int Depth();

  private:
    HCURSOR previous;
};
