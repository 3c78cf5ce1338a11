// The back end in use, the shared screen bitmap and the headless back end.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "display/headless.h"
#include "display/screen.h"
#include "gdi/dc.h"
#include "mm/wave_sink.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace platform::display {

namespace {

std::mutex& InstallMutex() {
    static std::mutex m;
    return m;
}

// Replaced back ends stay alive until exit: another thread may still be waking one.
std::vector<std::unique_ptr<Backend>>& Retired() {
    static std::vector<std::unique_ptr<Backend>> v;
    return v;
}

std::atomic<Backend*> g_current{nullptr};
std::atomic<HWND> g_mainWindow{nullptr};
std::atomic<bool> g_sdlChosen{false};

}  // namespace

std::optional<SIZE> ParseScreenSize(std::string_view text) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    auto number = [](std::string_view s) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
            return std::nullopt;
        }
        return v;
    };
    auto w = number(text.substr(0, x));
    auto h = number(text.substr(x + 1));
    if (!w || !h || *w < 64 || *h < 64 || !gdi::ValidBitmapSize(*w, *h) || *w > 16384 ||
        *h > 16384) {
        return std::nullopt;
    }
    return SIZE{*w, *h};
}

namespace {

gdi::Bitmap MakeScreen() {
    if (const char* env = std::getenv("LAB_SCREEN_SIZE")) {
        if (auto size = ParseScreenSize(env)) {
            gdi::SetScreenSize(size->cx, size->cy);
        }
    }
    const SIZE size = gdi::ScreenSize();
    return gdi::Bitmap(size.cx, size.cy, 32);
}

}  // namespace

gdi::Bitmap& ScreenBitmap() {
    static gdi::Bitmap screenBitmap = MakeScreen();
    gdi::Bitmap* screen = &screenBitmap;
    const SIZE size = gdi::ScreenSize();
    if (screen->width != size.cx || screen->height != size.cy) {
        screen->width = size.cx;
        screen->height = size.cy;
        screen->pixels.assign(std::size_t(size.cx) * std::size_t(size.cy), gdi::kBlackPixel);
    }
    if (gdi::ScreenSurface() != screen) {
        gdi::SetScreenSurface(screen);
    }
    return *screen;
}

Backend& Current() {
    Backend* b = g_current.load(std::memory_order_acquire);
    if (!b) {
        std::lock_guard lock(InstallMutex());
        b = g_current.load(std::memory_order_relaxed);
        if (!b) {
            ScreenBitmap();
            Retired().push_back(std::make_unique<HeadlessBackend>());
            b = Retired().back().get();
            g_current.store(b, std::memory_order_release);
        }
    }
    return *b;
}

void Install(std::unique_ptr<Backend> backend) {
    if (!backend) {
        return;
    }
    ScreenBitmap();
    std::lock_guard lock(InstallMutex());
    Retired().push_back(std::move(backend));
    g_current.store(Retired().back().get(), std::memory_order_release);
}

void UseHeadless() {
    g_sdlChosen = false;
    Install(std::make_unique<HeadlessBackend>());
    mm::SetWaveSinkFactory(nullptr);  // wave output goes to the silent recording device
}

void UseSdl() {
    g_sdlChosen = true;
}
bool SdlChosen() {
    return g_sdlChosen;
}

bool IsHeadless() {
    return Current().Headless();
}

void SetMainWindow(HWND hwnd) {
    g_mainWindow.store(hwnd);
}
HWND MainWindow() {
    return g_mainWindow.load();
}

void SetScreenSize(int width, int height) {
    gdi::SetScreenSize(width, height);
    ScreenBitmap();
}

HeadlessBackend* CurrentHeadless() {
    return dynamic_cast<HeadlessBackend*>(&Current());
}

void HeadlessBackend::Present(const RECT& changed) {
    std::lock_guard lock(mutex_);
    ++presents_;
    if (changed.left >= changed.right || changed.top >= changed.bottom) {
        return;
    }
    if (presented_.left >= presented_.right || presented_.top >= presented_.bottom) {
        presented_ = changed;
    } else {
        presented_.left = std::min(presented_.left, changed.left);
        presented_.top = std::min(presented_.top, changed.top);
        presented_.right = std::max(presented_.right, changed.right);
        presented_.bottom = std::max(presented_.bottom, changed.bottom);
    }
}

void HeadlessBackend::PumpEvents() {
    ScreenBitmap();
}

void HeadlessBackend::WaitForEvents(std::uint32_t timeoutMs) {
    ScreenBitmap();
    std::unique_lock lock(mutex_);
    if (!woken_ && !IsTestClock() && timeoutMs > 0) {
        cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return woken_; });
    }
    woken_ = false;
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    cv_.notify_all();
}

void HeadlessBackend::SetCursor(HCURSOR cursor) {
    std::lock_guard lock(mutex_);
    cursor_ = cursor;
}

HCURSOR HeadlessBackend::Cursor() const {
    std::lock_guard lock(mutex_);
    return cursor_;
}

int HeadlessBackend::PresentCount() const {
    std::lock_guard lock(mutex_);
    return presents_;
}

RECT HeadlessBackend::PresentedArea() const {
    std::lock_guard lock(mutex_);
    return presented_;
}

void HeadlessBackend::ResetPresented() {
    std::lock_guard lock(mutex_);
    presents_ = 0;
    presented_ = RECT{0, 0, 0, 0};
}

}  // namespace platform::display
