// Registration of the predefined control classes (done once when the library loads).
#pragma once

#include "win/windows.h"

namespace platform::controls {

// Registers a global class without background brush. Its cursor is given by the first window
// of the class (UseClassCursor), since cursors cannot be made while the library loads.
void RegisterControlClass(const char* name, WNDPROC proc, UINT style, int windowExtra = 0);

// Gives the window's class the standard cursor when it has none yet.
void UseClassCursor(HWND hwnd, LPCSTR standardCursor);

void RegisterButtonClasses();
void RegisterStaticClasses();
void RegisterListBoxClass();
void RegisterEditClass();
void RegisterScrollBarClass();

}  // namespace platform::controls
