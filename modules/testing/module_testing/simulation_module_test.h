// A simulation module as the hosting program opens it: loaded, its three exports found, the
// window of one of its simulations created; the module is freed after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "platform/harness.h"
#include "win/windows.h"

namespace module_testing {

class SimulationModuleTest : public ::testing::Test {
  protected:
    // Loads file and finds its exports; a fatal failure when it does not load or lacks one.
    void Load(const char* file) {
        namespace exports = lab::simulation_exports;
        module = LoadLibrary(file);
        ASSERT_GE(reinterpret_cast<std::uintptr_t>(module), 32u);
        getNum = reinterpret_cast<exports::TGetNum>(GetProcAddress(module, exports::getNum));
        getResId = reinterpret_cast<exports::TGetResId>(GetProcAddress(module, exports::getResId));
        create =
            reinterpret_cast<exports::TCreateWindow>(GetProcAddress(module, exports::createWindow));
        ASSERT_TRUE(getNum && getResId && create);
    }

    // Loads file, which must hold the one simulation id, and creates its window.
    void Open(const char* file, int id) {
        Load(file);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(getNum(), 1);
        ASSERT_EQ(getResId(0), id);
        window.reset(create(0));
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override {
        window.reset();
        if (reinterpret_cast<std::uintptr_t>(module) >= 32u) {
            FreeLibrary(module);
        }
    }

    // The id of the control registered under name; 0 when there is none.
    template <class TRegistrar>
    static int IdOf(const TRegistrar& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        if (i == TControlRegistrarImpl::kNotFound) {
            return 0;
        }
        return registrar[i]->GetId();
    }

    // The icon of simulation id is a 32 x 32 picture, as the navigator and a minimised frame
    // show it.
    void ExpectIconIs32By32(int id) const {
        HICON icon = ::LoadIcon(module, MAKEINTRESOURCE(id));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(::GetIconInfo(icon, &info));
        BITMAP bm{};
        ::GetObject(info.hbmColor, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, 32);
        EXPECT_EQ(bm.bmHeight, 32);
        ::DeleteObject(info.hbmColor);
        ::DeleteObject(info.hbmMask);
    }

    platform::harness::Session session;
    HINSTANCE module = nullptr;
    lab::simulation_exports::TGetNum getNum = nullptr;
    lab::simulation_exports::TGetResId getResId = nullptr;
    lab::simulation_exports::TCreateWindow create = nullptr;
    std::unique_ptr<TSimulationWindow> window;
};

}  // namespace module_testing
