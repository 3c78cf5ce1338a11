// The SDL2 back end on SDL's dummy video driver: the zoom that fits the display, host mouse and
// keyboard events becoming Windows messages, the close button, the picture reaching the
// desktop window's surface (only what changed), the end after a lost display, and the standard
// cursors.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "display/backend.h"
#include "display/sdl_backend.h"
#include "display/sdl_cursor.h"
#include "platform/display.h"
#include "platform/harness.h"

namespace {

namespace h = platform::harness;
namespace d = platform::display;

// Sets (or, with null, unsets) an environment variable for the scope.
class EnvSet {
  public:
    EnvSet(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) {
            saved_ = v;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvSet() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvSet(const EnvSet&) = delete;
    EnvSet& operator=(const EnvSet&) = delete;

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
};
std::vector<Logged>* g_log = nullptr;

// Asks the back end to react as to a lost display.
constexpr UINT kLoseDisplay = WM_USER + 1;

bool Interesting(UINT msg) {
    return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || msg == WM_KEYDOWN || msg == WM_KEYUP ||
           msg == WM_CHAR || msg == WM_CLOSE;
}

LRESULT CALLBACK LogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_log && Interesting(msg)) {
        g_log->push_back(Logged{hwnd, msg, wp, lp});
    }
    switch (msg) {
        case WM_CLOSE:
            return 0;  // stays open: the test looks at who was asked
        case kLoseDisplay:
            d::LoseSdlDisplay();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT rc;
            GetClientRect(hwnd, &rc);
            HBRUSH b = CreateSolidBrush(RGB(10, 200, 30));
            FillRect(dc, &rc, b);
            DeleteObject(b);
            EndPaint(hwnd, &ps);
            return 0;
        }
        default:
            return DefWindowProc(hwnd, msg, wp, lp);
    }
}

// A screen pixel as 0xRRGGBB.
Uint32 ScreenRgb(int x, int y) {
    const COLORREF c = h::GetScreenPixel(x, y);
    return Uint32(GetRValue(c)) << 16 | Uint32(GetGValue(c)) << 8 | GetBValue(c);
}

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Button(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(bool down, SDL_Scancode sc) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = sc;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class DisplaySdl : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log = &log;
        WNDCLASS wc{};
        wc.lpfnWndProc = LogProc;
        wc.lpszClassName = "DisplaySdlLog";
        RegisterClass(&wc);
        d::UseSdl();
        ASSERT_TRUE(d::Open("sdltest"));
        ASSERT_FALSE(d::IsHeadless());
        window = d::SdlWindow();
        ASSERT_NE(window, nullptr);
        // A popup without a frame: its client area starts at its window position.
        hwnd = CreateWindow("DisplaySdlLog", "", WS_POPUP | WS_VISIBLE, 10, 20, 100, 50, nullptr,
                            nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        h::PumpUntilIdle();
        log.clear();
    }
    void TearDown() override {
        g_log = nullptr;
        d::SetRealPointerSource({});
        d::UseHeadless();
    }

    // The dummy driver has one 1024 x 768 display and needs no desktop.
    EnvSet video{"SDL_VIDEODRIVER", "dummy"};
    EnvSet audio{"SDL_AUDIODRIVER", "dummy"};
    EnvSet x11{"DISPLAY", nullptr};
    EnvSet wayland{"WAYLAND_DISPLAY", nullptr};
    h::Session session{h::SessionOptions{320, 200, 1000}};
    std::vector<Logged> log;
    SDL_Window* window = nullptr;
    HWND hwnd = nullptr;
};

TEST_F(DisplaySdl, WindowShowsTheScreenAtTheLargestZoomThatFits) {
    EXPECT_EQ(d::Zoom(), 3);  // 320 x 200 three times is 960 x 600 within 1024 x 768
    int w = 0, hgt = 0;
    SDL_GetWindowSize(window, &w, &hgt);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(hgt, 600);

    // Once the loop goes idle the painted window is on the desktop window, zoomed.
    d::Current().WaitForEvents(0);
    EXPECT_EQ(SDL_GetRenderer(window), nullptr) << "the picture needs no renderer";
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    auto shown = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
        return Uint32(r) << 16 | Uint32(g) << 8 | b;
    };
    EXPECT_EQ(shown(30, 60), 0x0AC81Eu);    // screen (10, 20): the window's corner
    EXPECT_EQ(shown(32, 62), 0x0AC81Eu);    // ... three times as large
    EXPECT_EQ(shown(329, 209), 0x0AC81Eu);  // screen (109, 69): its last pixel
    // Around it the desktop shows what the screen holds.
    EXPECT_NE(ScreenRgb(110, 20), 0x0AC81Eu);
    EXPECT_EQ(shown(330, 60), ScreenRgb(110, 20));
    EXPECT_EQ(shown(29, 60), ScreenRgb(9, 20));
    EXPECT_EQ(shown(959, 599), ScreenRgb(319, 199));
}

TEST_F(DisplaySdl, AWindowMadeLargerShowsThePictureWithBlackAround) {
    d::Current().WaitForEvents(0);
    SDL_SetWindowSize(window, 1000, 640);  // as a window manager may
    h::PumpUntilIdle();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    ASSERT_EQ(surface->w, 1000);
    auto shown = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
    };
    EXPECT_EQ(shown(30, 60), 0x0AC81Eu);  // the zoomed window as before
    EXPECT_EQ(shown(959, 599), ScreenRgb(319, 199));
    EXPECT_EQ(shown(980, 10), 0u);
    EXPECT_EQ(shown(10, 620), 0u);
}

TEST_F(DisplaySdl, OnlyPixelsThatChangedAreShownAgain) {
    d::Current().WaitForEvents(0);
    const d::SdlPresenter* presenter = d::SdlPresenterInUse();
    ASSERT_NE(presenter, nullptr);
    const auto before = presenter->Shown();

    // A repaint that leaves every pixel as it was shows nothing.
    InvalidateRect(hwnd, nullptr, TRUE);
    UpdateWindow(hwnd);
    d::Current().WaitForEvents(0);
    EXPECT_EQ(presenter->Shown().pixels, before.pixels);

    // Two single pixels far apart, painted separately, are two updates of one zoomed pixel
    // each, not one spanning both.
    HWND other = CreateWindow("DisplaySdlLog", "", WS_POPUP | WS_VISIBLE, 200, 150, 20, 20, nullptr,
                              nullptr, nullptr, nullptr);
    h::PumpUntilIdle();
    d::Current().WaitForEvents(0);
    const auto painted = presenter->Shown();
    EXPECT_EQ(painted.pixels - before.pixels, 20 * 20 * 9) << "the new window's pixels";
    for (auto [window, x, y] : {std::tuple{hwnd, 3, 4}, std::tuple{other, 5, 5}}) {
        HDC dc = GetDC(window);
        SetPixel(dc, x, y, RGB(255, 0, 0));
        ReleaseDC(window, dc);
    }
    d::Current().WaitForEvents(0);
    EXPECT_EQ(presenter->Shown().pixels - painted.pixels, 2 * 9);
    EXPECT_EQ(presenter->Shown().rects - painted.rects, 2);
}

TEST_F(DisplaySdl, LostDisplayEndsTheProgramWithHeldButtonsReleased) {
    Push(Button(true, SDL_BUTTON_LEFT, 60, 90));  // screen (20, 30): client (10, 10)
    h::PumpUntilIdle();
    ASSERT_NE(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    log.clear();

    d::LoseSdlDisplay();
    EXPECT_TRUE(d::IsHeadless()) << "the headless screen took over";
    EXPECT_EQ(d::SdlWindow(), nullptr);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    MSG m{};
    std::vector<UINT> got;
    int quitStatus = -1;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            quitStatus = int(m.wParam);
            continue;
        }
        DispatchMessage(&m);
    }
    for (const Logged& l : log) {
        if (l.msg != WM_MOUSEMOVE) {
            got.push_back(l.msg);
        }
    }
    EXPECT_EQ(got, std::vector<UINT>{WM_LBUTTONUP});
    EXPECT_EQ(quitStatus, d::kDisplayLostStatus);
}

TEST_F(DisplaySdl, LostDisplayEndsAnOpenMessageBox) {
    // The display goes away while a message box waits for an answer.
    PostMessage(hwnd, kLoseDisplay, 0, 0);
    const int answer = MessageBox(hwnd, "text", "caption", MB_OKCANCEL | MB_DEFBUTTON2);
    EXPECT_TRUE(d::IsHeadless());
    EXPECT_EQ(answer, IDCANCEL);
    MSG m{};
    bool quit = false;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            quit = true;
            continue;
        }
        DispatchMessage(&m);
    }
    EXPECT_TRUE(quit) << "the quit reaches the loop around the box";
}

TEST_F(DisplaySdl, MouseArrivesAtScreenPixelsOfTheZoomedWindow) {
    // Desktop pixels 45..47 are screen pixel 15, the client's x 5; 81..83 are y 27, client 7.
    Push(Motion(46, 82));
    Push(Button(true, SDL_BUTTON_LEFT, 47, 83));
    Push(Button(false, SDL_BUTTON_LEFT, 45, 81));
    Push(Button(true, SDL_BUTTON_RIGHT, 75, 96));  // screen (25, 32): client (15, 12)
    Push(Button(false, SDL_BUTTON_RIGHT, 75, 96));
    Push(Button(true, SDL_BUTTON_X1, 75, 96));  // no Windows button: dropped
    h::PumpUntilIdle();

    std::vector<UINT> buttons;
    for (const Logged& l : log) {
        if (l.msg != WM_MOUSEMOVE) {
            buttons.push_back(l.msg);
        }
    }
    EXPECT_EQ(buttons,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().msg, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(log.front().lp, MAKELPARAM(5, 7));
    for (const Logged& l : log) {
        if (l.msg == WM_LBUTTONDOWN || l.msg == WM_LBUTTONUP) {
            EXPECT_EQ(l.lp, MAKELPARAM(5, 7));
        } else if (l.msg == WM_RBUTTONDOWN) {
            EXPECT_EQ(l.lp, MAKELPARAM(15, 12));
        }
    }
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 32);
}

TEST_F(DisplaySdl, AReleaseSdlLostOutsideTheWindowStillReachesTheCapture) {
    d::RealPointer real{1, 60, 90};
    d::SetRealPointerSource([&] { return std::optional(real); });
    Push(Button(true, SDL_BUTTON_LEFT, 60, 90));  // screen (20, 30): client (10, 10)
    h::PumpUntilIdle();
    SetCapture(hwnd);  // as a drag handle does
    // The drag leaves the 960 pixels wide desktop window and the button goes up out there, but
    // SDL reports no release; the pointer comes back over the window.
    Push(Motion(1100, 90));
    h::PumpUntilIdle();
    log.clear();
    real = d::RealPointer{0, 1100, 90};
    Push(Motion(150, 90));
    h::PumpUntilIdle();
    std::vector<Logged> got;
    for (const Logged& l : log) {
        if (l.msg != WM_MOUSEMOVE || l.lp != MAKELPARAM(309, 10)) {
            got.push_back(l);  // not the moves to the screen's edge where the button went up
        }
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].msg, UINT(WM_LBUTTONUP)) << "before the hover, so that it drags nothing";
    EXPECT_EQ(got[0].hwnd, hwnd);
    EXPECT_EQ(got[0].lp, MAKELPARAM(309, 10)) << "the screen's right edge";
    EXPECT_EQ(got[0].wp & MK_LBUTTON, 0u);
    EXPECT_EQ(got[1].msg, UINT(WM_MOUSEMOVE));
    EXPECT_EQ(got[1].lp, MAKELPARAM(40, 10));
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    ReleaseCapture();

    // SDL still takes the button for held and swallows the next press over the window; the
    // release of that press comes from SDL again.
    log.clear();
    real = d::RealPointer{1, 150, 90};
    Push(Motion(150, 90));
    h::PumpUntilIdle();
    EXPECT_NE(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
    real = d::RealPointer{0, 150, 90};
    Push(Button(false, SDL_BUTTON_LEFT, 150, 90));
    Push(Button(false, SDL_BUTTON_LEFT, 150, 90));  // once only
    h::PumpUntilIdle();
    std::vector<UINT> buttons;
    for (const Logged& l : log) {
        if (l.msg != WM_MOUSEMOVE) {
            buttons.push_back(l.msg);
            EXPECT_EQ(l.lp, MAKELPARAM(40, 10));
        }
    }
    EXPECT_EQ(buttons, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
}

TEST_F(DisplaySdl, ADoubleClickAfterALostReleaseIsADoubleClick) {
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = LogProc;
    wc.lpszClassName = "DisplaySdlDblClk";
    RegisterClass(&wc);
    HWND list = CreateWindow("DisplaySdlDblClk", "", WS_POPUP | WS_VISIBLE, 150, 100, 100, 50,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    d::RealPointer real{1, 60, 90};
    d::SetRealPointerSource([&] { return std::optional(real); });
    Push(Button(true, SDL_BUTTON_LEFT, 60, 90));
    h::PumpUntilIdle();
    real = d::RealPointer{0, 1100, 90};  // released outside; SDL reports nothing
    Push(Motion(1100, 90));
    h::PumpUntilIdle();
    log.clear();

    // A double click on the other window at screen (160, 110): SDL swallows its first press.
    const int x = 480, y = 330;
    real = d::RealPointer{1, x, y};
    Push(Motion(x, y));
    h::PumpUntilIdle();
    real = d::RealPointer{0, x, y};
    Push(Button(false, SDL_BUTTON_LEFT, x, y));
    h::PumpUntilIdle();
    real = d::RealPointer{1, x, y};
    Push(Button(true, SDL_BUTTON_LEFT, x, y));
    h::PumpUntilIdle();
    real = d::RealPointer{0, x, y};
    Push(Button(false, SDL_BUTTON_LEFT, x, y));
    h::PumpUntilIdle();
    std::vector<UINT> got;
    for (const Logged& l : log) {
        if (l.msg != WM_MOUSEMOVE && l.hwnd == list) {
            got.push_back(l.msg);
        }
    }
    EXPECT_EQ(got,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(DisplaySdl, KeysBecomeVirtualKeysAndTextBecomesCp1251Characters) {
    SetFocus(hwnd);
    h::PumpUntilIdle();
    log.clear();
    // The key under Latin A with a Cyrillic layout types "я" (U+044F, 0xFF in code page 1251).
    Push(Key(true, SDL_SCANCODE_A));
    Push(Text("\xD1\x8F"));
    Push(Key(false, SDL_SCANCODE_A));
    Push(Key(true, SDL_SCANCODE_LEFT));
    Push(Key(false, SDL_SCANCODE_LEFT));
    Push(Text("\xD0\x96"));                     // "Ж" from an input method, without a key: 0xC6
    Push(Key(true, SDL_SCANCODE_APPLICATION));  // no Windows key: dropped
    h::PumpUntilIdle();

    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Logged& l : log) {
        got.emplace_back(l.msg, l.wp);
        EXPECT_EQ(l.hwnd, hwnd);
    }
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'},     {WM_CHAR, 0xFF},     {WM_KEYUP, 'A'},
        {WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}, {WM_CHAR, 0xC6},
    };
    EXPECT_EQ(got, expected);
    for (const Logged& l : log) {
        if (l.wp == VK_LEFT) {
            EXPECT_NE(l.lp & (LPARAM(1) << 24), 0) << "arrow keys are extended keys";
        }
    }
}

TEST_F(DisplaySdl, KeysHeldWhenTheDesktopWindowLosesTheFocusAreReleased) {
    SetFocus(hwnd);
    Push(Key(true, SDL_SCANCODE_LSHIFT));
    Push(Key(true, SDL_SCANCODE_B));
    h::PumpUntilIdle();
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    log.clear();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    h::PumpUntilIdle();
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Logged& l : log) {
        got.emplace_back(l.msg, l.wp);
    }
    EXPECT_EQ(got, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYUP, VK_SHIFT}, {WM_KEYUP, 'B'}}));
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    EXPECT_EQ(GetKeyState('B') & 0x8000, 0);
}

TEST_F(DisplaySdl, CloseButtonAsksTheMainWindowToClose) {
    // Without a main window the first visible top-level window is asked.
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    h::PumpUntilIdle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].msg, UINT(WM_CLOSE));
    EXPECT_EQ(log[0].hwnd, hwnd);

    HWND main = CreateWindow("DisplaySdlLog", "", WS_POPUP | WS_VISIBLE, 200, 100, 50, 50, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_NE(main, nullptr);
    d::SetMainWindow(main);
    log.clear();
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    h::PumpUntilIdle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].msg, UINT(WM_CLOSE));
    EXPECT_EQ(log[0].hwnd, main);

    // A main window that is gone is no target any more.
    DestroyWindow(main);
    log.clear();
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    h::PumpUntilIdle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].hwnd, hwnd);
}

TEST(DisplaySdlCursor, StandardCursorsAreTheDesktopsSystemCursors) {
    struct Case {
        LPCSTR id;
        SDL_SystemCursor cursor;
    };
    const Case cases[] = {
        {IDC_ARROW, SDL_SYSTEM_CURSOR_ARROW},       {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
        {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},         {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR},
        {IDC_SIZE, SDL_SYSTEM_CURSOR_SIZEALL},      {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
        {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW}, {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},
        {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},     {IDC_UPARROW, SDL_SYSTEM_CURSOR_ARROW},
    };
    for (const Case& c : cases) {
        const auto id = std::uint16_t(reinterpret_cast<std::uintptr_t>(c.id));
        SCOPED_TRACE(id);
        EXPECT_EQ(platform::display::SystemCursorFor(id), c.cursor);
    }
}

}  // namespace
