// TMMTimer: multimedia timer periods delivered as tick messages to one receiver window, never
// more than one unacknowledged message at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "mmsystem/mmsystem.h"
#include "win/windows.h"

// The tick message: wParam = timer periods counted since the previous tick message, lParam = 0.
#define WM_MMTTICK (WM_USER + 21)
static_assert(WM_MMTTICK == 0x415);

// The state shared with the timer callback. The callback runs on the timer thread while the
// receiver's thread calls BusyNow, ReadyNow and Continue, so every field it writes is atomic.
struct MMTFixedInfo {
    explicit MMTFixedInfo(HWND receiver) : receiver(receiver) {}

    std::atomic<std::uint32_t> lastPostTime{0};  // system milliseconds
    const HWND receiver;
    // Periods counted since the last posted message; stays at 0xFFFF instead of wrapping.
    std::atomic<std::uint16_t> ticks{0};
    std::atomic<std::int16_t> busy{0};     // the receiver is working: only count
    std::atomic<std::int16_t> pending{0};  // a posted tick message is not yet acknowledged
    std::atomic<std::int16_t> n{0};        // back-off exponent, 0..10
    // Set while the callback runs: ReadyNow waits for a running callback before it looks at
    // the queue, so that a post cannot slip between its look and its update of pending.
    std::atomic<std::int16_t> inCallback{0};
};

class TMMTimer {
  public:
    static constexpr std::int16_t kMaxBackOff = 10;

    TMMTimer(HWND receiver, int resolution);
    ~TMMTimer();
    TMMTimer(const TMMTimer&) = delete;
    TMMTimer& operator=(const TMMTimer&) = delete;

    // Stores the period and continues.
    void Start(int period);
    // Starts the periodic event with the stored period (refused before any Start). The tick
    // count is kept.
    void Continue();
    void Pause();
    void Stop();

    // The receiver starts working on a tick: from now on periods are only counted.
    void BusyNow();
    // The receiver is done: returns the periods counted since the last posted message (they
    // still go out with the next message).
    std::uint16_t ReadyNow();

    // Posts the counted ticks to the receiver; 0 (and nothing changed) when posting fails.
    static int PostTickMessage(MMTFixedInfo& info);
    // The periodic callback; user is the MMTFixedInfo.
    static void CALLBACK resendTicks(UINT id, UINT message, DWORD_PTR user, DWORD_PTR, DWORD_PTR);

    int GetResolution() const { return resolution; }
    int GetPeriod() const { return period; }
    bool IsRunning() const { return timerId != 0; }
    const MMTFixedInfo& GetInfo() const { return *info; }

  private:
    void KillEvent();

    std::int16_t resolution;
    std::int16_t period = 0;  // 0 until Start
    std::uint16_t timerId = 0;
    std::unique_ptr<MMTFixedInfo> info;
    bool periodBegun = false;
};
