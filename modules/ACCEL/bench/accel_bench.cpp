// The constant-acceleration window at its native size on a headless screen: one running tick
// (the motion, the person repainting the scene, a segment on each graph and the read-out), and
// a drag of the velocity handle in the choice mode (band, person, graph marker and read-out).
#include <benchmark/benchmark.h>

#include "accel_ids.h"
#include "module_host_bench.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace {

struct TAccelBench : TModuleHostBench {
    TAccelBench() : TModuleHostBench(ACCEL_MODULE, 420, 400) {}
    HWND Child(int id) const { return GetDlgItem(host->GetHandle(), id); }
};

// Running ticks from the start; every 100 ticks (before the person reaches the strip's edge)
// the run starts again outside the timing.
void BM_RunningStep(benchmark::State& state) {
    TAccelBench bench;
    if (!bench.host) {
        state.SkipWithError("the module made no host");
        return;
    }
    const HWND init = bench.Child(ID_INIT);
    const HWND run = bench.Child(ID_RUN);
    int ticks = 0;
    for (auto _ : state) {
        bench.host->DoStep(1);
        if (++ticks == 100) {
            state.PauseTiming();
            platform::harness::Click(init, POINT{30, 12});
            platform::harness::PumpUntilIdle();
            bench.host->DoStep(1);
            platform::harness::Click(run, POINT{30, 12});
            platform::harness::PumpUntilIdle();
            bench.host->DoStep(1);
            ticks = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RunningStep);

// One mouse move of a drag of the velocity handle across its range, in the choice mode.
void BM_DragVelocityHandle(benchmark::State& state) {
    TAccelBench bench;
    if (!bench.host) {
        state.SkipWithError("the module made no host");
        return;
    }
    platform::harness::Click(bench.Child(ID_INIT), POINT{30, 12});
    platform::harness::PumpUntilIdle();
    bench.host->DoStep(1);
    const HWND scene = bench.Child(ID_PICTURE);
    platform::harness::MouseMove(scene, POINT{203, 5});
    platform::harness::MouseDown(scene, POINT{203, 5});
    platform::harness::PumpUntilIdle();
    int x = 173;
    for (auto _ : state) {
        x = x >= 213 ? 173 : x + 2;
        platform::harness::MouseMove(scene, POINT{x, 5});
        platform::harness::PumpUntilIdle();
    }
    platform::harness::MouseUp(scene, POINT{x, 5});
    platform::harness::PumpUntilIdle();
}
BENCHMARK(BM_DragVelocityHandle);

}  // namespace
