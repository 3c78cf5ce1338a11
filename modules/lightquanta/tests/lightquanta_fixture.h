// The photoelectric window as the hosting program and the user meet it: the module loaded, its
// window created in a frame of the headless screen, its controls found by name, mouse clicks in
// client coordinates, steps, and the pixels of its buffered windows, with the colours and fonts
// of a profile of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/control_registrar.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "lightquanta_ids.h"
#include "metatext_test_env.h"
#include "owl/color.h"
#include "platform/gdi_access.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "scenekit/buf_window.h"
#include "scenekit/host_window.h"
#include "scenekit/output_box.h"
#include "win/windows.h"

class TLightquantaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        module = LoadLibrary(LIGHTQUANTA_MODULE);
        ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
        namespace ex = lab::simulation_exports;
        auto getNum = reinterpret_cast<ex::TGetNum>(GetProcAddress(module, ex::getNum));
        auto getResId = reinterpret_cast<ex::TGetResId>(GetProcAddress(module, ex::getResId));
        auto create = reinterpret_cast<ex::TCreateWindow>(GetProcAddress(module, ex::createWindow));
        ASSERT_TRUE(getNum && getResId && create);
        simulations = getNum();
        resId = getResId(0);
        frame = platform::harness::OpenTestFrame(600, 500);
        window = create(0);
        host = dynamic_cast<THostWindow*>(window);
        ASSERT_NE(host, nullptr);
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        scheme = dynamic_cast<TBufWindow*>(host->ChildWithId(ID_SCHEME));
        graph = dynamic_cast<TBufWindow*>(host->ChildWithId(ID_IGRAPH));
        ASSERT_TRUE(scheme && graph);
    }
    void TearDown() override {
        frame.reset();  // takes the host with it
        platform::harness::PumpUntilIdle();
        if (reinterpret_cast<std::uintptr_t>(module) >= 32u) {
            FreeLibrary(module);
        }
    }

    template <class TRegistrar>
    auto* Find(TRegistrar& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        return i == TControlRegistrarImpl::kNotFound ? nullptr : registrar[i];
    }
    TFloatingControlBase& Voltage() { return *Find(window->fcRegistrar, "voltage"); }
    TFloatingControlBase& Power() { return *Find(window->fcRegistrar, "light_intensity"); }
    TIntegerControlBase& WaveLength() { return *Find(window->icRegistrar, "color"); }
    std::string Table() {
        auto* box = dynamic_cast<TOutputBox*>(Find(window->shRegistrar, "output"));
        return box ? box->GetOutputText() : std::string();
    }

    // A click at a point of the host's client area.
    void Click(int x, int y) {
        platform::harness::Click(host->GetHandle(), POINT{x, y});
        platform::harness::PumpUntilIdle();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
        }
        platform::harness::PumpUntilIdle();
    }
    // A pixel of a buffered window, in its client coordinates.
    static TColor Pixel(const TBufWindow* w, int x, int y) {
        return TColor(platform::BitmapPixel(*w->GetBuffer(), x, y));
    }

    int simulations = 0;
    int resId = 0;
    platform::harness::Session session;
    TMetaTextTestEnvironment environment;  // the colours and fonts of a profile
    std::unique_ptr<TWindow> frame;
    HINSTANCE module = nullptr;
    TSimulationWindow* window = nullptr;
    THostWindow* host = nullptr;
    TBufWindow* scheme = nullptr;
    TBufWindow* graph = nullptr;
};
