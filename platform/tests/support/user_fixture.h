// A small fixture for the windowing tests: a clean headless screen, a logging window class, the
// test clock and pumping until the queue is idle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "display/backend.h"
#include "display/headless.h"
#include "display/screen.h"
#include "gdi/dc.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "win/windows.h"

namespace usertest {

// Windows of the test classes send their messages through one window procedure, which appends each
// to a shared log, offers it to an optional hook and otherwise passes it to DefWindowProc. The
// fixture resets clock, input, hook, leftover windows and log before each test; a test then
// creates windows, injects input, pumps the queue and queries the log. Log and hook are
// function-level statics that outlive a test, which is why set-up has to clear them.
struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};

inline std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}

// Answers a message instead of DefWindowProc when it returns a value.
using Hook = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;
inline Hook& TheHook() {
    static Hook hook;
    return hook;
}

// Logs before calling the hook, so a message the hook answers is still recorded, and messages sent
// while handling it come after it in the log.
inline LRESULT CALLBACK LogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Log().push_back(Logged{hwnd, msg, wp, lp});
    if (TheHook()) {
        // A returned value ends the handling even when it is 0; only nullopt goes on to
        // DefWindowProc.
        if (auto r = TheHook()(hwnd, msg, wp, lp)) {
            return *r;
        }
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

inline constexpr const char* kPlain = "UserTestPlain";
inline constexpr const char* kDbl = "UserTestDbl";

// The cast to SHORT keeps the sign: a low word of 0xFFFB gives -5, not 65531.
inline int X(LPARAM lp) {
    return SHORT(LOWORD(DWORD(lp)));
}
inline int Y(LPARAM lp) {
    return SHORT(HIWORD(DWORD(lp)));
}

inline platform::gdi::Pixel ScreenPixel(int x, int y) {
    return platform::display::ScreenBitmap().Row(y)[x];
}
inline constexpr platform::gdi::Pixel Px(COLORREF c) {
    return platform::gdi::ToPixel(c);
}

class UserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::UseTestClock(100000);
        platform::display::Current();
        platform::input::Reset();
        // Cleared before the old windows are destroyed, so their destruction messages run no hook
        // from an earlier test.
        TheHook() = nullptr;
        std::vector<HWND> tops;
        // Collects the handles first, so that no window is destroyed while the enumeration is
        // running.
        EnumWindows(
            [](HWND h, LPARAM lp) -> BOOL {
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&tops));
        // Destroying an owner also destroys the windows it owns, so a later handle may already be
        // gone; the result is ignored.
        for (HWND h : tops) {
            DestroyWindow(h);
        }
        ReleaseCapture();
        RegisterOnce(kPlain, 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        RegisterOnce(kDbl, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        // Drains what the clean-up left in the queue before the log is cleared, so a test sees
        // none of it.
        Pump();
        Log().clear();
    }
    void TearDown() override {
        TheHook() = nullptr;
        platform::input::Reset();
        platform::UseRealClock();
    }

    static void RegisterOnce(const char* name, UINT style, HBRUSH brush) {
        WNDCLASS wc{};
        // The classes stay registered between tests, so only the first set-up gets past this
        // check.
        if (GetClassInfo(nullptr, name, &wc)) {
            return;
        }
        wc.style = style;
        wc.lpfnWndProc = LogProc;
        wc.cbWndExtra = 8;
        wc.hbrBackground = brush;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Dispatches until nothing is queued; returns how many messages were dispatched.
    static int Pump() {
        MSG m;
        int n = 0;
        // The bound ends the loop when handling messages keeps producing new ones; a result of
        // 100000 means the queue may not be idle.
        while (n < 100000 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
            ++n;
        }
        return n;
    }

    static HWND Top(int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE,
                    const char* cls = kPlain, DWORD ex = 0) {
        return CreateWindowEx(ex, cls, "top", style, x, y, w, h, nullptr, nullptr, nullptr,
                              nullptr);
    }
    static HWND Child(HWND parent, int x, int y, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE,
                      int id = 0, const char* cls = kPlain) {
        // For a child window the menu parameter carries the control id.
        return CreateWindow(cls, "child", style, x, y, w, h, parent,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr,
                            nullptr);
    }

    static std::vector<Logged> Of(HWND hwnd) {
        std::vector<Logged> out;
        for (const Logged& l : Log()) {
            if (l.hwnd == hwnd) {
                out.push_back(l);
            }
        }
        return out;
    }
    // The messages among `interesting` in the order logged, for one window or all.
    static std::vector<UINT> Sequence(const std::vector<UINT>& interesting, HWND hwnd = nullptr) {
        std::vector<UINT> out;
        for (const Logged& l : Log()) {
            if ((!hwnd || l.hwnd == hwnd) &&
                std::find(interesting.begin(), interesting.end(), l.msg) != interesting.end()) {
                out.push_back(l.msg);
            }
        }
        return out;
    }
    static int Count(HWND hwnd, UINT msg) {
        int n = 0;
        for (const Logged& l : Log()) {
            n += l.hwnd == hwnd && l.msg == msg;
        }
        return n;
    }
    // Each match overwrites the one before, so the latest remains; nullopt when there is none.
    static std::optional<Logged> Last(HWND hwnd, UINT msg) {
        std::optional<Logged> out;
        for (const Logged& l : Log()) {
            if (l.hwnd == hwnd && l.msg == msg) {
                out = l;
            }
        }
        return out;
    }

    static void Click(int x, int y,
                      platform::input::MouseButton b = platform::input::MouseButton::Left) {
        platform::input::MouseButtonEvent(b, true, x, y);
        platform::input::MouseButtonEvent(b, false, x, y);
    }
};

}  // namespace usertest
