// One running step of the light clock with its repaint at native size, and the heaviest user
// action, a change of gamma (the moving clock's path drawn anew and the scene repainted).
#include <benchmark/benchmark.h>

#include "hostlink/resource_readers.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "module_host_bench.h"
#include "platform/harness.h"

namespace {

struct TOpenLightclock : TModuleHostBench {
    TOpenLightclock() : TModuleHostBench(LIGHTCLOCK_MODULE, 500, 400) {}
    void ClickRun() {
        const TRect r = LoadRect(ID_RUN, &module);
        platform::harness::Click(host->GetHandle(),
                                 POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        platform::harness::PumpUntilIdle();
        host->DoStep(1);
    }
};

void BM_RunningStep(benchmark::State& state) {
    TOpenLightclock lc;
    lc.ClickRun();
    for (auto _ : state) {
        if (lc.host->GetCurrentMode() != modeRun) {
            state.PauseTiming();
            lc.ClickRun();
            state.ResumeTiming();
        }
        lc.host->DoStep(1);
    }
}
BENCHMARK(BM_RunningStep)->Unit(benchmark::kMicrosecond);

void BM_GammaChange(benchmark::State& state) {
    TOpenLightclock lc;
    const int i = lc.host->fcRegistrar.Find("gamma");
    TFloatingControlBase* gamma = lc.host->fcRegistrar[i];
    int n = 0;
    for (auto _ : state) {
        gamma->Set(n++ % 2 ? 1.05 : 1.45);
    }
}
BENCHMARK(BM_GammaChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
