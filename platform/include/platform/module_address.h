// The module (program, shared library or *.SIM) whose code or data holds an address.
#pragma once

#include "win/windows.h"

namespace platform {

// Null when no loaded module holds the address.
HINSTANCE ModuleOfAddress(const void* address);

}  // namespace platform
