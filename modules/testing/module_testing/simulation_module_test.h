// A simulation module as the hosting program opens it: loaded, its three exports found, the
// window of one of its simulations created; the module is freed after each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/control_change_listener.h"
#include "hostlink/simulation_exports.h"
#include "hostlink/simulation_window.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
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

    // Loads file, which must hold the one simulation id, and opens its window in a frame of
    // width x height on the headless screen, as the hosting program shows it; listener hears its
    // reports. The frame owns the window (framed) and is closed after each test.
    void OpenInFrame(const char* file, int id, int width, int height,
                     TControlChangeListener* listener = nullptr) {
        Load(file);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(getNum(), 1);
        ASSERT_EQ(getResId(0), id);
        frame = platform::harness::OpenTestFrame(width, height);
        framed = create(0);
        ASSERT_NE(framed, nullptr);
        framed->controlChangeListener = listener;
        framed->SetParent(frame.get());
        framed->Create();
        platform::harness::PumpUntilIdle();
    }

    void TearDown() override {
        if (frame) {
            frame.reset();
            platform::harness::PumpUntilIdle();
        }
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

    // The icon of simulation id drawn on a white 32 x 32 cell: pixels[y * 32 + x].
    void DrawIconOnWhite(int id, std::array<COLORREF, 32 * 32>& pixels) const {
        HICON icon = ::LoadIcon(module, MAKEINTRESOURCE(id));
        ASSERT_NE(icon, nullptr);
        HDC screen = ::GetDC(nullptr);
        HDC dc = ::CreateCompatibleDC(screen);
        HBITMAP cell = ::CreateCompatibleBitmap(screen, 32, 32);
        ::ReleaseDC(nullptr, screen);
        HGDIOBJ old = ::SelectObject(dc, cell);
        RECT all{0, 0, 32, 32};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        const bool drawn = ::DrawIcon(dc, 0, 0, icon);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                pixels[std::size_t(y * 32 + x)] = ::GetPixel(dc, x, y);
            }
        }
        ::SelectObject(dc, old);
        ::DeleteObject(cell);
        ::DeleteDC(dc);
        ASSERT_TRUE(drawn);
    }

    // The icon of simulation id is drawn over its whole cell, not in one quarter of it: each
    // 16 x 16 quarter holds more than 40 pixels that are not white.
    void ExpectIconInkInEachQuarter(int id) const {
        std::array<COLORREF, 32 * 32> pixels{};
        ASSERT_NO_FATAL_FAILURE(DrawIconOnWhite(id, pixels));
        for (int quarter = 0; quarter < 4; ++quarter) {
            SCOPED_TRACE(quarter);
            const int left = (quarter % 2) * 16;
            const int top = (quarter / 2) * 16;
            int ink = 0;
            for (int y = top; y < top + 16; ++y) {
                for (int x = left; x < left + 16; ++x) {
                    ink += pixels[std::size_t(y * 32 + x)] != RGB(255, 255, 255) ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 40);
        }
    }

    platform::harness::Session session;
    HINSTANCE module = nullptr;
    lab::simulation_exports::TGetNum getNum = nullptr;
    lab::simulation_exports::TGetResId getResId = nullptr;
    lab::simulation_exports::TCreateWindow create = nullptr;
    std::unique_ptr<TSimulationWindow> window;
    std::unique_ptr<TWindow> frame;
    TSimulationWindow* framed = nullptr;
};

}  // namespace module_testing
