// CalculateScheme of the bench area, and one lens drag move with its repaint (the drag region's
// report, the recomputation, the read-out and the whole area redrawn), at native size on the
// headless screen.
#include <benchmark/benchmark.h>

#include <memory>

#include "opticbench_area.h"
#include "opticbench_host.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "scenekit/ev_info.h"
#include "scenekit/mouse_rgn.h"
#include "scenekit_optics/opt_lens.h"

namespace {

class TBench {
  public:
    TBench() {
        frame = std::make_unique<TWindow>(nullptr, "bench");
        frame->Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        frame->Attr.W = 420;
        frame->Attr.H = 360;
        frame->Create();
        host = new TOpticbenchHost();
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    ~TBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    TOpticbenchHost* host = nullptr;
};

void BM_CalculateScheme(benchmark::State& state) {
    TBench bench;
    TOpticbenchArea* area = bench.host->GetArea();
    for (auto _ : state) {
        area->CalculateScheme();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculateScheme);

// The drag region of lens 1 reports positions 60 .. 139 mm in turn, as a drag does.
void BM_Lens1DragMove(benchmark::State& state) {
    TBench bench;
    TObj* drag = bench.host->GetArea()->GetLens1()->GetObjWithId(4962);
    auto* region = dynamic_cast<TMouseOperatingRgn*>(drag);
    if (!region) {
        state.SkipWithError("no drag region of lens 1");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        region->SetPosition(TPoint(60 + i % 80, 0), TEvent::evChoice);
        ++i;
    }
}
BENCHMARK(BM_Lens1DragMove)->Unit(benchmark::kMicrosecond);

}  // namespace
