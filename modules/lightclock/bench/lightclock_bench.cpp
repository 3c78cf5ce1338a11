// One running step of the light clock with its repaint at native size, and the heaviest user
// action, a change of gamma (the moving clock's path drawn anew and the scene repainted).
#include <benchmark/benchmark.h>

#include <memory>

#include "hostlink/resource_readers.h"
#include "hostlink/simulation_exports.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/host_window.h"

namespace {

namespace exports = lab::simulation_exports;

struct TOpenLightclock {
    TOpenLightclock() {
        auto create =
            reinterpret_cast<exports::TCreateWindow>(module.GetProcAddress(exports::createWindow));
        frame = platform::harness::OpenTestFrame(500, 400);
        host = dynamic_cast<THostWindow*>(create(0));
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    void ClickRun() {
        const TRect r = LoadRect(ID_RUN, &module);
        platform::harness::Click(host->GetHandle(),
                                 POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        platform::harness::PumpUntilIdle();
        host->DoStep(1);
    }

    platform::harness::Session session;
    TModule module{LIGHTCLOCK_MODULE};
    std::unique_ptr<TWindow> frame;
    THostWindow* host = nullptr;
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
