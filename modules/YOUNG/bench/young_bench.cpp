// A band change of the double-slit window as the hosting program makes it (the scheme, the graph
// and the read-out drawn again and copied to the screen), and one step of the window.
#include <benchmark/benchmark.h>

#include <memory>

#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "owl/module.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "scenekit/host_window.h"

namespace {

// The module's simulation in a frame on a headless screen.
class TYoungBench {
  public:
    TYoungBench() {
        auto create = reinterpret_cast<lab::simulation_exports::TCreateWindow>(
            module.GetProcAddress(lab::simulation_exports::createWindow));
        frame = std::make_unique<TWindow>(nullptr, "bench");
        frame->Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        frame->Attr.W = 400;
        frame->Attr.H = 380;
        frame->Create();
        host = create ? dynamic_cast<THostWindow*>(create(0)) : nullptr;
        if (host) {
            host->SetParent(frame.get());
            host->Create();
            platform::harness::PumpUntilIdle();
        }
    }
    ~TYoungBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }

    TModule module{YOUNG_MODULE};
    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THostWindow* host = nullptr;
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
