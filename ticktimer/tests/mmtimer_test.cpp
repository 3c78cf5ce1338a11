// The tick timer on the test clock: one message per period for a prompt receiver, counting
// while the receiver is busy, the doubling repeat for a receiver that never acknowledges, the
// saturating count, pause and continue, and failed posts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "mm/scheduler.h"
#include "mmsystem/mmsystem.h"
#include "platform/clock.h"
#include "platform/harness.h"
#include "ticktimer/mmtimer.h"
#include "win/windows.h"

namespace {

namespace h = platform::harness;

// Tests the timer in two ways. The TickTimer tests run a whole TMMTimer on the test clock and let
// its event drive the callback; the TickCallback tests own an info block and call resendTicks by
// hand. In both, messages go to a Receiver window, which records them and may answer through its
// timer pointer with BusyNow and ReadyNow. The expected numbers follow from one rule: a callback
// adds one period to the count, and a successful post carries the whole count and takes it off.
enum class Reaction { Acknowledge, StayBusy, Ignore };

struct Tick {
    WPARAM periods;
    LPARAM lParam;
    std::uint32_t time;
};

// A receiver window that records its tick messages and reacts as told.
struct Receiver {
    Reaction reaction = Reaction::Acknowledge;
    // Not owned. While it is null a message is recorded but not acknowledged, so pending stays set
    // in the block.
    TMMTimer* timer = nullptr;
    std::vector<Tick> ticks;
    HWND hwnd = nullptr;

    Receiver() {
        WNDCLASS wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = "TickReceiver";
        RegisterClass(&wc);  // may exist from an earlier test
        hwnd = CreateWindow("TickReceiver", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                            nullptr, nullptr);
        // Proc needs this pointer only for WM_MMTTICK, which the timer posts once started, so the
        // messages sent during CreateWindow get by without it.
        SetWindowLongPtr(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Receiver() { DestroyWindow(hwnd); }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_MMTTICK) {
            auto* r = reinterpret_cast<Receiver*>(GetWindowLongPtr(hwnd, GWL_USERDATA));
            r->ticks.push_back({wp, lp, platform::NowMs()});
            if (r->timer && r->reaction != Reaction::Ignore) {
                r->timer->BusyNow();
                if (r->reaction == Reaction::Acknowledge) {
                    // The message has left the queue by now, so ReadyNow finds none there and
                    // clears pending; the next period may then post.
                    r->timer->ReadyNow();
                }
            }
            return 0;
        }
        return DefWindowProc(hwnd, msg, wp, lp);
    }
};

class TickTimer : public ::testing::Test {
  protected:
    // Built before the receiver and destroyed after it, so the window lives entirely within the
    // session.
    h::Session session;
    Receiver receiver;
};

std::vector<WPARAM> Periods(const std::vector<Tick>& ticks) {
    std::vector<WPARAM> out;
    for (const auto& t : ticks) {
        out.push_back(t.periods);
    }
    return out;
}

TEST_F(TickTimer, PromptReceiverGetsOneMessagePerPeriodWithOnePeriod) {
    TMMTimer timer(receiver.hwnd, 1);
    receiver.timer = &timer;
    timer.Start(50);
    EXPECT_TRUE(timer.IsRunning());
    h::AdvanceTime(5 * 50);
    ASSERT_EQ(receiver.ticks.size(), 5u);
    for (std::size_t i = 0; i < receiver.ticks.size(); ++i) {
        EXPECT_EQ(receiver.ticks[i].periods, 1u);
        EXPECT_EQ(receiver.ticks[i].lParam, 0);
        EXPECT_EQ(receiver.ticks[i].time - receiver.ticks[0].time, 50u * i);
    }
}

TEST_F(TickTimer, BusyReceiverGetsTheCountedPeriodsWithItsNextMessage) {
    TMMTimer timer(receiver.hwnd, 1);
    receiver.timer = &timer;
    receiver.reaction = Reaction::StayBusy;
    timer.Start(50);
    h::AdvanceTime(50);
    ASSERT_EQ(receiver.ticks.size(), 1u);
    // Three periods pass while the receiver works: they are only counted.
    h::AdvanceTime(3 * 50);
    EXPECT_EQ(receiver.ticks.size(), 1u);
    receiver.reaction = Reaction::Acknowledge;
    // The first post took its own period off the count, so only the three later ones remain. The
    // next callback makes it four and posts them together.
    EXPECT_EQ(timer.ReadyNow(), 3u);
    h::AdvanceTime(50);
    EXPECT_EQ(Periods(receiver.ticks), (std::vector<WPARAM>{1, 4}));
}

TEST_F(TickTimer, NeverMoreThanOneUnacknowledgedMessageWithinASecond) {
    TMMTimer timer(receiver.hwnd, 1);
    receiver.timer = &timer;
    receiver.reaction = Reaction::Ignore;
    timer.Start(10);
    // 100 callbacks run. The first posts at 10 ms; at 1000 ms only 990 ms have passed since then,
    // which is under the first repeat limit of 1000 ms.
    h::AdvanceTime(1000);
    EXPECT_EQ(receiver.ticks.size(), 1u);
    // Acknowledging with nothing queued lets the next period post all counted periods.
    EXPECT_EQ(timer.ReadyNow(), 99u);
    h::AdvanceTime(10);
    EXPECT_EQ(Periods(receiver.ticks), (std::vector<WPARAM>{1, 100}));
}

TEST_F(TickTimer, ReadyWithAMessageStillQueuedKeepsItPending) {
    TMMTimer timer(receiver.hwnd, 1);
    timer.Start(10);
    // The message is posted but not dispatched.
    platform::AdvanceTestClock(10);
    platform::mm::RunDue();
    MSG msg{};
    ASSERT_TRUE(PeekMessage(&msg, receiver.hwnd, WM_MMTTICK, WM_MMTTICK, PM_NOREMOVE));
    timer.BusyNow();
    // The queued message already carries the one period, hence 0. ReadyNow peeks without removing,
    // finds the message and sets pending, so the next period does not post a second one straight
    // away.
    EXPECT_EQ(timer.ReadyNow(), 0u);
    EXPECT_EQ(timer.GetInfo().pending, 1);
}

TEST_F(TickTimer, PauseAndContinueKeepTheCountedPeriods) {
    TMMTimer timer(receiver.hwnd, 1);
    receiver.timer = &timer;
    receiver.reaction = Reaction::StayBusy;
    timer.Start(20);
    h::AdvanceTime(20);
    h::AdvanceTime(2 * 20);  // counted while busy
    timer.Pause();
    EXPECT_FALSE(timer.IsRunning());
    h::AdvanceTime(500);  // nothing runs while paused
    EXPECT_EQ(timer.GetInfo().ticks, 2);
    receiver.reaction = Reaction::Acknowledge;
    timer.Continue();  // clears busy and pending
    h::AdvanceTime(20);
    // Continue leaves the count alone, so the two periods from before the pause go out with the
    // new one.
    EXPECT_EQ(Periods(receiver.ticks), (std::vector<WPARAM>{1, 3}));
}

TEST_F(TickTimer, ContinueTwiceRunsOneEvent) {
    TMMTimer timer(receiver.hwnd, 1);
    receiver.timer = &timer;
    timer.Start(25);
    timer.Continue();
    // Each restart kills the event before it. A second live event would count extra periods within
    // the 100 ms and break the four messages of one period.
    timer.Start(25);
    h::AdvanceTime(100);
    EXPECT_EQ(Periods(receiver.ticks), (std::vector<WPARAM>{1, 1, 1, 1}));
}

TEST_F(TickTimer, ContinueBeforeStartAndBadPeriodsStartNothing) {
    TMMTimer timer(receiver.hwnd, 1);
    timer.Continue();
    EXPECT_FALSE(timer.IsRunning());
    // 0x8000 is one more than the signed 16-bit period field can hold. ValidPeriod turns all three
    // values into 0, and Continue returns on that before it sets an event.
    for (int period : {0, -5, 0x8000}) {
        timer.Start(period);
        EXPECT_FALSE(timer.IsRunning()) << period;
    }
    h::AdvanceTime(100);
    EXPECT_TRUE(receiver.ticks.empty());
}

TEST_F(TickTimer, DestroyingARunningTimerStopsItsTicks) {
    {
        // The info block is freed with the timer, so the destructor must kill the event first; a
        // later callback would run on freed memory.
        TMMTimer timer(receiver.hwnd, 1);
        timer.Start(10);
        h::AdvanceTime(10);
    }
    h::AdvanceTime(100);
    EXPECT_EQ(receiver.ticks.size(), 1u);
}

// The callback driven directly on the test clock, so that hours of periods take no time.
class TickCallback : public ::testing::Test {
  protected:
    h::Session session;
    Receiver receiver;
    // Declared after receiver because its initializer reads the window handle.
    MMTFixedInfo info{receiver.hwnd};

    // Runs one period by hand. The clock moves first because the callback reads it for the elapsed
    // time; the pump comes last so that Proc has recorded the message before the next call.
    void Period(std::uint32_t ms) {
        platform::AdvanceTestClock(ms);
        TMMTimer::resendTicks(0, 0, reinterpret_cast<DWORD_PTR>(&info), 0, 0);
        h::PumpUntilIdle();
    }
};

TEST_F(TickCallback, UnacknowledgedMessageIsRepeatedWithDoublingPauses) {
    receiver.reaction = Reaction::Ignore;
    info.lastPostTime = platform::NowMs();
    constexpr std::uint32_t kPeriod = 100;
    // The first post, eleven doubling repeats, then repeats every 1,024,000 ms.
    std::vector<std::uint32_t> expected;
    for (int n = 0; n <= 10; ++n) {
        // A repeat needs more than 1000 << n ms and callbacks come every 100 ms, so it falls one
        // period after the limit: 1100 ms for n = 0, 2100 for n = 1, 1024100 for n = 10.
        expected.push_back((1000u << n) + kPeriod);  // first period with more elapsed
    }
    expected.push_back(1024000u + kPeriod);
    expected.push_back(1024000u + kPeriod);
    std::uint32_t total = 0;
    for (auto e : expected) {
        total += e;
    }
    // The extra kPeriod is for the first post. The pauses add up to 4096300 ms, so the loop makes
    // 40964 calls and the last of them sends the last repeat.
    for (std::uint32_t t = 0; t < kPeriod + total; t += kPeriod) {
        Period(kPeriod);
    }
    ASSERT_EQ(receiver.ticks.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(receiver.ticks[i + 1].time - receiver.ticks[i].time, expected[i]) << i;
        EXPECT_EQ(receiver.ticks[i + 1].periods, expected[i] / kPeriod) << i;
    }
    EXPECT_EQ(info.n, TMMTimer::kMaxBackOff);
}

TEST_F(TickCallback, RepeatNeedsMoreThanTheLimitNotExactlyIt) {
    receiver.reaction = Reaction::Ignore;
    info.lastPostTime = platform::NowMs();
    Period(1);  // first post
    ASSERT_EQ(receiver.ticks.size(), 1u);
    Period(1000);  // exactly 1000 ms since the post
    EXPECT_EQ(receiver.ticks.size(), 1u);
    // Now 1001 ms have passed, so the repeat goes out and n rises to 1, which makes the next limit
    // 2000 ms.
    Period(1);
    EXPECT_EQ(receiver.ticks.size(), 2u);
    EXPECT_EQ(info.n, 1);
}

TEST_F(TickCallback, BusyReceiverCountSaturatesInsteadOfWrapping) {
    info.busy = 1;
    // 0x10005 calls are six more than the count can hold; a wrapping 16-bit count would end at 5.
    for (int i = 0; i < 0x10005; ++i) {
        TMMTimer::resendTicks(0, 0, reinterpret_cast<DWORD_PTR>(&info), 0, 0);
    }
    EXPECT_EQ(info.ticks, 0xFFFF);
    info.busy = 0;
    Period(1);
    ASSERT_EQ(receiver.ticks.size(), 1u);
    EXPECT_EQ(receiver.ticks[0].periods, 0xFFFFu);
    EXPECT_EQ(info.ticks, 0);
}

TEST_F(TickCallback, FailedPostLeavesPendingClearAndTheNextPeriodTriesAgain) {
    // Fill the queue so that the tick cannot be posted.
    int filled = 0;
    while (PostMessage(receiver.hwnd, WM_USER + 1, 0, 0)) {
        ++filled;
    }
    ASSERT_GT(filled, 0);
    const std::uint32_t before = info.lastPostTime;
    platform::AdvanceTestClock(10);
    // Called directly, PostTickMessage counts nothing. The resendTicks call after it counts one
    // period, and its failed post leaves that period for the next message, which therefore carries
    // 2.
    EXPECT_EQ(TMMTimer::PostTickMessage(info), 0);
    TMMTimer::resendTicks(0, 0, reinterpret_cast<DWORD_PTR>(&info), 0, 0);
    EXPECT_EQ(info.pending, 0);
    EXPECT_EQ(info.ticks, 1);
    EXPECT_EQ(info.lastPostTime, before);
    h::PumpUntilIdle();  // the queue empties
    Period(10);
    ASSERT_EQ(receiver.ticks.size(), 1u);
    EXPECT_EQ(receiver.ticks[0].periods, 2u);
    EXPECT_EQ(info.pending, 1);
}

TEST_F(TickCallback, PostToAGoneReceiverFailsCleanly) {
    DestroyWindow(receiver.hwnd);
    info.ticks = 3;
    // A failed PostMessage returns before the block is changed, so the 3 periods stay counted.
    EXPECT_EQ(TMMTimer::PostTickMessage(info), 0);
    EXPECT_EQ(info.ticks, 3);
    EXPECT_EQ(info.pending, 0);
    TMMTimer::resendTicks(0, 0, 0, 0, 0);  // no block: nothing happens
}

}  // namespace
