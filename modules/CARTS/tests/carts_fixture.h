// The carts simulation in the test program: a headless session with the laboratory's fonts and
// colours from a start directory of the test's own, the host built by its creator in a frame at
// the screen's top-left, its scene, carts, bands and read-out, and the user's input and the
// hosting program's ticks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cart.h"
#include "cart_area.h"
#include "cart_host.h"
#include "cart_values.h"
#include "carts_ids.h"
#include "carts_modes.h"
#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "hostlink/resource_readers.h"
#include "scenekit/drag_handle_in_line.h"
#include "scenekit/floating_band.h"

class TCartsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        environment = std::make_unique<TEnvironment>(start.Program().c_str());
        frame = platform::harness::OpenTestFrame(700, 400);
        host = static_cast<TCartHost*>(CreateCartHost());
        host->SetParent(frame.get());
        host->Create();
        platform::harness::PumpUntilIdle();
        area = Window<TCartArea>(ID_AREA);
        values = Window<TCartValues>(ID_VALUES);
        ASSERT_NE(area, nullptr);
        ASSERT_NE(values, nullptr);
        cart1 = area->GetCart1();
        cart2 = area->GetCart2();
    }
    void TearDown() override {
        frame.reset();
        platform::harness::PumpUntilIdle();
        environment.reset();
    }

    // The child window with the id, at any depth (the host's regions that stand for its
    // windows bear their ids too).
    template <class T>
    T* Window(int id, const TObjWindowBase* in = nullptr) const {
        const TObjWindowBase* parent = in ? in : host;
        if (!parent) {
            return nullptr;
        }
        for (TObjWindowBase* w : parent->GetChildWindows()) {
            if (w->GetId() == id) {
                return dynamic_cast<T*>(w);
            }
            if (T* found = Window<T>(id, w)) {
                return found;
            }
        }
        return nullptr;
    }
    TFloatingBand* Band(int id) const { return Window<TFloatingBand>(id); }
    HWND Handle() const { return host->GetHandle(); }
    // Ticks of the hosting program, each followed by its messages.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::PumpUntilIdle();
        }
    }
    // A click of the user at a point of the host's client area, then one tick.
    void Click(int x, int y) {
        platform::harness::Click(Handle(), POINT{x, y});
        platform::harness::PumpUntilIdle();
        Step();
    }
    // The middle of a control of the resource script; the stop button stands where the run
    // button does.
    void ClickControl(int id) {
        const TRect r = LoadRect(id == ID_STOP ? ID_RUN : id, host->GetModule());
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // Where a cart's handle stands, in the host's client coordinates.
    POINT HandleAt(const TCart* cart) const {
        const TPoint p = cart->GetAbsRefPoint() + cart->GetHandle()->refPoint;
        const TRect r = LoadRect(ID_AREA, host->GetModule());
        return POINT{r.left + p.x, r.top + p.y};
    }

    platform::harness::Session session;
    lab_testing::LabStartDir start{"carts-test"};
    const std::filesystem::path& dir = start.Path();
    std::unique_ptr<TEnvironment> environment;
    std::unique_ptr<TWindow> frame;
    TCartHost* host = nullptr;
    TCartArea* area = nullptr;
    TCartValues* values = nullptr;
    TCart* cart1 = nullptr;
    TCart* cart2 = nullptr;
};
