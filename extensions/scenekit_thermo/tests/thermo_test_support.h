// Support for the tests of scenekit_thermo: a host of the test program on a headless screen, a
// listener that records the control changes, and reading pixels of a window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hostlink/control_change_listener.h"
#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/host_window.h"

namespace thermotest {

inline TModule* ProgramModule() {
    static TModule module("scenekit_thermo_tests", GetModuleHandle(nullptr));
    return &module;
}

class TTestHost : public THostWindow {
  public:
    explicit TTestHost(TSize size = TSize(360, 300)) : THostWindow(100, size, ProgramModule()) {}
};

// What a simulation window reports to its hosting program.
class TChangeLog : public TControlChangeListener {
  public:
    struct TChange {
        int id;
        double value;
        int final;
    };
    void CompleteProcess(TSimulationWindow*) override { ++completions; }
    void FCChanged(TSimulationWindow*, int id, double value, int final) override {
        changes.push_back({id, value, final});
    }
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    std::vector<TChange> changes;
    int completions = 0;
};

// The laboratory's font file and colours, on a system profile of the test's own.
class TTestEnvironment {
  public:
    TTestEnvironment() : environment(std::make_unique<TEnvironment>(dir.Program().c_str())) {}
    TTestEnvironment(const TTestEnvironment&) = delete;
    TTestEnvironment& operator=(const TTestEnvironment&) = delete;

  private:
    lab_testing::LabStartDir dir{"scenekit-thermo"};
    std::unique_ptr<TEnvironment> environment;
};

// A headless screen with the laboratory's environment and a frame at its top-left that owns
// the hosts.
class THostScreen {
  public:
    THostScreen() { frame = platform::harness::OpenTestFrame(700, 500); }
    ~THostScreen() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    THostScreen(const THostScreen&) = delete;
    THostScreen& operator=(const THostScreen&) = delete;

    template <class Host>
    Host* Open(Host* host) {
        host->controlChangeListener = &log;
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        return host;
    }

    platform::harness::Session session;
    TTestEnvironment environment;
    std::unique_ptr<TWindow> frame;
    TChangeLog log;
};

// 0xRRGGBB of a pixel in the window's client coordinates.
inline unsigned Pixel(HWND window, int x, int y) {
    const COLORREF c = platform::harness::GetWindowPixel(window, x, y);
    return (unsigned(GetRValue(c)) << 16) | (unsigned(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace thermotest
