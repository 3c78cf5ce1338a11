// One running step of the carts scene with its repaint at native size (the strip and both
// carts into the buffer, copied to the screen), and the heaviest user action, a velocity band
// change that redraws the cart, its arrow and the read-out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "cart.h"
#include "cart_area.h"
#include "cart_host.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/floating_band.h"

namespace {

class TCartsBench {
  public:
    TCartsBench() {
        namespace fs = std::filesystem;
        fs::copy_file(LAB_FONT_FILE, dir / "scenekit.FON", fs::copy_options::overwrite_existing);
        setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1);
        environment = std::make_unique<TEnvironment>((dir / "labdesk").c_str());
        frame = platform::harness::OpenTestFrame(700, 400);
        host = static_cast<TCartHost*>(CreateCartHost());
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    ~TCartsBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
        environment.reset();
        unsetenv("LAB_WIN_INI");
    }
    template <class T>
    T* Window(int id) const {
        for (TObjWindowBase* w : host->GetChildWindows()) {
            if (w->GetId() == id) {
                return dynamic_cast<T*>(w);
            }
        }
        return nullptr;
    }

    platform::harness::Session session;
    lab_testing::TempDir temp{"carts-bench"};
    const std::filesystem::path& dir = temp.Path();
    std::unique_ptr<TEnvironment> environment;
    std::unique_ptr<TWindow> frame;
    TCartHost* host = nullptr;
};

void BM_RunningStep(benchmark::State& state) {
    TCartsBench b;
    b.host->SetMode(modeRun);
    b.host->DoStep(1);
    for (auto _ : state) {
        b.host->DoStep(1);
    }
}
BENCHMARK(BM_RunningStep)->Unit(benchmark::kMicrosecond);

void BM_VelocityBandChange(benchmark::State& state) {
    TCartsBench b;
    TFloatingBand* band = b.Window<TFloatingBand>(ID_V1BAND);
    int i = 0;
    for (auto _ : state) {
        band->SetPosition((i++ % 2) ? 1.5 : -1.5, TEvent::evSet);
    }
}
BENCHMARK(BM_VelocityBandChange)->Unit(benchmark::kMicrosecond);

}  // namespace
