// Steps and paints of the test module's host: a few hundred moving objects in one buffered
// window and a panel, as a simulation module builds them.
#include <benchmark/benchmark.h>

#include <memory>

#include "hostlink/simulation_exports.h"
#include "owl/module.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "scenekit/host_window.h"

namespace {

// The module's first simulation, created in a frame on a headless screen.
class THostBench {
  public:
    THostBench() {
        auto create = reinterpret_cast<lab::simulation_exports::TCreateWindow>(
            module.GetProcAddress(lab::simulation_exports::createWindow));
        frame = std::make_unique<TWindow>(nullptr, "bench");
        frame->Attr.Style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
        frame->Attr.W = 400;
        frame->Attr.H = 300;
        frame->Create();
        host = create ? dynamic_cast<THostWindow*>(create(0)) : nullptr;
        if (host) {
            host->SetParent(frame.get());
            host->Create();
            platform::harness::PumpUntilIdle();
        }
    }
    ~THostBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }

    TModule module{TESTSIMS_MODULE};
    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THostWindow* host = nullptr;
};

void BM_HostStep(benchmark::State& state) {
    THostBench bench;
    if (!bench.host) {
        state.SkipWithError("the test module made no host");
        return;
    }
    for (auto _ : state) {
        bench.host->DoStep(1);
    }
    state.counters["objects"] = double(bench.host->GetObjWithId(7110)->GetChildren().size());
}
BENCHMARK(BM_HostStep);

// The whole host and its child windows painted again, as after being uncovered.
void BM_HostPaint(benchmark::State& state) {
    THostBench bench;
    if (!bench.host) {
        state.SkipWithError("the test module made no host");
        return;
    }
    for (auto _ : state) {
        ::RedrawWindow(bench.host->GetHandle(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}
BENCHMARK(BM_HostPaint);

// The host's whole tree drawn again through the shared DCs (a mode change that keeps it).
void BM_HostShowAll(benchmark::State& state) {
    THostBench bench;
    if (!bench.host) {
        state.SkipWithError("the test module made no host");
        return;
    }
    TObj* field = bench.host->GetObjWithId(7110);
    for (auto _ : state) {
        bench.host->ShowAll();
        field->ShowAll();
    }
}
BENCHMARK(BM_HostShowAll);

}  // namespace
