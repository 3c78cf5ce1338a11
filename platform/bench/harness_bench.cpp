// The harness clock: one simulation step's advance at simshot's default tick (55 ms), on a quiet
// screen and with a window timer and a multimedia timer that posts to the window.
#include <benchmark/benchmark.h>

#include "platform/harness.h"
#include "win/windows.h"

namespace {

namespace h = platform::harness;

long g_timers = 0;
long g_posted = 0;

LRESULT CALLBACK TickProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        ++g_timers;
        return 0;
    }
    if (msg == WM_USER) {
        ++g_posted;
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

void CALLBACK PostToWindow(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    PostMessage(reinterpret_cast<HWND>(user), WM_USER, 0, 0);
}

HWND TickWindow() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        WNDCLASS wc{};
        wc.lpfnWndProc = TickProc;
        wc.lpszClassName = "BenchTick";
        RegisterClass(&wc);
    }
    return CreateWindow("BenchTick", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                        nullptr);
}

constexpr std::uint32_t kDefaultTickMs = 55;

void AdvanceOneTickQuiet(benchmark::State& state) {
    h::Session session;
    TickWindow();
    for (auto _ : state) {
        h::AdvanceTime(kDefaultTickMs);
    }
}
BENCHMARK(AdvanceOneTickQuiet)->Unit(benchmark::kMicrosecond);

// A 100 ms window timer and a 20 ms multimedia timer.
void AdvanceOneTickWithTimers(benchmark::State& state) {
    h::Session session;
    HWND hwnd = TickWindow();
    SetTimer(hwnd, 1, 100, nullptr);
    const UINT id =
        timeSetEvent(20, 1, PostToWindow, reinterpret_cast<DWORD_PTR>(hwnd), TIME_PERIODIC);
    g_timers = 0;
    g_posted = 0;
    for (auto _ : state) {
        h::AdvanceTime(kDefaultTickMs);
    }
    timeKillEvent(id);
    KillTimer(hwnd, 1);
    const double ticks = double(state.iterations());
    state.counters["WM_TIMER"] = benchmark::Counter(double(g_timers) / ticks);
    state.counters["posted"] = benchmark::Counter(double(g_posted) / ticks);
}
BENCHMARK(AdvanceOneTickWithTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
