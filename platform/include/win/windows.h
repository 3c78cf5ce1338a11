// The Windows 3.1 programming interface of the platform.
#pragma once

#include "win/windef.h"
#include "win/wingdi.h"
#if __has_include("win/winbase.h")
#include "win/winbase.h"
#endif
#if __has_include("win/winresource.h")
#include "win/winresource.h"
#endif
#if __has_include("win/winuser.h")
#include "win/winuser.h"
#endif
