// The adiabatic process at its native size on a headless screen: one running DoStep of the
// host with its repaints (piston, gas, marker, bars, read-out), and the heaviest user action,
// a new starting temperature from the thermometer (a new gas and the whole diagram).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "adiab_host.h"
#include "adiabat_ids.h"
#include "hostlink/environment.h"
#include "hostlink/simulation_exports.h"
#include "lab_testing/temp_dir.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/ev_info.h"
#include "scenekit_thermo/thermometer.h"

namespace {

// The module on a headless screen, running.
class TAdiabatBench {
  public:
    TAdiabatBench() {
        std::filesystem::copy_file(LAB_FONT_FILE, temp.Path() / "scenekit.FON");
        setenv("LAB_WIN_INI", (temp.Path() / "WIN.INI").c_str(), 1);
        environment = std::make_unique<TEnvironment>((temp.Path() / "labdesk").string().c_str());
        module = LoadLibrary(ADIABAT_MODULE);
        namespace ex = lab::simulation_exports;
        auto create = reinterpret_cast<ex::TCreateWindow>(GetProcAddress(module, ex::createWindow));
        frame = platform::harness::OpenTestFrame(800, 600);
        host = static_cast<TAdiabHost*>(create(0));
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    ~TAdiabatBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
        FreeLibrary(module);
        environment.reset();
        unsetenv("LAB_WIN_INI");
    }
    void Press(int id) {
        for (TObjWindowBase* w : host->GetChildWindows()) {
            if (w->GetId() == id && w->GetWindowPart()->IsWindowVisible()) {
                platform::harness::Click(w->GetWindowPart()->GetHandle(), {10, 10});
                platform::harness::PumpUntilIdle();
                return;
            }
        }
    }

    platform::harness::Session session;
    lab_testing::TempDir temp{"adiabat-bench"};
    std::unique_ptr<TEnvironment> environment;
    HINSTANCE module = nullptr;
    std::unique_ptr<TWindow> frame;
    TAdiabHost* host = nullptr;
};

void BM_RunningStep(benchmark::State& state) {
    TAdiabatBench bench;
    bench.Press(ID_RUN);
    for (auto _ : state) {
        bench.host->DoStep(1);
        platform::harness::PumpUntilIdle();
        if (bench.host->GetCurrentMode().Bits() == 1) {
            state.PauseTiming();
            bench.Press(ID_RUN);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RunningStep)->Unit(benchmark::kMicrosecond);

void BM_NewStartingTemperature(benchmark::State& state) {
    TAdiabatBench bench;
    bench.Press(ID_INIT);
    bench.host->DoStep(1);
    platform::harness::PumpUntilIdle();
    TThermometer* thermometer = bench.host->GetThermometer();
    double t = 100;
    for (auto _ : state) {
        thermometer->Set(t);
        platform::harness::PumpUntilIdle();
        t = t >= 300 ? 100 : t + 10;
    }
}
BENCHMARK(BM_NewStartingTemperature)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
