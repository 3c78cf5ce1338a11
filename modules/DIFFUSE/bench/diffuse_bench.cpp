// The diffusion window on a headless screen: one running tick (200 molecules stepped and drawn,
// the vessel, the chart and the time read-out repainted and copied to the screen), and the
// heaviest user action, a drag on the partition while stopped (the band follows and the vessel
// is redrawn at each new width).
#include <benchmark/benchmark.h>

#include "diffuse_fixture.h"
#include "diffuse_gas_window.h"

namespace {

namespace harness = platform::harness;

void BM_RunningStep(benchmark::State& state) {
    diffusetest::TOpenHost w;
    w.Step(10);
    for (auto _ : state) {
        w.host->DoStep(1);
        harness::PumpUntilIdle();
    }
}
BENCHMARK(BM_RunningStep)->Unit(benchmark::kMicrosecond);

void BM_DragOnPartition(benchmark::State& state) {
    diffusetest::TOpenHost w;
    harness::Click(w.host->GetHandle(), POINT{113, 239});
    harness::PumpUntilIdle();
    w.Step();
    const HWND h = w.host->GetHandle();
    harness::MouseDown(h, POINT{200, 10});
    harness::PumpUntilIdle();
    int y = 10;
    for (auto _ : state) {
        // Each move a new width: 2 pixels further from the middle.
        y = y >= 60 ? 10 : y + 1;
        harness::MouseMove(h, POINT{200, 5 + y});
        harness::PumpUntilIdle();
    }
    harness::MouseUp(h, POINT{200, 5 + y});
    harness::PumpUntilIdle();
    if (w.host->GetGasWindow()->GetVessel()->tubeTop != y) {
        state.SkipWithError("the drag did not set the tube");
    }
}
BENCHMARK(BM_DragOnPartition)->Unit(benchmark::kMicrosecond);

}  // namespace
