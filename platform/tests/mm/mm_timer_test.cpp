// Multimedia timers: the periodic callback on its own thread driven by the test clock, refusals,
// one-shot events, killing, catching up and the period counts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "mm/scheduler.h"
#include "mmsystem/mmsystem.h"
#include "platform/clock.h"
#include "platform/harness.h"

namespace {

namespace h = platform::harness;

// What the timer callback records, shared between the timer's thread and the test. The mutex
// guards the three vectors, which grow together, one entry per call. The options below are read
// without the lock, so set them before timeSetEvent. The object must outlive its timer, which
// holds a plain pointer to it.
struct Calls {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<UINT> ids;
    std::vector<DWORD> times;
    std::vector<std::thread::id> threads;
    HWND post = nullptr;  // posts WM_USER + 1 here when set
    bool killSelf = false;
    bool fail = false;  // throws after recording
};

// The callback used throughout; the user value carries the address of the test's Calls.
void CALLBACK Record(UINT id, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    auto* c = reinterpret_cast<Calls*>(user);
    {
        std::lock_guard lock(c->mutex);
        c->ids.push_back(id);
        c->times.push_back(timeGetTime());
        c->threads.push_back(std::this_thread::get_id());
    }
    // The lock is already released here, so neither posting, killing the timer nor throwing
    // happens while a test waits for the mutex.
    if (c->post) {
        PostMessage(c->post, WM_USER + 1, id, 0);
    }
    if (c->killSelf) {
        timeKillEvent(id);
    }
    // Comes before the throw, so a waiting test is woken even by a call that fails.
    c->cv.notify_all();
    if (c->fail) {
        throw std::runtime_error("no room for the sample");
    }
}

// Takes the lock because the timer thread may be adding an entry at the same moment.
std::size_t CallCount(Calls& c) {
    std::lock_guard lock(c.mutex);
    return c.ids.size();
}

// A window that counts WM_USER + 1 and notes the thread it runs on.
struct Counter {
    int posts = 0;
    std::thread::id thread;
};

LRESULT CALLBACK CounterProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_USER + 1) {
        // The pointer is null until CounterWindow stores it. Messages sent during creation go to
        // DefWindowProc and never touch it.
        auto* c = reinterpret_cast<Counter*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
        ++c->posts;
        c->thread = std::this_thread::get_id();
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

HWND CounterWindow(Counter& counter) {
    WNDCLASS wc{};
    wc.lpfnWndProc = CounterProc;
    wc.lpszClassName = "MmTimerCounter";
    RegisterClass(&wc);  // may already exist from an earlier test
    HWND hwnd = CreateWindow("MmTimerCounter", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    // The window keeps only the address, so the counter must live as long as messages can still
    // reach it.
    SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&counter));
    return hwnd;
}

TEST(MmTimer, PeriodicTimerPostsOncePerPeriodFromItsOwnThread) {
    h::Session session;
    Counter counter;
    HWND hwnd = CounterWindow(counter);
    ASSERT_NE(hwnd, nullptr);
    Calls calls;
    calls.post = hwnd;
    const DWORD start = timeGetTime();
    const UINT id = timeSetEvent(50, 1, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);

    h::AdvanceTime(500);
    // 500 / 50 = 10 calls. The assertion stops the test here if the count is wrong, before the
    // loop indexes the vectors.
    ASSERT_EQ(CallCount(calls), 10u);
    for (std::size_t i = 0; i < calls.ids.size(); ++i) {
        EXPECT_EQ(calls.ids[i], id);
        // Each call sees the clock at its own due time, start + 50 up to start + 500, although the
        // clock was advanced in a single request.
        EXPECT_EQ(calls.times[i], start + 50 * (i + 1));
        EXPECT_NE(calls.threads[i], std::this_thread::get_id());
    }
    EXPECT_EQ(counter.posts, 10);
    // The callback ran on another thread, but the posted message was handled on the one that
    // created the window.
    EXPECT_EQ(counter.thread, std::this_thread::get_id());
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    // Enough for four more periods, had the timer survived.
    h::AdvanceTime(200);
    EXPECT_EQ(CallCount(calls), 10u);
}

TEST(MmTimer, RefusedEventsReturnZero) {
    h::Session session;
    Calls calls;
    const auto user = reinterpret_cast<DWORD_PTR>(&calls);
    struct Case {
        const char* name;
        UINT delay;
        LPTIMECALLBACK callback;
    };
    const Case cases[] = {
        {"zero_delay", 0, Record},
        {"delay_above_caps", 65536, Record},
        {"no_callback", 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timeSetEvent(c.delay, 1, c.callback, user, TIME_PERIODIC), 0u);
    }
    std::vector<UINT> ids;
    // Sixteen events may exist at once. Killing one must make room for exactly one more.
    for (int i = 0; i < 16; ++i) {
        ids.push_back(timeSetEvent(100, 1, Record, user, TIME_PERIODIC));
        ASSERT_NE(ids.back(), 0u);
    }
    EXPECT_EQ(timeSetEvent(100, 1, Record, user, TIME_PERIODIC), 0u);  // the 17th
    ASSERT_EQ(timeKillEvent(ids.back()), TIMERR_NOERROR);
    const UINT again = timeSetEvent(100, 1, Record, user, TIME_PERIODIC);
    EXPECT_NE(again, 0u);
    // Stops before the last id, which has already been killed and is therefore not compared with
    // the new one.
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
        EXPECT_NE(ids[i], again);
        timeKillEvent(ids[i]);
    }
    timeKillEvent(again);
    EXPECT_EQ(timeKillEvent(again), MMSYSERR_INVALPARAM);
    EXPECT_EQ(timeKillEvent(0), MMSYSERR_INVALPARAM);
    // The clock was not advanced in this test, so none of the timers came due.
    EXPECT_EQ(CallCount(calls), 0u);
}

TEST(MmTimer, OneShotRunsOnceAndEnds) {
    h::Session session;
    Calls calls;
    const UINT id = timeSetEvent(30, 0, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_ONESHOT);
    ASSERT_NE(id, 0u);
    h::AdvanceTime(29);
    EXPECT_EQ(CallCount(calls), 0u);
    // Brings the total to 129 ms, in which a periodic timer would have fired at 30, 60, 90 and
    // 120.
    h::AdvanceTime(100);
    EXPECT_EQ(CallCount(calls), 1u);
    EXPECT_EQ(timeKillEvent(id), MMSYSERR_INVALPARAM);  // already gone
}

// The kill comes from the timer's own thread while the callback is still running, so timeKillEvent
// must not wait there for that callback to finish. Of the ten periods only the first is called.
TEST(MmTimer, CallbackMayKillItsOwnEvent) {
    h::Session session;
    Calls calls;
    calls.killSelf = true;
    const UINT id = timeSetEvent(10, 0, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    h::AdvanceTime(100);
    EXPECT_EQ(CallCount(calls), 1u);
}

TEST(MmTimer, AFailingCallbackIsReportedAndTheTimerGoesOn) {
    h::Session session;
    Calls calls;
    calls.fail = true;
    // Capturing begins before the timer exists and ends before the checks, so it holds the
    // messages of all three failures.
    testing::internal::CaptureStderr();
    const UINT id = timeSetEvent(10, 0, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    h::AdvanceTime(30);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CallCount(calls), 3u);
    EXPECT_NE(err.find("A timer callback failed: no room for the sample"), std::string::npos)
        << err;
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
}

TEST(MmTimer, LateTimerCallsOnceAndKeepsItsPhase) {
    h::Session session;
    Calls calls;
    const DWORD start = timeGetTime();
    const UINT id = timeSetEvent(30, 0, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    // The thread gets to run only after three periods have passed.
    platform::AdvanceTestClock(100);
    // AdvanceTestClock and RunDue are called separately so that the clock has already passed 30,
    // 60 and 90 when the timer first runs. Those three periods give one call.
    platform::mm::RunDue();
    EXPECT_EQ(CallCount(calls), 1u);
    h::AdvanceTime(19);  // up to start + 119: the next period is start + 120
    EXPECT_EQ(CallCount(calls), 1u);
    h::AdvanceTime(1);
    ASSERT_EQ(CallCount(calls), 2u);
    // The next call falls on a multiple of 30 from the start. Counting from the late call at 100
    // would have given start + 130.
    EXPECT_EQ(calls.times[1], start + 120);
    timeKillEvent(id);
}

TEST(MmTimer, RunsOnTheRealClockWithoutDriving) {
    platform::UseRealClock();
    Calls calls;
    const UINT id = timeSetEvent(5, 1, Record, reinterpret_cast<DWORD_PTR>(&calls), TIME_PERIODIC);
    ASSERT_NE(id, 0u);
    {
        std::unique_lock lock(calls.mutex);
        // Waits for a condition and not a fixed time, so a slow machine only takes longer. The
        // predicate reads the vector with the lock held.
        EXPECT_TRUE(calls.cv.wait_for(lock, std::chrono::seconds(10),
                                      [&] { return calls.ids.size() >= 3; }));
    }
    EXPECT_EQ(timeKillEvent(id), TIMERR_NOERROR);
    // Once killed, the callback is not running and does not run again.
    const std::size_t n = CallCount(calls);
    // Six periods of 5 ms, time enough for a surviving timer to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(CallCount(calls), n);
}

TEST(MmTimer, PeriodsAreCountedWithinTheCaps) {
    TIMECAPS caps{};
    ASSERT_EQ(timeGetDevCaps(&caps, sizeof caps), TIMERR_NOERROR);
    EXPECT_EQ(caps.wPeriodMin, 1u);
    EXPECT_EQ(caps.wPeriodMax, 65535u);
    // A size too small for the structure is refused.
    EXPECT_EQ(timeGetDevCaps(&caps, 1), TIMERR_STRUCT);

    EXPECT_EQ(timeBeginPeriod(0), TIMERR_NOCANDO);
    EXPECT_EQ(timeBeginPeriod(65536), TIMERR_NOCANDO);
    EXPECT_EQ(timeEndPeriod(7), TIMERR_NOCANDO);  // never begun
    // Begins of the same period are counted: two begins allow two ends, and the third is refused
    // like the one that was never begun.
    EXPECT_EQ(timeBeginPeriod(7), TIMERR_NOERROR);
    EXPECT_EQ(timeBeginPeriod(7), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(7), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(7), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(7), TIMERR_NOCANDO);
}

TEST(MmTimer, TimeGetTimeIsThePlatformClock) {
    h::Session session;
    // Two separate readings can be compared exactly because the test clock moves only when the
    // test advances it.
    EXPECT_EQ(timeGetTime(), platform::NowMs());
    h::AdvanceTime(25);
    EXPECT_EQ(timeGetTime(), platform::NowMs());
    MMTIME t{};
    ASSERT_EQ(timeGetSystemTime(&t, sizeof t), TIMERR_NOERROR);
    EXPECT_EQ(t.wType, UINT(TIME_MS));
    EXPECT_EQ(t.u.ms, platform::NowMs());
}

}  // namespace
