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
#if __has_include("win/winmenu.h")
#include "win/winmenu.h"
#endif
#if __has_include("win/winctrl.h")
#include "win/winctrl.h"
#endif
#if __has_include("win/windlg.h")
#include "win/windlg.h"
#endif
#if __has_include("win/winhelp.h")
#include "win/winhelp.h"
#endif
#if __has_include("win/winmdi.h")
#include "win/winmdi.h"
#endif
