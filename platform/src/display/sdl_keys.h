// SDL keys to Windows virtual keys.
#pragma once

#include <SDL.h>

#include "win/windows.h"

namespace platform::display {

struct VirtualKey {
    UINT vk = 0;  // 0: not a key of the platform
    bool extended = false;
};

// By the key's position (scan code), so that letters keep their Latin virtual keys on any
// keyboard layout; numpad keys follow the num-lock state as on Windows.
VirtualKey ToVirtualKey(SDL_Scancode scancode, bool numLock);

}  // namespace platform::display
