// A band change of the double-slit window as the hosting program makes it (the scheme, the graph
// and the read-out drawn again and copied to the screen), and one step of the window.
#include <benchmark/benchmark.h>

#include "hostlink/simulation_window.h"
#include "module_host_bench.h"
#include "platform/harness.h"

namespace {

// The module's simulation in a frame on a headless screen.
struct TYoungBench : TModuleHostBench {
    TYoungBench() : TModuleHostBench(YOUNG_MODULE, 400, 380) {}
};

void BM_WavelengthChange(benchmark::State& state) {
    TYoungBench bench;
    if (!bench.host || bench.host->icRegistrar.GetControlsNum() != 1) {
        state.SkipWithError("no wavelength band");
        return;
    }
    TIntegerControlBase* band = bench.host->icRegistrar[0];
    short nm = 380;
    for (auto _ : state) {
        band->Set(nm);
        nm = short(nm == 760 ? 380 : nm + 1);
    }
}
BENCHMARK(BM_WavelengthChange)->Unit(benchmark::kMillisecond);

void BM_SlitDistanceChange(benchmark::State& state) {
    TYoungBench bench;
    if (!bench.host || bench.host->fcRegistrar.GetControlsNum() != 1) {
        state.SkipWithError("no slit-distance band");
        return;
    }
    TFloatingControlBase* band = bench.host->fcRegistrar[0];
    int step = 0;
    for (auto _ : state) {
        band->Set(1.0 + 0.1 * step);
        step = (step + 1) % 21;
    }
}
BENCHMARK(BM_SlitDistanceChange)->Unit(benchmark::kMillisecond);

void BM_Step(benchmark::State& state) {
    TYoungBench bench;
    if (!bench.host) {
        state.SkipWithError("the module made no host");
        return;
    }
    for (auto _ : state) {
        bench.host->DoStep(1);
    }
}
BENCHMARK(BM_Step);

}  // namespace
