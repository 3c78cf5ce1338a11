// The display back ends: the screen size setting, the shared screen bitmap, the headless back
// end's waiting and waking, SDL key translation and the message when there is no display.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "display/cursor_image.h"
#include "display/headless.h"
#include "display/screen.h"
#include "display/sdl_keys.h"
#include "gdi/dc.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace {

using platform::display::ParseScreenSize;

// The tests drive the display layer without a real window: tables of inputs go through the pure
// conversions, and the headless back end is exercised directly or through the process-wide choice
// made by UseHeadless and UseSdl. That choice, the shared screen bitmap and the platform clock
// outlive a single test. A test that moves one of them to an unusual state therefore moves it on
// before it ends: the screen goes to 1024 x 768, the clock to the test clock and the back end to
// headless. Elapsed time is measured with std::chrono::steady_clock, which the test clock does not
// influence.
TEST(DisplayScreenSize, ParsesWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    // The whole string has to be a size: a sign, a leading space or a third field refuses it,
    // while the separator may be x or X.
    const Case cases[] = {
        {"1024x768", std::pair{1024, 768}},
        {"640X480", std::pair{640, 480}},
        {"800x", std::nullopt},
        {"x600", std::nullopt},
        {"800*600", std::nullopt},
        {"800x600x32", std::nullopt},
        {"-800x600", std::nullopt},
        {"10x10", std::nullopt},          // too small to be a screen
        {"100000x100000", std::nullopt},  // too large
        {" 800x600", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto size = ParseScreenSize(c.text);
        // This must be an ASSERT: once both sides agree, a filled size guarantees that c.size is
        // filled too and can be dereferenced below.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->cx, c.size->first);
            EXPECT_EQ(size->cy, c.size->second);
        }
    }
}

TEST(DisplayScreen, OneBitmapFollowsTheScreenSizeAndIsTheDrawingSurface) {
    platform::display::UseHeadless();
    // The reference is taken before the first resize, so the later checks through it prove that
    // the bitmap is resized in place and not replaced.
    platform::gdi::Bitmap& screen = platform::display::ScreenBitmap();
    platform::display::SetScreenSize(320, 200);
    EXPECT_EQ(&platform::display::ScreenBitmap(), &screen);
    EXPECT_EQ(screen.width, 320);
    EXPECT_EQ(screen.height, 200);
    // One element per pixel with no row padding: 320 x 200 gives 64000.
    EXPECT_EQ(screen.pixels.size(), 320u * 200u);
    EXPECT_EQ(platform::gdi::ScreenSurface(), &screen);
    // A new back end keeps the same bitmap, so window DCs never hold a freed surface.
    platform::display::UseHeadless();
    EXPECT_EQ(platform::gdi::ScreenSurface(), &screen);
    // A size changed through the drawing layer is followed when the back end next pumps.
    platform::gdi::SetScreenSize(400, 300);
    // The drawing layer's new size reaches the bitmap by this call, so the checks have to come
    // after it.
    platform::display::Current().PumpEvents();
    EXPECT_EQ(screen.width, 400);
    EXPECT_EQ(screen.pixels.size(), 400u * 300u);
    platform::display::SetScreenSize(1024, 768);
}

TEST(DisplayHeadless, WaitReturnsAtOnceOnTheTestClock) {
    // On the test clock a wait must not spend real time, however long the timeout is.
    platform::UseTestClock(5000);
    platform::display::HeadlessBackend backend;
    const auto start = std::chrono::steady_clock::now();
    backend.WaitForEvents(60000);
    // The bound is half the requested minute: loose enough for a slow machine, yet a wait that
    // really slept would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(backend.Headless());
}

TEST(DisplayHeadless, WakeFromAnotherThreadEndsARealClockWait) {
    // With the test clock the wait would return by itself and the wake would prove nothing.
    platform::UseRealClock();
    platform::display::HeadlessBackend backend;
    std::thread waker([&] {
        // The pause lets the main thread enter its wait first. If it is late, the wake stays
        // pending and still ends the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        backend.Wake();
    });
    const auto start = std::chrono::steady_clock::now();
    backend.WaitForEvents(120000);
    // EXPECT and not ASSERT, because a fatal failure would return before the join, and destroying
    // a joinable std::thread terminates the program.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    waker.join();
    // A wake that comes first makes the next wait return at once.
    backend.Wake();
    backend.WaitForEvents(120000);
    platform::UseTestClock(1000);
}

TEST(DisplayHeadless, RecordsPresentedAreaAndCursor) {
    platform::display::HeadlessBackend backend;
    backend.Present(RECT{10, 10, 20, 20});
    backend.Present(RECT{5, 15, 12, 40});
    // An empty rectangle counts as a present but adds nothing to the area; if it did, left and top
    // would become 0.
    backend.Present(RECT{0, 0, 0, 0});
    EXPECT_EQ(backend.PresentCount(), 3);
    // The area is the bounding box of the first two rectangles: left min(10, 5) = 5, top min(10,
    // 15) = 10, right max(20, 12) = 20, bottom max(20, 40) = 40.
    const RECT r = backend.PresentedArea();
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 40);
    HCURSOR c = reinterpret_cast<HCURSOR>(std::uintptr_t(0x1234));
    backend.SetCursor(c);
    EXPECT_EQ(backend.Cursor(), c);
}

TEST(DisplaySdlKeys, TranslatesToVirtualKeys) {
    using platform::display::ToVirtualKey;
    struct Case {
        SDL_Scancode sc;
        bool numLock;
        UINT vk;
        bool extended;
    };
    // The extended flag tells apart keys that share a virtual key: Enter and keypad Enter are both
    // VK_RETURN, and only the keypad one is extended. For Home it is the reverse: the separate key
    // is extended, keypad 7 without Num Lock is not. A key with no translation gives 0.
    const Case cases[] = {
        {SDL_SCANCODE_A, false, 'A', false},
        {SDL_SCANCODE_Z, false, 'Z', false},
        {SDL_SCANCODE_0, false, '0', false},
        {SDL_SCANCODE_9, false, '9', false},
        {SDL_SCANCODE_F1, false, VK_F1, false},
        {SDL_SCANCODE_F12, false, VK_F12, false},
        {SDL_SCANCODE_LEFT, false, VK_LEFT, true},
        {SDL_SCANCODE_PAGEDOWN, false, VK_NEXT, true},
        {SDL_SCANCODE_HOME, false, VK_HOME, true},
        {SDL_SCANCODE_DELETE, false, VK_DELETE, true},
        {SDL_SCANCODE_RETURN, false, VK_RETURN, false},
        {SDL_SCANCODE_KP_ENTER, false, VK_RETURN, true},
        {SDL_SCANCODE_ESCAPE, false, VK_ESCAPE, false},
        {SDL_SCANCODE_BACKSPACE, false, VK_BACK, false},
        {SDL_SCANCODE_LSHIFT, false, VK_SHIFT, false},
        {SDL_SCANCODE_RCTRL, false, VK_CONTROL, true},
        {SDL_SCANCODE_LALT, false, VK_MENU, false},
        {SDL_SCANCODE_KP_7, true, VK_NUMPAD7, false},
        {SDL_SCANCODE_KP_7, false, VK_HOME, false},
        {SDL_SCANCODE_KP_0, true, VK_NUMPAD0, false},
        {SDL_SCANCODE_KP_PERIOD, false, VK_DELETE, false},
        {SDL_SCANCODE_KP_PLUS, true, VK_ADD, false},
        {SDL_SCANCODE_APPLICATION, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.sc));
        const auto k = ToVirtualKey(c.sc, c.numLock);
        EXPECT_EQ(k.vk, c.vk);
        EXPECT_EQ(k.extended, c.extended);
    }
}

TEST(DisplayCursorImage, MaskAndPictureGiveTransparencyAndColour) {
    using platform::gdi::Bitmap;
    platform::gdi::Icon icon;
    icon.isIcon = false;
    icon.width = 4;
    icon.height = 1;
    icon.mask = std::make_unique<Bitmap>(4, 1, 1);
    icon.color = std::make_unique<Bitmap>(4, 1, 32);
    // mask white keeps the screen; the XOR picture then either leaves it or would invert it.
    const platform::gdi::Pixel mask[4] = {0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000};
    const platform::gdi::Pixel picture[4] = {0x000000, 0xFFFFFF, 0x123456, 0x000000};
    for (int x = 0; x < 4; ++x) {
        icon.mask->Row(0)[x] = mask[x];
        icon.color->Row(0)[x] = picture[x];
    }
    // Pixel by pixel: mask white with black is transparent; mask white with white would invert,
    // which ARGB cannot express, so it becomes opaque black; mask black shows the picture
    // opaquely, 0x123456 as 0xFF123456 and black as 0xFF000000.
    const std::vector<std::uint32_t> expected = {0x00000000u, 0xFF000000u, 0xFF123456u,
                                                 0xFF000000u};
    EXPECT_EQ(platform::display::CursorArgb(icon), expected);

    icon.color.reset();  // no picture: black where the mask clears the screen
    EXPECT_EQ(platform::display::CursorArgb(icon),
              (std::vector<std::uint32_t>{0, 0, 0xFF000000u, 0xFF000000u}));
    icon.width = 0;
    EXPECT_TRUE(platform::display::CursorArgb(icon).empty());
    icon.width = 4;
    icon.mask.reset();
    // With neither mask nor picture the result still has one entry per pixel, 4 x 1.
    EXPECT_EQ(platform::display::CursorArgb(icon).size(), 4u);
}

// Sets an environment variable for the scope and restores it.
class EnvOverride {
  public:
    explicit EnvOverride(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            // The text is copied before unsetenv, since the pointer from getenv need not stay
            // valid once the environment changes.
            saved_ = v;
        }
        unsetenv(name);
    }
    ~EnvOverride() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DisplayOpen, WithoutADisplaySaysSoInOneLineAndFails) {
    // With these removed, SDL is pointed at neither an X11 nor a Wayland display, nor at a chosen
    // driver. The destructors put them back at the end of the test.
    EnvOverride x11("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    platform::display::UseSdl();
    testing::internal::CaptureStderr();
    // The result is stored and checked later, so that the capture ends and the headless back end
    // returns whatever happened here.
    const bool opened = platform::display::Open("labdesk");
    const std::string err = testing::internal::GetCapturedStderr();
    platform::display::UseHeadless();
    EXPECT_FALSE(opened);
    EXPECT_EQ(err,
              "labdesk: no display found; run it on a desktop, or under Xvfb: xvfb-run -a "
              "./labdesk\n");
    EXPECT_TRUE(platform::display::IsHeadless());
    // The headless choice opens without any display.
    EXPECT_TRUE(platform::display::Open("labdesk"));
}

}  // namespace
