// Steps and paints of the test module's host: a few hundred moving objects in one buffered
// window and a panel, as a simulation module builds them.
#include <benchmark/benchmark.h>

#include "module_host_bench.h"
#include "platform/harness.h"

namespace {

// The module's first simulation, created in a frame on a headless screen.
struct THostBench : TModuleHostBench {
    THostBench() : TModuleHostBench(TESTSIMS_MODULE, 400, 300) {}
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
