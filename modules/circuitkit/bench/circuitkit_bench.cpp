// Calculate on a full grid (building and solving the 73-unknown system), a full repaint of a
// full grid with its readings shown, and a step, on the headless screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "re_area.h"
#include "re_element.h"
#include "re_grid.h"
#include "re_host.h"

namespace {

// The laboratory's fonts from a start directory of the benchmark's own, and the host in a frame.
class TBench {
  public:
    TBench() {
        namespace fs = std::filesystem;
        fs::copy_file(LAB_FONT_FILE, temp.Path() / "scenekit.FON",
                      fs::copy_options::overwrite_existing);
        setenv("LAB_WIN_INI", (temp.Path() / "WIN.INI").c_str(), 1);
        const std::string program = (temp.Path() / "labdesk").string();
        environment = std::make_unique<TEnvironment>(program.c_str());
        frame = platform::harness::OpenTestFrame(600, 500);
        host = new TReHost();
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        area = host->GetArea();
        // Every edge occupied, in turn by each kind, and solvable: the batteries all drive the
        // same way, each loop holds a resistor.
        const int kinds[] = {TReArea::toolResistor, TReArea::toolVoltmeter, TReArea::toolBattery,
                             TReArea::toolAmmeter,  TReArea::toolResistor,  TReArea::toolWire};
        int k = 0;
        for (int j = 0; j < 7; ++j) {
            for (int i = 0; i < 13; ++i) {
                if (TReGrid::IsEdge(i, j)) {
                    area->SetTool(kinds[k++ % 6]);
                    const TPoint c = TReGrid::Centre(i, j);
                    area->Click(c);
                }
            }
        }
        area->Calculate();
    }
    ~TBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
        environment.reset();
        unsetenv("LAB_WIN_INI");
    }

    platform::harness::Session session;
    lab_testing::TempDir temp{"circuitkit-bench"};
    std::unique_ptr<TEnvironment> environment;
    std::unique_ptr<TWindow> frame;
    TReHost* host = nullptr;
    TReArea* area = nullptr;
};

void BM_Calculate(benchmark::State& state) {
    TBench b;
    if (!b.area->IsSolved()) {
        state.SkipWithError("the full grid does not solve");
        return;
    }
    TReSystem system(b.area->GetGrid());
    const auto branchOf = [&b](int i, int j) { return b.area->GetElement(i, j)->Branch(); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(system.Calculate(branchOf));
    }
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMicrosecond);

void BM_FullRepaintWithReadings(benchmark::State& state) {
    TBench b;
    if (!b.area->IsSolved()) {
        state.SkipWithError("the full grid does not solve");
        return;
    }
    for (auto _ : state) {
        b.area->ShowAll();
    }
}
BENCHMARK(BM_FullRepaintWithReadings)->Unit(benchmark::kMillisecond);

// The host's step over the full grid: nothing runs, so it costs only the tree's walk.
void BM_Step(benchmark::State& state) {
    TBench b;
    for (auto _ : state) {
        b.host->DoStep(1);
    }
}
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
