// The test harness: input reaching windows, pumping, time, pixels, snapshots and clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "platform/clock.h"
#include "platform/harness.h"
#include "platform/png.h"

namespace {

namespace h = platform::harness;

// Drives real windows through the harness and checks what reaches them. Window procedures are
// plain functions, so they report through globals: RecordProc fills the Seen behind g_seen, and
// ClockProc appends to the log behind g_clockLog. A test sends input, posts messages or sets
// timers, then pumps or advances the clock, and only then compares the record. Other tests read
// back pixels, snapshots and the cursor, or look at what is left once a session has ended.
struct Seen {
    std::vector<UINT> messages;
    std::vector<POINT> points;
    std::string chars;
    int timers = 0;
    bool repost = false;
};

// Null outside a running fixture test; RecordProc then records nothing but still paints.
Seen* g_seen = nullptr;

bool IsMouse(UINT msg) {
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST;
}

LRESULT CALLBACK RecordProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_seen) {
        // Moves are left out, so any that go with a click don't disturb the expected lists.
        if (IsMouse(msg) && msg != WM_MOUSEMOVE) {
            g_seen->messages.push_back(msg);
            // The casts to SHORT keep the sign: a low word of 0xFFFF is -1, a point left of the
            // client area. Each message adds one point, so both lists share their indexes.
            g_seen->points.push_back(POINT{SHORT(LOWORD(lp)), SHORT(HIWORD(lp))});
        } else if (msg == WM_CHAR) {
            g_seen->chars.push_back(char(wp));
        } else if (msg == WM_TIMER) {
            ++g_seen->timers;
        } else if (msg == WM_USER + 7) {
            // While the flag is set, each of these messages posts the next, so the queue never
            // runs empty.
            if (g_seen->repost) {
                PostMessage(hwnd, WM_USER + 7, 0, 0);
            }
            return 0;
        }
    }
    // Fills the client area with the one colour the pixel and snapshot tests look for. BeginPaint
    // also marks the window as painted; without it WM_PAINT would keep coming and the pump
    // wouldn't come to rest.
    if (msg == WM_PAINT) {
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
    return DefWindowProc(hwnd, msg, wp, lp);
}

class Harness : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set before the window exists, as creating it already sends messages to RecordProc.
        g_seen = &seen;
        WNDCLASS wc{};
        // Without this style the second press of a double click arrives as a plain WM_LBUTTONDOWN.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = RecordProc;
        wc.lpszClassName = "HarnessRecord";
        RegisterClass(&wc);
        // A popup without a frame: its client area starts at its window position.
        hwnd = CreateWindow("HarnessRecord", "", WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, nullptr,
                            nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        // Gets the first paint out of the way, so each test starts with a painted window.
        h::PumpUntilIdle();
    }
    // Members are destroyed in reverse order, seen before session. Clearing the pointer first
    // keeps RecordProc from writing to a dead Seen if the window gets messages while the session
    // ends.
    void TearDown() override { g_seen = nullptr; }

    h::Session session{h::SessionOptions{640, 480, 1000}};
    Seen seen;
    HWND hwnd = nullptr;
};

TEST_F(Harness, ClickReachesTheWindowAtClientCoordinates) {
    h::Click(hwnd, POINT{20, 30});
    h::PumpUntilIdle();
    ASSERT_EQ(seen.messages, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(seen.points[0].x, 20);
    EXPECT_EQ(seen.points[0].y, 30);

    seen.messages.clear();
    seen.points.clear();
    // The window stands at (100, 50), so (150, 60) on the screen is (50, 10) in its client area.
    h::Click(POINT{150, 60}, h::Button::Right);  // screen coordinates
    h::PumpUntilIdle();
    ASSERT_EQ(seen.messages, (std::vector<UINT>{WM_RBUTTONDOWN, WM_RBUTTONUP}));
    EXPECT_EQ(seen.points[0].x, 50);
    EXPECT_EQ(seen.points[0].y, 10);
}

TEST_F(Harness, DoubleClickGivesTheWindowsOrder) {
    h::DoubleClick(hwnd, POINT{5, 5});
    h::PumpUntilIdle();
    EXPECT_EQ(seen.messages,
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(Harness, TypedTextArrivesAsCp1251Characters) {
    // Keyboard messages go to the window with the focus, so typing needs this first.
    SetFocus(hwnd);
    h::TypeText("Ab\xC0\xFF");  // A, b, Cyrillic capital A, small ya
    h::PumpUntilIdle();
    EXPECT_EQ(seen.chars, "Ab\xC0\xFF");
}

int g_filtered = 0;

// Takes the typed 'x' for itself, as an accelerator would.
bool TakeX(MSG& msg) {
    // Returning true keeps the message from the window: of "axbx" it sees only "ab", and both x's
    // are counted here.
    if (msg.message == WM_CHAR && msg.wParam == 'x') {
        ++g_filtered;
        return true;
    }
    return false;
}

TEST_F(Harness, TheMessageFilterSeesEachMessageFirst) {
    SetFocus(hwnd);
    g_filtered = 0;
    h::SetMessageFilter(TakeX);
    h::TypeText("axbx");
    h::AdvanceTime(10);  // its pumps too
    EXPECT_EQ(seen.chars, "ab");
    EXPECT_EQ(g_filtered, 2);
    h::SetMessageFilter(nullptr);
    h::TypeText("x");
    h::PumpUntilIdle();
    EXPECT_EQ(seen.chars, "abx");
}

TEST_F(Harness, AdvanceTimeDeliversEveryTimerPeriod) {
    SetTimer(hwnd, 1, 100, nullptr);
    h::AdvanceTime(550);
    // Timers fall due at 100, 200, 300, 400 and 500; the last 50 ms complete no period. Windows
    // merges timer messages that are not fetched in time, so getting all five means messages are
    // pumped along the way.
    EXPECT_EQ(seen.timers, 5);
    KillTimer(hwnd, 1);
}

// What a window saw of the clock: each timer and posted tick with the milliseconds since the
// advance began.
struct ClockEvent {
    std::uint32_t at;
    UINT message;
    WPARAM id;
    bool operator==(const ClockEvent&) const = default;
};
// ClockProc uses this without a check, so it must point at a log before a timer or tick message is
// dispatched.
std::vector<ClockEvent>* g_clockLog = nullptr;
std::uint32_t g_clockStart = 0;

LRESULT CALLBACK ClockProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER || msg == WM_USER + 1 || msg == WM_USER + 2) {
        g_clockLog->push_back(ClockEvent{platform::NowMs() - g_clockStart, msg, wp});
        // The size is taken after the push, so 2 means the WM_TIMER at 30 ms, right after the tick
        // at 20. The new timer is then due at 37.
        if (msg == WM_TIMER && wp == 1 && g_clockLog->size() == 2) {
            SetTimer(hwnd, 2, 7, nullptr);  // a timer set by a timer message
        } else if (msg == WM_TIMER && wp == 2) {
            // Ends the timer after one message; otherwise it would come again at 44.
            KillTimer(hwnd, 2);
        }
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

// The user value carries the window handle. The fourth parameter, which the timer callbacks
// ignore, is used here for the number of the message to post.
void CALLBACK PostClockTick(UINT, UINT, DWORD_PTR user, DWORD_PTR message, DWORD_PTR) {
    PostMessage(reinterpret_cast<HWND>(user), UINT(message), 0, 0);
}

// timeSetEvent passes on a single user value and the window handle takes it, so each message needs
// a callback of its own.
void CALLBACK PostTickOne(UINT id, UINT msg, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    PostClockTick(id, msg, user, WM_USER + 1, 0);
}
void CALLBACK PostTickTwo(UINT id, UINT msg, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    PostClockTick(id, msg, user, WM_USER + 2, 0);
}

TEST(HarnessClock, TimersAndPostedTicksArriveAtTheirTimesInOrderHoweverTheClockIsAdvanced) {
    // A 30 ms window timer, a 20 ms periodic multimedia timer and a 45 ms one-shot, both
    // posting; the first WM_TIMER sets a 7 ms timer that kills itself. At 60 ms the posted tick
    // comes before the WM_TIMER, as the multimedia timer runs first.
    const UINT tick = WM_USER + 1, once = WM_USER + 2;
    const std::vector<ClockEvent> expected = {
        {20, tick, 0}, {30, WM_TIMER, 1}, {37, WM_TIMER, 2}, {40, tick, 0},     {45, once, 0},
        {60, tick, 0}, {60, WM_TIMER, 1}, {80, tick, 0},     {90, WM_TIMER, 1}, {100, tick, 0},
    };
    // The steps of 13 and 55 don't divide 100, and events fall inside them as well as on their
    // ends.
    const struct {
        const char* name;
        std::uint32_t piece;
    } advances[] = {{"at once", 100}, {"by 1 ms", 1}, {"by 13 ms", 13}, {"by 55 ms", 55}};
    for (const auto& a : advances) {
        SCOPED_TRACE(a.name);
        h::Session session{h::SessionOptions{640, 480, 5000}};
        WNDCLASS wc{};
        wc.lpfnWndProc = ClockProc;
        wc.lpszClassName = "HarnessClock";
        RegisterClass(&wc);
        HWND hwnd = CreateWindow("HarnessClock", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        std::vector<ClockEvent> log;
        g_clockLog = &log;
        g_clockStart = platform::NowMs();
        SetTimer(hwnd, 1, 30, nullptr);
        const UINT periodic =
            timeSetEvent(20, 1, PostTickOne, reinterpret_cast<DWORD_PTR>(hwnd), TIME_PERIODIC);
        const UINT oneShot =
            timeSetEvent(45, 1, PostTickTwo, reinterpret_cast<DWORD_PTR>(hwnd), TIME_ONESHOT);
        for (std::uint32_t done = 0; done < 100; done += a.piece) {
            // Shortens the last step so that each way ends at exactly 100 ms: seven steps of 13
            // make 91, and the eighth is 9.
            h::AdvanceTime(std::min<std::uint32_t>(a.piece, 100 - done));
        }
        EXPECT_EQ(platform::NowMs() - g_clockStart, 100u);
        timeKillEvent(periodic);
        timeKillEvent(oneShot);
        g_clockLog = nullptr;
        // Stops on a different count, so the loop below can't index past the end of expected.
        ASSERT_EQ(log.size(), expected.size());
        for (std::size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i], expected[i]) << "event " << i << ": at " << log[i].at << " message "
                                           << log[i].message << " id " << log[i].id;
        }
    }
}

TEST_F(Harness, PumpStopsAtItsBoundForAWindowThatNeverRests) {
    seen.repost = true;
    PostMessage(hwnd, WM_USER + 7, 0, 0);
    const h::PumpResult r = h::PumpUntilIdle(500);
    // Each message handled posts one more, so the pump reaches exactly its bound, with one message
    // still waiting.
    EXPECT_EQ(r.dispatched, 500);
    EXPECT_TRUE(r.boundHit);
    seen.repost = false;
    // With reposting off, the message still waiting is handled and the queue runs empty.
    EXPECT_FALSE(h::PumpUntilIdle().boundHit);
}

TEST_F(Harness, PumpReportsQuit) {
    PostQuitMessage(3);
    EXPECT_TRUE(h::PumpUntilIdle().quit);
}

TEST_F(Harness, PixelsReadBackFromScreenAndWindow) {
    EXPECT_EQ(h::GetWindowPixel(hwnd, 0, 0), RGB(10, 200, 30));
    // The window covers x 100 to 299 and y 50 to 149, so this is its last pixel.
    EXPECT_EQ(h::GetScreenPixel(299, 149), RGB(10, 200, 30));
    EXPECT_NE(h::GetScreenPixel(300, 150), RGB(10, 200, 30));  // just outside the window
    // Off the screen the result is the invalid colour, and x = 640 is already off a screen 640
    // wide.
    EXPECT_EQ(h::GetScreenPixel(-1, 0), COLORREF(0xFFFFFFFF));
    EXPECT_EQ(h::GetScreenPixel(640, 0), COLORREF(0xFFFFFFFF));
    EXPECT_EQ(h::GetWindowPixel(nullptr, 0, 0), COLORREF(0xFFFFFFFF));
}

TEST_F(Harness, SnapshotsWriteReadablePngs) {
    const lab_testing::TempDir temp("harness_snap");
    const std::filesystem::path& dir = temp.Path();
    const std::string screenPath = (dir / "screen.png").string();
    const std::string windowPath = (dir / "window.png").string();
    ASSERT_TRUE(h::SnapshotScreen(screenPath));
    ASSERT_TRUE(h::SnapshotWindow(hwnd, windowPath));

    auto screen = platform::ReadPng(screenPath);
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->width, 640);
    EXPECT_EQ(screen->height, 480);
    // Rows follow one another, so this is the screen pixel (110, 60), inside the window. The value
    // is RGB(10, 200, 30) with red in the high byte, whereas a COLORREF has red in the low one.
    EXPECT_EQ(screen->pixels[std::size_t(60) * 640 + 110], 0x0AC81Eu);
    auto window = platform::ReadPng(windowPath);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->width, 200);
    EXPECT_EQ(window->height, 100);
    EXPECT_EQ(window->pixels[0], 0x0AC81Eu);

    EXPECT_FALSE(h::SnapshotWindow(nullptr, windowPath));
    // The folder doesn't exist, so the file can't be written and the call must report it.
    EXPECT_FALSE(h::SnapshotScreen((dir / "missing" / "x.png").string()));
}

TEST_F(Harness, ShownCursorFollowsTheClassCursorUnderTheMouse) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
    wc.lpszClassName = "HarnessCross";
    RegisterClass(&wc);
    HWND cross = CreateWindow("HarnessCross", "", WS_POPUP | WS_VISIBLE, 400, 300, 50, 50, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(cross, nullptr);
    // Starts away from the window, so the cursor found at the end comes from moving onto it.
    h::MouseMove(POINT{600, 10});
    h::PumpUntilIdle();
    h::MouseMove(cross, POINT{10, 10});
    h::PumpUntilIdle();
    // LoadCursor gives the same shared handle for a system cursor each time, so the handles can be
    // compared.
    EXPECT_EQ(h::ShownCursor(), LoadCursor(nullptr, IDC_CROSS));
}

TEST(HarnessSession, EndsWithNoWindowsLeftAndTheClockRestored) {
    // Starts from the real clock, so that the last check shows the session putting it back.
    platform::UseRealClock();
    // Declared outside the block so that the handle can still be tested after the session's
    // destructor has run.
    HWND left = nullptr;
    {
        h::Session session;
        EXPECT_TRUE(platform::IsTestClock());
        EXPECT_EQ(platform::NowMs(), 1000u);
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "HarnessLeftOver";
        RegisterClass(&wc);
        left = CreateWindow("HarnessLeftOver", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50,
                            nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(IsWindow(left));
    }
    EXPECT_FALSE(IsWindow(left));
    EXPECT_FALSE(platform::IsTestClock());
}

}  // namespace
