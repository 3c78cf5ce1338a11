// The SDL2 back end: one desktop window showing the screen at an integer zoom, host input turned
// into the windowing layer's input calls, system and resource cursors, and the close button.
#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "display/headless.h"
#include "display/screen.h"
#include "display/sdl_audio.h"
#include "display/sdl_backend.h"
#include "display/sdl_cursor.h"
#include "display/sdl_keys.h"
#include "kernel/resource_access.h"
#include "platform/clock.h"
#include "platform/cp1251.h"
#include "platform/display.h"
#include "platform/input.h"
#include "win/windows.h"

namespace platform::display {

namespace {

BOOL CALLBACK FirstVisible(HWND hwnd, LPARAM out) {
    if (IsWindowVisible(hwnd)) {
        *reinterpret_cast<HWND*>(out) = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND CloseTarget() {
    HWND main = MainWindow();
    if (main && IsWindow(main)) {
        return main;
    }
    HWND first = nullptr;
    EnumWindows(FirstVisible, reinterpret_cast<LPARAM>(&first));
    return first;
}

// Changes reach the desktop window at most this often while messages keep coming; a loop
// that goes idle shows them at once.
constexpr auto kPresentInterval = std::chrono::milliseconds(15);

// Keys held when the desktop window loses the focus never report their release to it; they are
// released here, so that no key stays down (Alt after switching windows with Alt+Tab).
void ReleaseHeldKeys() {
    for (UINT vk = VK_BACK; vk < 0xFF; ++vk) {
        if (GetAsyncKeyState(int(vk)) & 0x8000) {
            input::KeyEvent(vk, false);
        }
    }
}

class SdlBackend : public Backend {
  public:
    ~SdlBackend() override {
        for (auto& [key, cursor] : cursors_) {
            SDL_FreeCursor(cursor);
        }
        if (texture_) {
            SDL_DestroyTexture(texture_);
        }
        if (renderer_) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_) {
            SDL_DestroyWindow(window_);
        }
    }

    // False with a reason when no window can be made.
    bool Start(const std::string& title, std::string& error) {
        wakeEvent_ = SDL_RegisterEvents(1);
        gdi::Bitmap& screen = ScreenBitmap();
        zoom_ = 1;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            zoom_ = std::max(1, std::min(usable.w / screen.width, usable.h / screen.height));
        }
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen.width * zoom_, screen.height * zoom_, 0);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        if (!MakeTexture(screen)) {
            error = SDL_GetError();
            return false;
        }
        SDL_StartTextInput();
        AddDirty(RECT{0, 0, screen.width, screen.height});
        Flush();
        return true;
    }

    int Zoom() const { return zoom_; }
    SDL_Window* Window() const { return window_; }

    // Changes are collected and shown together: one texture update and one presentation for a
    // whole round of painting instead of one per EndPaint.
    void Present(const RECT& changed) override {
        AddDirty(changed);
        FlushIfDue();
    }

    void PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            Handle(e);
        }
        FlushIfDue();
    }

    void WaitForEvents(std::uint32_t timeoutMs) override {
        Flush();  // the loop goes idle: show everything painted so far
        SDL_Event e;
        if (!IsTestClock() &&
            SDL_WaitEventTimeout(&e, int(std::min<std::uint32_t>(timeoutMs, 0x7FFFFFFF)))) {
            Handle(e);
        }
        PumpEvents();
    }

    void Wake() override {
        SDL_Event e{};
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }

    void SetCursor(HCURSOR cursor) override {
        if (!cursor) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        SDL_Cursor* c = CursorFor(cursor);
        if (c && c != shownCursor_) {
            SDL_SetCursor(c);
            shownCursor_ = c;
        }
    }

    bool Headless() const override { return false; }

  private:
    bool MakeTexture(const gdi::Bitmap& screen) {
        if (texture_) {
            SDL_DestroyTexture(texture_);
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     screen.width, screen.height);
        texW_ = screen.width;
        texH_ = screen.height;
        return texture_ != nullptr;
    }

    void AddDirty(const RECT& r) {
        if (r.left >= r.right || r.top >= r.bottom) {
            return;
        }
        if (dirty_.left >= dirty_.right || dirty_.top >= dirty_.bottom) {
            dirty_ = r;
            return;
        }
        dirty_.left = std::min(dirty_.left, r.left);
        dirty_.top = std::min(dirty_.top, r.top);
        dirty_.right = std::max(dirty_.right, r.right);
        dirty_.bottom = std::max(dirty_.bottom, r.bottom);
    }

    void FlushIfDue() {
        if (dirty_.left < dirty_.right &&
            std::chrono::steady_clock::now() - lastFlush_ >= kPresentInterval) {
            Flush();
        }
    }

    // Copies the changed part of the screen to the texture and presents the window.
    void Flush() {
        gdi::Bitmap& screen = ScreenBitmap();
        if (screen.width != texW_ || screen.height != texH_) {
            if (!MakeTexture(screen)) {
                return;
            }
            SDL_SetWindowSize(window_, screen.width * zoom_, screen.height * zoom_);
            dirty_ = RECT{0, 0, screen.width, screen.height};
        }
        const RECT r{std::max<LONG>(dirty_.left, 0), std::max<LONG>(dirty_.top, 0),
                     std::min<LONG>(dirty_.right, screen.width),
                     std::min<LONG>(dirty_.bottom, screen.height)};
        if (r.left >= r.right || r.top >= r.bottom) {
            if (!exposed_) {
                dirty_ = RECT{0, 0, 0, 0};
                return;
            }
        } else {
            SDL_Rect area{int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top)};
            SDL_UpdateTexture(texture_, &area, screen.Row(r.top) + r.left, screen.width * 4);
        }
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        dirty_ = RECT{0, 0, 0, 0};
        exposed_ = false;
        lastFlush_ = std::chrono::steady_clock::now();
    }

    SDL_Cursor* CursorFor(HCURSOR cursor) {
        const gdi::Icon* icon = gdi::FindIcon(cursor);
        const std::uint16_t standard = kernel::StandardCursorId(cursor);
        const auto key = std::make_pair(cursor, static_cast<const void*>(icon));
        if (auto it = cursors_.find(key); it != cursors_.end()) {
            return it->second;
        }
        SDL_Cursor* c = nullptr;
        if (standard != 0 || !icon) {
            c = SDL_CreateSystemCursor(SystemCursorFor(standard));
        } else {
            c = MakeColorCursor(*icon);
        }
        if (c) {
            cursors_[key] = c;
        }
        return c;
    }

    static int Coord(int v, int zoom) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEMOTION:
                input::MouseMove(Coord(e.motion.x, zoom_), Coord(e.motion.y, zoom_));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                input::MouseButton b;
                if (e.button.button == SDL_BUTTON_LEFT) {
                    b = input::MouseButton::Left;
                } else if (e.button.button == SDL_BUTTON_RIGHT) {
                    b = input::MouseButton::Right;
                } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                    b = input::MouseButton::Middle;
                } else {
                    break;
                }
                const int x = Coord(e.button.x, zoom_), y = Coord(e.button.y, zoom_);
                input::MouseMove(x, y);
                input::MouseButtonEvent(b, e.type == SDL_MOUSEBUTTONDOWN, x, y);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const VirtualKey k =
                    ToVirtualKey(e.key.keysym.scancode, (e.key.keysym.mod & KMOD_NUM) != 0);
                if (k.vk) {
                    // A repeated key-down is the platform's auto-repeat.
                    input::KeyEvent(k.vk, e.type == SDL_KEYDOWN, 0, k.extended);
                }
                break;
            }
            case SDL_TEXTINPUT:
                for (char c : Utf8ToCp1251(e.text.text)) {
                    input::TypedChar(static_cast<unsigned char>(c));
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    if (HWND target = CloseTarget()) {
                        PostMessage(target, WM_CLOSE, 0, 0);
                    }
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    ReleaseHeldKeys();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    exposed_ = true;  // the host lost the window's picture: present it again
                    Flush();
                }
                break;
            default:
                break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texW_ = 0, texH_ = 0;
    RECT dirty_{0, 0, 0, 0};  // screen area changed since the last presentation
    bool exposed_ = false;
    std::chrono::steady_clock::time_point lastFlush_{};
    int zoom_ = 1;
    Uint32 wakeEvent_ = 0;
    std::map<std::pair<HCURSOR, const void*>, SDL_Cursor*> cursors_;
    SDL_Cursor* shownCursor_ = nullptr;
};

SdlBackend* g_sdl = nullptr;  // the SDL back end once opened (owned by the installed list)

// One line on standard error, whatever the reason SDL gives.
void NoDisplay(const std::string& program, std::string reason) {
    std::replace_if(
        reason.begin(), reason.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    std::fprintf(
        stderr, "%s: no display found%s; run it on a desktop, or under Xvfb: xvfb-run -a ./%s\n",
        program.c_str(), reason.empty() ? "" : (" (" + reason + ")").c_str(), program.c_str());
}

}  // namespace

bool Open(const char* programName) {
    const std::string program = programName ? programName : program_invocation_short_name;
    if (!SdlChosen()) {
        if (!Current().Headless()) {
            UseHeadless();
        }
        return true;
    }
    if (g_sdl && &Current() == g_sdl) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool hasX11 = x11 && *x11, hasWayland = wayland && *wayland;
    const bool explicitDriver = chosen && *chosen;
    // An explicitly chosen SDL video driver is taken as it is (a console driver needs neither).
    if (!hasX11 && !hasWayland && !explicitDriver) {
        NoDisplay(program, "");
        return false;
    }
    // Signals keep their usual meaning; the close button is the way to ask the program to end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!explicitDriver && hasX11 != hasWayland) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasX11 ? "x11" : "wayland");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NoDisplay(program, SDL_GetError());
        return false;
    }
    // Without a reachable desktop SDL falls back to drivers that show nothing; only an
    // explicitly chosen driver (SDL_VIDEODRIVER) is taken as it is.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!explicitDriver &&
        (!driver || (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoDisplay(program, std::string("cannot open ") + (hasX11 ? x11 : wayland));
        return false;
    }
    auto backend = std::make_unique<SdlBackend>();
    std::string error;
    if (!backend->Start(program, error)) {
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoDisplay(program, error);
        return false;
    }
    g_sdl = backend.get();
    Install(std::move(backend));
    InstallSdlAudio();
    return true;
}

int Zoom() {
    return g_sdl && &Current() == g_sdl ? g_sdl->Zoom() : 1;
}

SDL_Window* SdlWindow() {
    return g_sdl && &Current() == g_sdl ? g_sdl->Window() : nullptr;
}

}  // namespace platform::display
