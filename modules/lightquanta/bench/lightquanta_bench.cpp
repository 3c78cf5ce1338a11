// The photoelectric window at native size on the headless screen: one running step (the
// electrons moved and redrawn, the band ticks) and the heaviest user actions, a change of the
// wavelength or of the light power (the rays, the table, the curve and the marker redrawn).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "hostlink/control_registrar.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "metatext_test_env.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/host_window.h"
#include "win/windows.h"

namespace {

// The module loaded and its window open in a frame of the headless screen.
class TOpenWindow {
  public:
    TOpenWindow() {
        module = LoadLibrary(LIGHTQUANTA_MODULE);
        namespace ex = lab::simulation_exports;
        auto create = reinterpret_cast<ex::TCreateWindow>(GetProcAddress(module, ex::createWindow));
        frame = platform::harness::OpenTestFrame(600, 500);
        window = create(0);
        host = dynamic_cast<THostWindow*>(window);
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    ~TOpenWindow() {
        frame.reset();
        platform::harness::PumpUntilIdle();
        FreeLibrary(module);
    }
    TOpenWindow(const TOpenWindow&) = delete;
    TOpenWindow& operator=(const TOpenWindow&) = delete;

    template <class TRegistrar>
    auto& Control(TRegistrar& registrar, const char* name) {
        return *registrar[registrar.Find(name)];
    }

    platform::harness::Session session;
    TMetaTextTestEnvironment environment;
    std::unique_ptr<TWindow> frame;
    HINSTANCE module = nullptr;
    TSimulationWindow* window = nullptr;
    THostWindow* host = nullptr;
};

void BM_RunningStep(benchmark::State& state) {
    TOpenWindow w;
    w.Control(w.window->fcRegistrar, "light_intensity").Set(1.0);
    for (int i = 0; i < 100; ++i) {
        w.host->DoStep(1);  // a full gap
    }
    for (auto _ : state) {
        w.host->DoStep(1);
        platform::harness::PumpUntilIdle();
    }
}
BENCHMARK(BM_RunningStep)->Unit(benchmark::kMicrosecond);

void BM_WaveLengthChange(benchmark::State& state) {
    TOpenWindow w;
    auto& band = w.Control(w.window->icRegistrar, "color");
    int i = 0;
    for (auto _ : state) {
        band.Set(short(400 + (i++ % 2) * 140));
        platform::harness::PumpUntilIdle();
    }
}
BENCHMARK(BM_WaveLengthChange)->Unit(benchmark::kMicrosecond);

void BM_PowerChange(benchmark::State& state) {
    TOpenWindow w;
    auto& band = w.Control(w.window->fcRegistrar, "light_intensity");
    int i = 0;
    for (auto _ : state) {
        band.Set((i++ % 2) ? 0.3 : 0.9);
        platform::harness::PumpUntilIdle();
    }
}
BENCHMARK(BM_PowerChange)->Unit(benchmark::kMicrosecond);

void BM_VoltageChange(benchmark::State& state) {
    TOpenWindow w;
    auto& band = w.Control(w.window->fcRegistrar, "voltage");
    int i = 0;
    for (auto _ : state) {
        band.Set((i++ % 2) ? -1.0 : 2.0);
        platform::harness::PumpUntilIdle();
    }
}
BENCHMARK(BM_VoltageChange)->Unit(benchmark::kMicrosecond);

}  // namespace
