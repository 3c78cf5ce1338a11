// One live recording step of a process recorder host with 1 KB frames: the band's tick, the
// tree's step and the frame stored; and one play-back step that restores a frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/rect_rgn.h"
#include "scenekit_mech/prh_record_band.h"
#include "scenekit_mech/process_recorder_host.h"
#include "scenekit_mech/recorder_info_base.h"
#include "scenekit_mech/scenekit_mech_module.h"

namespace {

constexpr int kFrameBytes = 1024;

class TState : public TRectRgn {
  public:
    explicit TState(TObj* parent) : TRectRgn(parent, 10, TRect(0, 0, 10, 10)), bytes(kFrameBytes) {}
    void Show(TDC&) const override {}
    void DoStep(TDC&) override { ++bytes[0]; }
    std::vector<unsigned char> bytes;
};

class TStateRecorder : public TRecorderInfoBase {
  public:
    explicit TStateRecorder(TState* s) : TRecorderInfoBase(s, kFrameBytes), state(s) {}
    void RestoreState(const void* source) override {
        std::memcpy(state->bytes.data(), source, kFrameBytes);
    }
    void SaveState(void* destination) override {
        std::memcpy(destination, state->bytes.data(), kFrameBytes);
    }
    TState* state;
};

class TBenchHost : public TProcessRecorderHost {
  public:
    TBenchHost() : TProcessRecorderHost(1, TSize(240, 100), 0, 0, 0, GetScenekitMechModule()) {
        new TStateRecorder(new TState(this));
    }
};

struct TOpenHost {
    TOpenHost() {
        frame = platform::harness::OpenTestFrame(400, 300);
        host = new TBenchHost;
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
    }
    void Restart() {
        host->Reset();
        host->DoStep(1);
        host->GetBand()->OnPlayButton();
    }
    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    TBenchHost* host;
};

void BM_RecordingStep1KB(benchmark::State& state) {
    TOpenHost h;
    h.Restart();
    for (auto _ : state) {
        if (h.host->GetBand()->GetPlayState() != TRecordBandImpl::stForward) {
            state.PauseTiming();
            h.Restart();
            state.ResumeTiming();
        }
        h.host->DoStep(1);
    }
}
BENCHMARK(BM_RecordingStep1KB)->Unit(benchmark::kMicrosecond);

void BM_PlayBackStep1KB(benchmark::State& state) {
    TOpenHost h;
    h.Restart();
    for (int i = 0; i < 2000; ++i) {
        h.host->DoStep(1);
    }
    h.host->GetBand()->OnStopButton();
    h.host->DoStep(1);
    for (auto _ : state) {
        if (h.host->GetBand()->GetPlayState() != TRecordBandImpl::stBackward) {
            state.PauseTiming();
            h.host->SetFrame(2000);
            h.host->GetBand()->OnRevsButton();
            state.ResumeTiming();
        }
        h.host->DoStep(1);
    }
}
BENCHMARK(BM_PlayBackStep1KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
