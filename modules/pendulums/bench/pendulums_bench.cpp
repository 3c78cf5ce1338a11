// One running step of each oscillation simulation with its repaints (the markers, the picture,
// the read-out and the energy bars), and the heaviest user action: one step of a band drag, the
// two curves rendered again and the graph repainted.
#include <benchmark/benchmark.h>

#include "hostlink/colour.h"
#include "pendulums_ids.h"
#include "module_host_bench.h"
#include "platform/harness.h"
#include "scenekit/floating_band.h"
#include "scenekit/obj_check_box.h"

namespace {

// The kind and process bits of the module.
constexpr std::uint32_t modeRun = 0x2;
constexpr std::uint32_t kinds[] = {0x10, 0x20};

// The module's file, the colours of the default set chosen before a host is made.
const char* ModuleInDefaultColours() {
    TColour::SetCustomColorsSet(0);
    return PENDULUMS_MODULE;
}

// A simulation of the module created in a frame on a headless screen.
class TPendulumsBench : public TModuleHostBench {
  public:
    explicit TPendulumsBench(int index)
        : TModuleHostBench(ModuleInDefaultColours(), 400, 480, index), kind(kinds[index]) {}
    template <class T>
    T* Find(int id) const {
        return Find<T>(host, id);
    }
    template <class T>
    static T* Find(TObjWindowBase* w, int id) {
        for (TObjWindowBase* child : w->GetChildWindows()) {
            if (child->GetId() == id) {
                if (auto* found = dynamic_cast<T*>(child)) {
                    return found;
                }
            }
            if (T* found = Find<T>(child, id)) {
                return found;
            }
        }
        return nullptr;
    }

    // The run as the run button starts it: requested, then current after a step.
    void Run() {
        host->SetMode(TMode::FromBits(kind | modeRun));
        host->DoStep(1);
    }
    bool Running() const { return host->GetCurrentMode().Meets(TMode::FromBits(modeRun)); }

    std::uint32_t kind;
};

void RunningStep(benchmark::State& state, int index) {
    TPendulumsBench bench(index);
    if (!bench.host) {
        state.SkipWithError("the module made no host");
        return;
    }
    // Both curves with their markers.
    if (auto* velocity = bench.Find<TObjCheckBox>(ID_VSWITCH)) {
        velocity->SetState(1, TEvent::evSet);
    }
    bench.Run();
    for (auto _ : state) {
        bench.host->DoStep(1);
        if (!bench.Running()) {
            state.PauseTiming();
            bench.Run();
            state.ResumeTiming();
        }
    }
}

void BM_PendulumRunningStep(benchmark::State& state) {
    RunningStep(state, 0);
}
BENCHMARK(BM_PendulumRunningStep)->Unit(benchmark::kMicrosecond);

void BM_SpringRunningStep(benchmark::State& state) {
    RunningStep(state, 1);
}
BENCHMARK(BM_SpringRunningStep)->Unit(benchmark::kMicrosecond);

void BandDrag(benchmark::State& state, int index, int bandId, double a, double b) {
    TPendulumsBench bench(index);
    auto* band = bench.host ? bench.Find<TFloatingBand>(bandId) : nullptr;
    if (!band) {
        state.SkipWithError("no band");
        return;
    }
    if (auto* velocity = bench.Find<TObjCheckBox>(ID_VSWITCH)) {
        velocity->SetState(1, TEvent::evSet);
    }
    int i = 0;
    for (auto _ : state) {
        band->SetPosition((i++ & 1) ? a : b, TEvent::evChoice);
    }
}

void BM_PendulumLengthDragStep(benchmark::State& state) {
    BandDrag(state, 0, ID_LENGTH, 100, 101);
}
BENCHMARK(BM_PendulumLengthDragStep)->Unit(benchmark::kMicrosecond);

void BM_SpringStiffnessDragStep(benchmark::State& state) {
    BandDrag(state, 1, ID_STIFFNESS, 7, 7.1);
}
BENCHMARK(BM_SpringStiffnessDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
