// The test harness: session, queue, time, screen read-back, snapshots, sounds.
#include "platform/harness.h"

#include <algorithm>
#include <vector>

#include "display/headless.h"
#include "display/screen.h"
#include "mm/scheduler.h"
#include "mm/timers.h"
#include "mm/wave_sink.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/msgbox_script.h"
#include "platform/png.h"
#include "user/user_state.h"

namespace platform::harness {

namespace {

// Runs a test against a headless screen and a clock that moves only on request. A Session sets up
// the clock, display, input and recorded sounds, and its destructor takes the windows and timers
// down again. In between, a test pumps messages with PumpUntilIdle or moves time with AdvanceTime,
// which pumps after each step, and then reads back pixels, snapshots, the cursor or sounds. The
// message filter is shared by every pump and lasts until it is replaced or the session ends.
constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

MessageFilter g_filter = nullptr;

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM out) {
    // The LPARAM carries the address of the caller's vector. Windows are only gathered here, so
    // that none is destroyed while the enumeration is still running.
    reinterpret_cast<std::vector<HWND>*>(out)->push_back(hwnd);
    return TRUE;
}

void DrainQueue() {
    MSG msg;
    // Messages other than WM_PAINT are dropped undelivered. Taking WM_PAINT off the queue does not
    // validate the window, so it would come back again and again; the count ends the loop even if
    // a window never validates itself.
    for (int i = 0; i < 100000 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_PAINT) {
            // Painting leftovers of destroyed windows: let the window validate itself.
            DispatchMessage(&msg);
        }
    }
}

}  // namespace

// The initializer runs before the body switches clocks, so it records which clock was in use
// before this session.
Session::Session(const SessionOptions& options) : hadTestClock_(IsTestClock()) {
    UseTestClock(options.clockStartMs);
    display::UseHeadless();
    input::Reset();
    display::SetScreenSize(options.width, options.height);
    gdi::Bitmap& screen = display::ScreenBitmap();
    std::fill(screen.pixels.begin(), screen.pixels.end(), gdi::kBlackPixel);
    mm::ClearRecordedSounds();
    msgbox::Reset();
    if (auto* headless = display::CurrentHeadless()) {
        headless->ResetPresented();
    }
}

Session::~Session() {
    mm::KillAllTimerEvents();
    std::vector<HWND> windows;
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows) {
        // Destroying a window also destroys the windows it owns, so a later handle in the list may
        // already be dead.
        if (IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
    }
    DrainQueue();
    input::Reset();
    g_filter = nullptr;
    display::SetMainWindow(nullptr);
    // A session started under a test clock leaves the test clock in use; the time it showed before
    // is not put back.
    if (!hadTestClock_) {
        UseRealClock();
    }
}

PumpResult PumpUntilIdle(int maxMessages) {
    PumpResult result;
    MSG msg;
    mm::RunDue();
    while (result.dispatched < maxMessages) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Due sounds or timers may post messages, so the queue counts as idle only if it is
            // still empty after they have run.
            mm::RunDue();
            if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                return result;
            }
        }
        // WM_QUIT is noted but does not end the pump, and it does not count towards maxMessages.
        if (msg.message == WM_QUIT) {
            result.quit = true;
            continue;
        }
        // A filter that returns true swallows the message, which still counts as dispatched.
        if (!g_filter || !g_filter(msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        ++result.dispatched;
    }
    // Reached only when the limit stops the loop. With a limit of 5 and exactly 5 messages,
    // nothing is left and boundHit stays false. PM_NOREMOVE leaves a waiting message for the next
    // pump.
    result.boundHit = PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) != FALSE;
    return result;
}

void SetMessageFilter(MessageFilter filter) {
    g_filter = filter;
}

void AdvanceTime(std::uint32_t ms) {
    PumpUntilIdle();
    // With 100 ms to go and timers due in 30 and 45 ms, the steps are 30, 15 and 55, if nothing
    // new is scheduled meanwhile. Due times are asked for again on each round, since handlers may
    // change them.
    while (ms > 0) {
        // Nothing happens between due times, so the clock jumps to the next one (at least 1 ms
        // on: what is due now was pumped already).
        std::uint32_t step = ms;
        const std::uint32_t now = NowMs();
        auto until = [&](std::uint32_t due) {
            // The signed difference survives the clock wrapping round: from 0xFFFFFFF0 to 0x10 is
            // 32 ms. A due time already past comes out negative and gives a step of 1, so ms
            // always shrinks and the loop ends.
            const std::int32_t left = std::int32_t(due - now);
            step = std::min(step, left > 1 ? std::uint32_t(left) : 1u);
        };
        if (const auto due = mm::NextDue()) {
            until(*due);
        }
        bool anyTimer = false;
        // anyTimer is filled in by the call, and the due time is used only when it comes back
        // true.
        if (const std::uint32_t due = user::NextTimerDue(anyTimer); anyTimer) {
            until(due);
        }
        // A zero result means there is no caret time to wait for.
        if (const std::uint32_t due = user::NextCaretDue()) {
            until(due);
        }
        AdvanceTestClock(step);
        ms -= step;
        mm::RunDue();
        PumpUntilIdle();
    }
}

COLORREF GetScreenPixel(int x, int y) {
    const gdi::Bitmap& screen = display::ScreenBitmap();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) {
        // No colour made by RGB() equals this value, because RGB() leaves the top byte zero.
        return kInvalidColor;
    }
    return gdi::ToColorRef(screen.Row(y)[x]);
}

COLORREF GetWindowPixel(HWND hwnd, int x, int y) {
    if (!IsWindow(hwnd)) {
        return kInvalidColor;
    }
    // The pixel is read from the screen, so a window lying on top shows its own colour here.
    // Coordinates outside the client area are not refused.
    const POINT p = ToScreen(hwnd, POINT{x, y});
    return GetScreenPixel(p.x, p.y);
}

bool SnapshotScreen(const std::string& path) {
    const gdi::Bitmap& screen = display::ScreenBitmap();
    return WritePng(path, screen.width, screen.height, screen.pixels.data());
}

bool SnapshotWindow(HWND hwnd, const std::string& path) {
    RECT rc;
    if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &rc)) {
        return false;
    }
    const gdi::Bitmap& screen = display::ScreenBitmap();
    // Only the part on the screen is saved: a window from x = -10 to 50 gives an image 50 pixels
    // wide. A window wholly outside gives an empty range and false.
    const int left = std::max<int>(rc.left, 0);
    const int top = std::max<int>(rc.top, 0);
    const int right = std::min<int>(rc.right, screen.width);
    const int bottom = std::min<int>(rc.bottom, screen.height);
    if (left >= right || top >= bottom) {
        return false;
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(right - left) * std::size_t(bottom - top));
    for (int y = top; y < bottom; ++y) {
        const gdi::Pixel* row = screen.Row(y);
        pixels.insert(pixels.end(), row + left, row + right);
    }
    return WritePng(path, right - left, bottom - top, pixels.data());
}

HCURSOR ShownCursor() {
    auto* headless = display::CurrentHeadless();
    return headless ? headless->Cursor() : nullptr;
}

int PresentCount() {
    auto* headless = display::CurrentHeadless();
    return headless ? headless->PresentCount() : 0;
}

std::vector<PlayedSound> PlayedSounds() {
    std::vector<PlayedSound> out;
    for (auto& rec : mm::RecordedSounds()) {
        out.push_back(PlayedSound{rec.format, std::move(rec.bytes), rec.loops});
    }
    return out;
}

POINT ToScreen(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
}

}  // namespace platform::harness
