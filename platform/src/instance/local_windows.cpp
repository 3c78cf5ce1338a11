// Finding and raising this process's top-level windows for another instance.
#include "instance/local_windows.h"

#include <string>
#include <utility>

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

BOOL CALLBACK MatchOwned(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<std::pair<HWND, HWND>*>(lp);
    if (GetWindow(h, GW_OWNER) == s->first && IsWindowVisible(h)) {
        s->second = h;
        return FALSE;
    }
    return TRUE;
}

// What a raise activates: the window, or while a modal dialog disables it, that dialog (the
// uppermost visible window it owns, along the chain of owners).
HWND ActivationTarget(HWND hwnd) {
    for (int depth = 0; depth < 16 && !IsWindowEnabled(hwnd); ++depth) {
        std::pair<HWND, HWND> search{hwnd, nullptr};
        EnumWindows(&MatchOwned, reinterpret_cast<LPARAM>(&search));
        if (!search.second) {
            break;
        }
        hwnd = search.second;
    }
    return hwnd;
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
            HWND target = ActivationTarget(hwnd);
            if (target != hwnd) {
                BringWindowToTop(target);
            }
            SetActiveWindow(target);
            RaiseDesktopWindow();
        }
        return IsWindow(hwnd);
    }
    ShowWindow(hwnd, cmd);
    return IsWindow(hwnd);
}

}  // namespace platform::instance
