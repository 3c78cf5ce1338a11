// Finding and raising this process's top-level windows for another instance.
#include "instance/local_windows.h"

#include <string>

#include "display/sdl_backend.h"
#include "instance/remote_windows.h"
#include "platform/cp1251.h"

namespace platform::instance {
namespace {

struct Search {
    LPCSTR className;
    LPCSTR windowName;
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    if (s->className) {
        char name[256] = {};
        GetClassName(h, name, int(sizeof name));
        if (!Cp1251EqualNoCase(name, s->className)) {
            return TRUE;
        }
    }
    if (s->windowName) {
        int n = GetWindowTextLength(h);
        std::string text(std::size_t(n) + 1, '\0');
        GetWindowText(h, text.data(), n + 1);
        text.resize(std::size_t(n));
        if (text != s->windowName) {
            return TRUE;
        }
    }
    s->found = h;
    return FALSE;
}

bool IsTopLevel(HWND hwnd) {
    return IsWindow(hwnd) && !(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD);
}

// The desktop window that shows the screen, restored and in front of the host's other windows.
void RaiseDesktopWindow() {
    if (SDL_Window* desktop = display::SdlWindow()) {
        if (SDL_GetWindowFlags(desktop) & SDL_WINDOW_MINIMIZED) {
            SDL_RestoreWindow(desktop);
        }
        SDL_RaiseWindow(desktop);
    }
}

}  // namespace

HWND FindLocalTopLevel(LPCSTR className, LPCSTR windowName) {
    Search s{className, windowName};
    EnumWindows(&Match, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool ShowLocalTopLevel(HWND hwnd, int cmd) {
    if (!IsTopLevel(hwnd)) {
        return false;
    }
    if (cmd == kRaise) {
        if (IsIconic(hwnd)) {
            ShowWindow(hwnd, SW_RESTORE);
        } else if (!IsWindowVisible(hwnd)) {
            ShowWindow(hwnd, SW_SHOW);
        }
        if (IsWindow(hwnd)) {
            BringWindowToTop(hwnd);
            SetActiveWindow(hwnd);
            RaiseDesktopWindow();
        }
        return IsWindow(hwnd);
    }
    ShowWindow(hwnd, cmd);
    return IsWindow(hwnd);
}

}  // namespace platform::instance
