// The SDL2 back end: one desktop window showing the screen at an integer zoom, host input turned
// into the windowing layer's input calls, system and resource cursors, and the close button.
#include <SDL.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/button_watch.h"
#include "display/dirty_rects.h"
#include "display/headless.h"
#include "display/screen.h"
#include "display/sdl_audio.h"
#include "display/sdl_backend.h"
#include "display/sdl_cursor.h"
#include "display/sdl_keys.h"
#include "display/sdl_present.h"
#include "display/x11_connection.h"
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

RealPointerSource g_realPointer;  // set by tests; empty: the window system's

// How often the real buttons are looked at while SDL reports nothing, as long as one is held.
constexpr auto kButtonCheckInterval = std::chrono::milliseconds(30);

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

// Buttons and keys held when the display goes away are released where the mouse is, so that a
// drag or a tracking loop ends as on a release.
void ReleaseHeldInput() {
    POINT at{0, 0};
    GetCursorPos(&at);
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    const input::MouseButton buttons[3] = {input::MouseButton::Left, input::MouseButton::Right,
                                           input::MouseButton::Middle};
    const int vks[3] = {swapped ? VK_RBUTTON : VK_LBUTTON, swapped ? VK_LBUTTON : VK_RBUTTON,
                        VK_MBUTTON};
    for (int i = 0; i < 3; ++i) {
        if (GetAsyncKeyState(vks[i]) & 0x8000) {
            input::MouseButtonEvent(buttons[i], false, at.x, at.y);
        }
    }
    ReleaseHeldKeys();
}

class SdlBackend : public Backend {
  public:
    explicit SdlBackend(std::string program) : program_(std::move(program)) {}

    ~SdlBackend() override {
        if (wakeFd_ >= 0) {
            close(wakeFd_);
        }
        presenter_.reset();
        // Once the connection is lost SDL's clean-up would wait for the server without end.
        if (lost_ || x11::ConnectionLost()) {
            return;
        }
        for (auto& [key, cursor] : cursors_) {
            SDL_FreeCursor(cursor);
        }
        if (window_) {
            SDL_DestroyWindow(window_);
        }
    }

    // False with a reason when no window can be made.
    bool Start(const std::string& title, std::string& error) {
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
        presenter_ = std::make_unique<SdlPresenter>(window_, zoom_);
        screenW_ = screen.width;
        screenH_ = screen.height;
        if (!presenter_->Show(screen, dirty_, true)) {
            error = SDL_GetError();
            return false;
        }
        // On X the loop waits on the connection itself and is woken through a descriptor of its
        // own; elsewhere SDL waits and is woken by an event.
        connection_ = x11::WatchConnection(window_);
        if (connection_ >= 0) {
            wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        }
        if (wakeFd_ < 0) {
            wakeEvent_ = SDL_RegisterEvents(1);
        }
        SDL_StartTextInput();
        return true;
    }

    int Zoom() const { return zoom_; }
    SDL_Window* Window() const { return window_; }
    const SdlPresenter* Presenter() const { return presenter_.get(); }

    // Changes are collected and shown together: one copy and one presentation for a whole
    // round of painting instead of one per EndPaint.
    void Present(const RECT& changed) override {
        if (lost_) {
            return;
        }
        dirty_.Add(changed);
        FlushIfDue();
    }

    void PumpEvents() override {
        if (lost_) {
            return;
        }
        PumpSdl();
        FlushIfDue();
    }

    void WaitForEvents(std::uint32_t timeoutMs) override {
        if (lost_) {
            return;
        }
        Flush();  // the loop goes idle: show everything painted so far
        if (wakeFd_ < 0) {
            SDL_Event e;
            if (!IsTestClock() &&
                SDL_WaitEventTimeout(&e, int(std::min<std::uint32_t>(timeoutMs, 0x7FFFFFFF)))) {
                Handle(e);
            }
            PumpEvents();
            return;
        }
        if (PumpSdl() || lost_ || IsTestClock()) {
            return;  // something arrived already
        }
        pollfd fds[2] = {{connection_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        std::uint32_t wait = std::min<std::uint32_t>(timeoutMs, 0x7FFFFFFF);
        if (watch_.Watching()) {
            // A release SDL lost outside the window comes with no event at all.
            wait = std::min<std::uint32_t>(wait, std::uint32_t(kButtonCheckInterval.count()));
        }
        const int ready = poll(fds, 2, int(wait));
        if (ready == 0) {
            CheckButtons();
        } else if (ready > 0) {
            if (fds[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] ssize_t n = read(wakeFd_, &count, sizeof count);
            }
            if (fds[0].revents) {
                PumpSdl();
                if (fds[0].revents & (POLLHUP | POLLERR)) {
                    Lost();  // the server hung up, whatever Xlib made of it
                }
            }
        }
        if (!lost_) {
            FlushIfDue();
        }
    }

    void Wake() override {
        if (wakeFd_ >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] ssize_t n = write(wakeFd_, &one, sizeof one);
            return;
        }
        SDL_Event e{};
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }

    void SetCursor(HCURSOR cursor) override {
        if (lost_) {
            return;
        }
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
        CheckConnection();
    }

    bool Headless() const override { return false; }

    // The display went away: the program ends as on a normal close, but with a non-zero
    // status. The headless screen takes over, so loops that wait for input end, and nothing
    // reaches SDL's video any more.
    void Lost() {
        if (lost_) {
            return;
        }
        lost_ = true;
        std::fprintf(stderr, "%s: the connection to the display was lost; ending\n",
                     program_.c_str());
        ReleaseHeldInput();
        Install(std::make_unique<HeadlessBackend>());
        PostQuitMessage(kDisplayLostStatus);
    }

  private:
    void CheckConnection() {
        if (!lost_ && x11::ConnectionLost()) {
            Lost();
        }
    }

    // Handles what SDL has; true when anything arrived.
    bool PumpSdl() {
        bool any = false;
        buttonsChecked_ = false;
        SDL_Event e;
        while (!lost_ && SDL_PollEvent(&e)) {
            Handle(e);
            any = true;
        }
        CheckConnection();
        if (!lost_ &&
            (any || std::chrono::steady_clock::now() - lastButtonCheck_ >= kButtonCheckInterval)) {
            CheckButtons();
        }
        return any;
    }

    std::optional<RealPointer> ReadRealPointer() const {
        if (g_realPointer) {
            return g_realPointer();
        }
        if (connection_ < 0) {
            return std::nullopt;
        }
        int gx = 0, gy = 0, wx = 0, wy = 0;
        const Uint32 held = SDL_GetGlobalMouseState(&gx, &gy);
        SDL_GetWindowPosition(window_, &wx, &wy);
        RealPointer p;
        p.buttons = ((held & SDL_BUTTON_LMASK) ? 1u : 0u) | ((held & SDL_BUTTON_RMASK) ? 2u : 0u) |
                    ((held & SDL_BUTTON_MMASK) ? 4u : 0u);
        p.x = gx - wx;
        p.y = gy - wy;
        return p;
    }

    // Sends the releases SDL lost (and the presses it swallowed after one) from the pointer's
    // real state, while a button is held.
    void CheckButtons() {
        if (!watch_.Watching() || lost_) {
            return;
        }
        const std::optional<RealPointer> p = ReadRealPointer();
        buttonsChecked_ = true;
        lastButtonCheck_ = std::chrono::steady_clock::now();
        if (!p) {
            return;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const bool over = p->x >= 0 && p->y >= 0 && p->x < w && p->y < h;
        const std::vector<ButtonWatch::Change> changes = watch_.Reconcile(p->buttons, over);
        if (changes.empty()) {
            return;
        }
        const int x = Coord(p->x, zoom_), y = Coord(p->y, zoom_);
        input::MouseMove(x, y);
        for (const ButtonWatch::Change& c : changes) {
            input::MouseButtonEvent(input::MouseButton(c.button), c.down, x, y);
        }
    }

    void FlushIfDue() {
        if (!dirty_.Empty() && std::chrono::steady_clock::now() - lastFlush_ >= kPresentInterval) {
            Flush();
        }
    }

    // Copies the changed parts of the screen to the window and shows them.
    void Flush() {
        gdi::Bitmap& screen = ScreenBitmap();
        bool all = false;
        if (screen.width != screenW_ || screen.height != screenH_) {
            screenW_ = screen.width;
            screenH_ = screen.height;
            SDL_SetWindowSize(window_, screen.width * zoom_, screen.height * zoom_);
            all = true;
        }
        if (!all && dirty_.Empty()) {
            return;
        }
        presenter_->Show(screen, dirty_, all);
        dirty_.Clear();
        lastFlush_ = std::chrono::steady_clock::now();
        CheckConnection();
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
                if (!buttonsChecked_) {
                    CheckButtons();  // a hover after a lost release is no drag
                }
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
                if (!watch_.Reported(int(b), e.type == SDL_MOUSEBUTTONDOWN)) {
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
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    presenter_->ShowAgain(ScreenBitmap());
                }
                break;
            case SDL_QUIT:
                // With quitting on the last window's close turned off, SDL asks to quit only
                // when its connection to the window system is gone (Wayland).
                Lost();
                break;
            default:
                break;
        }
    }

    std::string program_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlPresenter> presenter_;
    DirtyRects dirty_;  // screen area changed since the last presentation
    int screenW_ = 0, screenH_ = 0;
    std::chrono::steady_clock::time_point lastFlush_{};
    int zoom_ = 1;
    int connection_ = -1;  // the X connection's descriptor
    int wakeFd_ = -1;      // Wake's descriptor while the loop polls the X connection itself
    Uint32 wakeEvent_ = 0;
    bool lost_ = false;
    std::map<std::pair<HCURSOR, const void*>, SDL_Cursor*> cursors_;
    SDL_Cursor* shownCursor_ = nullptr;
    ButtonWatch watch_;
    bool buttonsChecked_ = false;  // the real buttons were looked at in this round of events
    std::chrono::steady_clock::time_point lastButtonCheck_{};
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
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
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
    // On X the window's own surface goes straight to the server; SDL would otherwise draw it
    // through a GL context.
    if (driver && std::strcmp(driver, "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    auto backend = std::make_unique<SdlBackend>(program);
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

const SdlPresenter* SdlPresenterInUse() {
    return g_sdl && &Current() == g_sdl ? g_sdl->Presenter() : nullptr;
}

void SetRealPointerSource(RealPointerSource source) {
    g_realPointer = std::move(source);
}

void LoseSdlDisplay() {
    if (g_sdl && &Current() == g_sdl) {
        g_sdl->Lost();
    }
}

}  // namespace platform::display
