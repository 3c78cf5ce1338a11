// Windowing speed on the headless screen: a full-screen repaint of 20 overlapping windows and
// one posted message round trip.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/harness.h"
#include "win/windows.h"

namespace {

namespace h = platform::harness;

// Counted by PaintProc and reset by FullScreenRepaint once its windows have settled.
long g_paints = 0;

// BeginPaint validates the update region; without it WM_PAINT would keep coming and PumpUntilIdle
// would not run dry. The drawing is small and fixed: a rectangle 10 pixels inside the client area,
// its diagonal and a short text.
LRESULT CALLBACK PaintProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) {
        ++g_paints;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        InflateRect(&rc, -10, -10);
        Rectangle(dc, rc.left, rc.top, rc.right, rc.bottom);
        MoveToEx(dc, rc.left, rc.top, nullptr);
        LineTo(dc, rc.right, rc.bottom);
        TextOut(dc, 12, 12, "Repaint", 7);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

// Answers WM_USER with 1 and does nothing else, so the message benchmarks time the queue and the
// dispatch rather than the handler.
LRESULT CALLBACK CountProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_USER) {
        return 1;
    }
    return DefWindowProc(hwnd, msg, wp, lp);
}

void RegisterClasses() {
    // Several benchmarks call this, and the library may run each function more than once, while a
    // class name can be registered only once.
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    WNDCLASS wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PaintProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchPaint";
    RegisterClass(&wc);
    WNDCLASS cc{};
    cc.lpfnWndProc = CountProc;
    cc.lpszClassName = "BenchCount";
    RegisterClass(&cc);
}

// 20 framed windows: one covering the screen and 19 overlapping ones stepped across it.
void FullScreenRepaint(benchmark::State& state) {
    h::Session session;
    RegisterClasses();
    std::vector<HWND> windows;
    windows.push_back(CreateWindow("BenchPaint", "Back", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                   1024, 768, nullptr, nullptr, nullptr, nullptr));
    for (int i = 0; i < 19; ++i) {
        // Five columns 150 apart and rows 130 apart, with a shift of 0, 20 or 40 down. Window i =
        // 7 stands at x = 300, y = 130 + 20 = 150. The furthest edges are 1020 and 750, so all
        // stay within 1024 x 768.
        windows.push_back(CreateWindow("BenchPaint", "Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       (i % 5) * 150, (i / 5) * 130 + (i % 3) * 20, 420, 320,
                                       nullptr, nullptr, nullptr, nullptr));
    }
    // Creating the windows causes paints of its own; they are drained before the count starts so
    // that they don't enter the average.
    h::PumpUntilIdle();
    g_paints = 0;
    for (auto _ : state) {
        for (HWND hwnd : windows) {
            // This only marks the window, frame and background included. All 20 are marked before
            // the pump paints them, so one iteration is one repaint of the whole screen.
            RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        }
        h::PumpUntilIdle();
    }
    // WM_PAINT messages per repaint: 20 when every window repainted.
    state.counters["paints"] = benchmark::Counter(double(g_paints) / double(state.iterations()));
}
BENCHMARK(FullScreenRepaint)->Unit(benchmark::kMillisecond);

void PostedMessageRoundTrip(benchmark::State& state) {
    h::Session session;
    RegisterClasses();
    HWND hwnd = CreateWindow("BenchCount", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    h::PumpUntilIdle();
    MSG msg;
    for (auto _ : state) {
        // The post must come first, as GetMessage waits while the queue is empty. The pump above
        // has cleared earlier messages, so the one fetched is the one just posted.
        PostMessage(hwnd, WM_USER, 0, 0);
        GetMessage(&msg, nullptr, 0, 0);
        benchmark::DoNotOptimize(DispatchMessage(&msg));
    }
}
BENCHMARK(PostedMessageRoundTrip);

// The harness stepping one second of the test clock with a window and a 50 ms multimedia timer
// that posts to it.
void CALLBACK PostTick(UINT, UINT, DWORD_PTR user, DWORD_PTR, DWORD_PTR) {
    // The timer's user value carries the window handle. Posting returns without running the window
    // procedure inside the timer callback.
    PostMessage(reinterpret_cast<HWND>(user), WM_USER, 0, 0);
}

void AdvanceOneSecond(benchmark::State& state) {
    h::Session session;
    RegisterClasses();
    HWND hwnd = CreateWindow("BenchCount", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    // Periodic at 50 ms, so each AdvanceTime(1000) covers 1000 / 50 = 20 ticks, each posting one
    // message.
    const UINT id = timeSetEvent(50, 1, PostTick, reinterpret_cast<DWORD_PTR>(hwnd), TIME_PERIODIC);
    for (auto _ : state) {
        h::AdvanceTime(1000);
    }
    // A periodic timer runs until killed, so it is stopped while its window and the session still
    // exist.
    timeKillEvent(id);
}
BENCHMARK(AdvanceOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace
