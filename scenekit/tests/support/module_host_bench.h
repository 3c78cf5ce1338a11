// A simulation of a module as a benchmark opens it: the module loaded, the host window of one of
// its simulations created in a frame on a headless screen and shown. host stays null when the
// module makes no host window; the benchmark then skips.
#pragma once

#include <memory>

#include "hostlink/simulation_exports.h"
#include "owl/module.h"
#include "owl/window.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/host_window.h"

class TModuleHostBench {
  public:
    // file: the module; width x height: the frame; index: the simulation.
    TModuleHostBench(const char* file, int width, int height, int index = 0) : module(file) {
        auto create = reinterpret_cast<lab::simulation_exports::TCreateWindow>(
            module.GetProcAddress(lab::simulation_exports::createWindow));
        frame = platform::harness::OpenTestFrame(width, height);
        host = create ? dynamic_cast<THostWindow*>(create(index)) : nullptr;
        if (host) {
            host->SetParent(frame.get());
            host->Create();
            platform::harness::PumpUntilIdle();
        }
    }
    ~TModuleHostBench() {
        frame.reset();
        platform::harness::PumpUntilIdle();
    }
    TModuleHostBench(const TModuleHostBench&) = delete;
    TModuleHostBench& operator=(const TModuleHostBench&) = delete;

    TModule module;
    platform::harness::Session session;
    std::unique_ptr<TWindow> frame;
    THostWindow* host = nullptr;
};
