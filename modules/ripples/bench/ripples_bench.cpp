// A running DoStep of each wave simulation (both areas or the one area, the strip copies and
// the buffer to the screen) at native size, and the rendering of the widest strips, the cost
// of a Run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "buf_wave_area.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "ripples1_host.h"
#include "ripples2_host.h"
#include "ripples_ids.h"
#include "scenekit/ev_info.h"
#include "wave_area.h"

namespace {

// A simulation open in a frame of the headless screen.
template <class THost>
class TOpen {
  public:
    TOpen() : frame(platform::harness::OpenTestFrame(640, 480)), host(new THost()) {
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    TWaveArea* Area(int id) const { return dynamic_cast<TWaveArea*>(host->GetObjWithId(id)); }
    void Medium(int index) {
        host->SetMedium(index);
        host->DoStep(1);
    }
    void Run() {
        host->RfRun(nullptr);
        host->DoStep(1);
        platform::harness::PumpUntilIdle();
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THost* host;
};

template <class THost>
void Step(benchmark::State& state, int medium) {
    TOpen<THost> sim;
    sim.Medium(medium);
    sim.Run();
    for (auto _ : state) {
        sim.host->DoStep(1);
    }
    platform::harness::PumpUntilIdle();
}

void BM_WavesStep(benchmark::State& state, int medium) {
    Step<TRipples1Host>(state, medium);
}
BENCHMARK_CAPTURE(BM_WavesStep, rope, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WavesStep, gas, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WavesStep, water, 2)->Unit(benchmark::kMicrosecond);

void BM_SpeedsStep(benchmark::State& state, int medium) {
    Step<TRipples2Host>(state, medium);
}
BENCHMARK_CAPTURE(BM_SpeedsStep, rope, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpeedsStep, solid, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpeedsStep, gas, 2)->Unit(benchmark::kMicrosecond);

// The strip of an area at the speed v: the widest ones are the rope at its largest speed in
// the second simulation (516 columns), the rope's pulse (508) and the gas at its largest
// speed (505).
template <class THost>
void Render(benchmark::State& state, int medium, int id, double v) {
    TOpen<THost> sim;
    sim.Medium(medium);
    TWaveArea* area = sim.Area(id);
    if (v > 0) {
        area->SetVelocity(v);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(area->RenderStrip());
    }
    state.counters["columns"] = area->GetStripLength();
}

void BM_RenderRopeAtTheLargestSpeed(benchmark::State& state) {
    Render<TRipples2Host>(state, 0, ID_ROPEWAVE, std::sqrt(5.0 / 0.03));
}
BENCHMARK(BM_RenderRopeAtTheLargestSpeed)->Unit(benchmark::kMillisecond);

void BM_RenderRopePulse(benchmark::State& state) {
    Render<TRipples1Host>(state, 0, ID_ROPEPULSE, 0);
}
BENCHMARK(BM_RenderRopePulse)->Unit(benchmark::kMillisecond);

void BM_RenderGasAtTheLargestSpeed(benchmark::State& state) {
    Render<TRipples2Host>(state, 2, ID_GASWAVE, std::sqrt(2.0 / 0.05));
}
BENCHMARK(BM_RenderGasAtTheLargestSpeed)->Unit(benchmark::kMillisecond);

void BM_RenderSolidAtTheLargestSpeed(benchmark::State& state) {
    Render<TRipples2Host>(state, 1, ID_SOLIDWAVE, 10.0);
}
BENCHMARK(BM_RenderSolidAtTheLargestSpeed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
