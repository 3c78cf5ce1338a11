// A process recorder host of the tests: one counter object that advances only while the host
// records live, and its recorder of a chosen size. The counter's state at frame f is known
// (Expected (f)), so every step can check that the object shows the frame under the slider.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/rect_rgn.h"
#include "scenekit_mech/prh_record_band.h"
#include "scenekit_mech/process_recorder_host.h"
#include "scenekit_mech/recorder_info_base.h"
#include "scenekit_mech/scenekit_mech_module.h"

namespace recorder_testing {

// The counter's state: the number of live steps and a value that depends on all of them.
struct TCounterState {
    std::int32_t steps;
    std::uint32_t value;
};

constexpr std::uint32_t kStartValue = 12345;

inline TCounterState Expected(int frame) {
    TCounterState s{0, kStartValue};
    for (int i = 0; i < frame; ++i) {
        s.steps += 1;
        s.value = s.value * 1103515245u + 12345u;
    }
    return s;
}

class TCounter : public TRectRgn {
  public:
    explicit TCounter(TObj* parent, int stateSize)
        : TRectRgn(parent, 10, TRect(0, 0, 10, 10)), bytes(std::size_t(stateSize), 0) {
        Put(TCounterState{0, kStartValue});
    }
    void Show(TDC&) const override {}
    void DoStep(TDC&) override {
        if (GetHost()->GetCurrentMode().Meets(TProcessRecorderHost::modeRecord)) {
            TCounterState s = State();
            s.steps += 1;
            s.value = s.value * 1103515245u + 12345u;
            Put(s);
        }
    }
    TCounterState State() const {
        TCounterState s{};
        std::memcpy(&s, bytes.data(), std::min(sizeof s, bytes.size()));
        return s;
    }
    void Put(const TCounterState& s) {
        std::memcpy(bytes.data(), &s, std::min(sizeof s, bytes.size()));
    }

    std::vector<std::uint8_t> bytes;
};

class TCounterRecorder : public TRecorderInfoBase {
  public:
    TCounterRecorder(TCounter* c, int size) : TRecorderInfoBase(c, size), counter(c) {}
    void RestoreState(const void* source) override {
        std::memcpy(counter->bytes.data(), source, std::size_t(size));
        ++restores;
    }
    void SaveState(void* destination) override {
        std::memcpy(destination, counter->bytes.data(), std::size_t(size));
        ++saves;
    }

    TCounter* counter;
    int restores = 0;
    int saves = 0;
};

class TTestRecorderHost : public TProcessRecorderHost {
  public:
    // One counter with a recorder of stateSize bytes (none for 0).
    TTestRecorderHost(int limit, int stateSize)
        : TProcessRecorderHost(1, TSize(240, 100), limit, 0, 0, GetScenekitMechModule()) {
        counter = new TCounter(this, stateSize > 0 ? stateSize : 8);
        if (stateSize > 0) {
            recorder = new TCounterRecorder(counter, stateSize);
        }
    }

    void EvReset() override { ++hooks.reset; }
    void EvRun() override { ++hooks.run; }
    void EvStop() override { ++hooks.stop; }
    void EvJump() override { ++hooks.jump; }
    void EvEnd() override { ++hooks.end; }

    struct THooks {
        int reset = 0, run = 0, stop = 0, jump = 0, end = 0;
    };
    THooks hooks;
    TCounter* counter;
    TCounterRecorder* recorder = nullptr;
};

class RecorderTest : public ::testing::Test {
  protected:
    void TearDown() override {
        host = nullptr;
        frame.reset();
        platform::harness::PumpUntilIdle();
        TProcessRecorderHost::SetBlockAllocator(nullptr);
    }

    // A host in a frame on the screen, set up.
    TTestRecorderHost& Open(int limit, int stateSize) {
        frame = platform::harness::OpenTestFrame(400, 300);
        host = new TTestRecorderHost(limit, stateSize);
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        return *host;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::AdvanceTime(55);
        }
        platform::harness::PumpUntilIdle();
    }
    TPRHRecordBand& Band() const { return *host->GetBand(); }
    int Position() const { return Band().GetPosition(); }
    const TMode& Mode() const { return host->GetCurrentMode(); }
    // The object shows the frame under the slider.
    ::testing::AssertionResult ShowsItsFrame() const {
        const TCounterState s = host->counter->State();
        const TCounterState e = Expected(Position());
        if (s.steps == e.steps && s.value == e.value) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "frame " << Position() << " shows the state of " << s.steps << " live steps";
    }
    // The control of the band's registrar with that name.
    template <class TRegistrar>
    auto* Control(TRegistrar& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        EXPECT_NE(i, TControlRegistrarImpl::kNotFound) << name;
        return i == TControlRegistrarImpl::kNotFound ? nullptr : registrar[i];
    }
    void Press(const std::string& name) {
        if (auto* c = Control(host->bcRegistrar, name)) {
            c->Set(1);
        }
    }
    // Starts from modeChoice with the band's forward button and records n live frames.
    void Record(int n) {
        Press("time_band_play");
        Step(n);
    }

    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    TTestRecorderHost* host = nullptr;
};

}  // namespace recorder_testing
