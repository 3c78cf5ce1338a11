// The simulation frames in the desktop: what a frame plugs into its window, its caption and
// icon, its registration with the manager, its end, and the frames that cannot open.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <string>
#include <vector>

#include "hostlink/control_change_listener.h"
#include "hostlink/environment.h"
#include "hostlink/run_settings.h"
#include "scenekit/host_window.h"
#include "owl/applicat.h"
#include "owl/gdiobjec.h"
#include "platform/cp1251.h"
#include "simcontrol/hint_device.h"
#include "simcontrol/managed_mdi_child.h"
#include "simcontrol_fixture.h"
#include "stepsims_ids.h"

namespace simcontrol_test {
namespace {

class TNoteHints : public THintDeviceBase {
  protected:
    void ShowHint(const char*) override {}
};

using SimulationFrame = SimDesk;

TEST_F(SimulationFrame, PlugsFrameHintsAndListenerIntoItsWindowAndJoinsTheManager) {
    TNoteHints hints;
    Manager().SetHintDevice(&hints);
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    ASSERT_TRUE(frame->IsValid());
    TSimulationWindow* window = frame->GetSimulationWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetHandle());
    EXPECT_EQ(window->frame, static_cast<TSimulationFrameBase*>(frame));
    EXPECT_EQ(window->hintReceiver, &hints);
    EXPECT_NE(window->controlChangeListener, nullptr);
    EXPECT_EQ(frame->GetClientWindow(), window);
    EXPECT_EQ(frame->GetWindowText(), platform::Utf8ToCp1251("Счётчик шагов"));
    EXPECT_EQ(frame->GetResId(), IDSIM_COUNTER);
    ASSERT_NE(frame->GetIcon(), nullptr);
    ASSERT_EQ(Manager().GetFrames().size(), 1u);
    EXPECT_EQ(Manager().GetFrames()[0], frame);
    EXPECT_EQ(Manager().GetManagedChildren().size(), 1u);

    // The listener takes every report without complaint.
    window->FCChanged(1, 2.0, 1);
    window->SCChanged(1, "text", 0);
    window->CompleteProcess();

    // A hint device set later reaches the open windows too.
    TNoteHints other;
    Manager().SetHintDevice(&other);
    EXPECT_EQ(window->hintReceiver, &other);
    Manager().SetHintDevice(nullptr);
}

TEST_F(SimulationFrame, TheActiveFrameHoldsTheActiveSimulationWindow) {
    TMDISimulationFrame* first = Open("stepsims.SIM", 0);
    TMDISimulationFrame* second = Open("stepsims.SIM", 1);
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(TSimulationWindow::active, second->GetSimulationWindow());
    first->Activate(1);
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(TSimulationWindow::active, first->GetSimulationWindow());
    // A child that holds no simulation takes the activation away from both.
    auto* other = new TManagedMDIChild(Manager(), "other", nullptr);
    other->Create();
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(TSimulationWindow::active, nullptr);
}

TEST_F(SimulationFrame, ClosingDestroysTheWindowAndLeavesTheManager) {
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    Open("stepsims.SIM", 1);
    EXPECT_EQ(Alive(), 2);
    frame->CloseWindow();
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(Manager().GetFrames().size(), 1u);
    EXPECT_EQ(Manager().GetManagedChildren().size(), 1u);
    Manager().Tick(1);  // the one left still steps, the closed one is not touched
    EXPECT_EQ(Steps(static_cast<TMDISimulationFrame*>(Manager().GetFrames()[0])), 1);
}

TEST_F(SimulationFrame, TheModuleIsFreedOnlyAfterItsWindow) {
    // Without the fixture's own reference the module goes with the frame, so a window
    // destroyed after its module would run code that is gone.
    stepsims.reset();
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    ASSERT_TRUE(frame->IsValid());
    Manager().Tick(1);
    frame->CloseWindow();
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(Manager().GetFrames().empty());
    // And frames still open when the desktop goes are ended in the same order.
    Open("stepsims.SIM", 1);
    desk.reset();
    platform::harness::PumpUntilIdle();
    stepsims = std::make_unique<TModule>((dir / "stepsims.SIM").c_str());
    EXPECT_EQ(Alive(), 0);
}

TEST_F(SimulationFrame, AFrameThatCannotOpenSaysWhyAndLeavesNothingBehind) {
    WriteFile("junk.SIM", "no module");
    struct TCase {
        const char* module;
        int number;
        TSimulationClass::TFailure failure;
        const char* text;
    };
    std::vector<TCase> cases = {
        {"missing.SIM", 0, TSimulationClass::TFailure::NoModule,
         "Не удаётся загрузить модуль симуляции «missing.SIM»."},
        {"junk.SIM", 0, TSimulationClass::TFailure::NoModule,
         "Не удаётся загрузить модуль симуляции «junk.SIM»."},
        {"stepsims.SIM", 2, TSimulationClass::TFailure::NoWindow,
         "Модуль «stepsims.SIM» не создал окно симуляции № 2."},
        {"stepsims.SIM", 3, TSimulationClass::TFailure::NoWindow,
         "Модуль «stepsims.SIM» не создал окно симуляции № 3."},
        {"stepsims.SIM", 9, TSimulationClass::TFailure::NoWindow,
         "Модуль «stepsims.SIM» не создал окно симуляции № 9."},
        {"", 0, TSimulationClass::TFailure::NoModule, "Не удаётся загрузить модуль симуляции «»."},
    };
    // A library that loads but has no simulation exports.
    const std::string library = SCENEKIT_LIBRARY;
    const std::string notSimulation = "Файл «" + library + "» не является модулем симуляций.";
    cases.push_back({library.c_str(), 0, TSimulationClass::TFailure::NotASimulationModule,
                     notSimulation.c_str()});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.module + std::string(" ") + std::to_string(c.number));
        platform::msgbox::ClearShown();
        auto* frame = new TMDISimulationFrame(Manager(), c.module, std::int16_t(c.number));
        EXPECT_FALSE(frame->IsValid());
        EXPECT_EQ(frame->GetFailure(), c.failure);
        EXPECT_EQ(frame->GetSimulationWindow(), nullptr);
        EXPECT_EQ(frame->GetSimulationModule(), nullptr);
        const auto& boxes = platform::msgbox::ShownBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, platform::Utf8ToCp1251(c.text));
        EXPECT_EQ(boxes[0].caption, platform::Utf8ToCp1251("Симуляция"));
        EXPECT_EQ(boxes[0].owner, Manager().GetHandle());
        EXPECT_FALSE(frame->Create());
        EXPECT_FALSE(frame->GetHandle());
        platform::harness::PumpUntilIdle();
        EXPECT_EQ(Manager().NumChildren(), 0u);
        EXPECT_TRUE(Manager().GetFrames().empty());
        EXPECT_TRUE(Manager().GetManagedChildren().empty());
    }
    // The desktop goes on working.
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    EXPECT_TRUE(frame->IsValid());
    EXPECT_EQ(Manager().GetFrames().size(), 1u);
}

// The simulation's first panel (its window's only popup child).
TWindow* FirstPanel(TSimulationWindow* window) {
    return window->FirstThat([](TWindow* w, void*) { return (w->GetStyle() & WS_POPUP) != 0; });
}

TEST_F(SimulationFrame, PanelsFollowTheFrameWhenItMoves) {
    TMDISimulationFrame* frame = Open("stepsims.SIM", 4);
    TSimulationWindow* window = frame->GetSimulationWindow();
    ASSERT_EQ(window->GetPopupsNum(), 1u);
    TWindow* panel = FirstPanel(window);
    ASSERT_NE(panel, nullptr);
    auto offset = [&] {
        return panel->GetWindowRect().TopLeft() - window->GetWindowRect().TopLeft();
    };
    EXPECT_EQ(offset(), TSize(100, 0));
    // Dragged 10 pixels to the right, it keeps that offset when the frame moves.
    const TRect p = panel->GetWindowRect();
    panel->MoveWindow(p.left + 10, p.top, p.Width(), p.Height(), true);
    platform::harness::PumpUntilIdle();
    const TRect f = frame->GetWindowRect();
    frame->SetWindowPos(nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    platform::harness::PumpUntilIdle();
    ASSERT_NE(frame->GetWindowRect().TopLeft(), f.TopLeft());
    EXPECT_EQ(offset(), TSize(110, 0));
}

TEST_F(SimulationFrame, TabMovesBetweenTheControlsOfTheSimulation) {
    TApplication app("keys");
    TMDISimulationFrame* frame = Open("stepsims.SIM", 4);
    TSimulationWindow* window = frame->GetSimulationWindow();
    HWND first = ::GetDlgItem(window->GetHandle(), 1);
    HWND second = ::GetDlgItem(window->GetHandle(), 2);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(frame->IsKBHandlerEnabled());
    ::SetFocus(first);
    auto press = [&](std::vector<UINT> keys) {
        for (UINT k : keys) {
            platform::harness::KeyDown(k);
        }
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
            platform::harness::KeyUp(*k);
        }
        app.PumpWaitingMessages();
    };
    press({VK_TAB});
    EXPECT_EQ(::GetFocus(), second);
    press({VK_SHIFT, VK_TAB});
    EXPECT_EQ(::GetFocus(), first);
    // From the simulation window itself Tab goes to its first control.
    ::SetFocus(window->GetHandle());
    press({VK_TAB});
    EXPECT_EQ(::GetFocus(), first);
}

TEST_F(SimulationFrame, AMinimizedFrameShowsTheSimulationsIcon) {
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    frame->Show(SW_MINIMIZE);
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(frame->IsIconic());
    frame->Invalidate();
    frame->UpdateWindow();
    platform::harness::PumpUntilIdle();
    // The counter's icon is a green and blue checkerboard of 8-pixel squares over 32 x 32.
    EXPECT_EQ(platform::harness::GetWindowPixel(frame->GetHandle(), 1, 1), RGB(0, 255, 0));
    EXPECT_EQ(platform::harness::GetWindowPixel(frame->GetHandle(), 9, 1), RGB(0, 0, 255));
    EXPECT_EQ(platform::harness::GetWindowPixel(frame->GetHandle(), 30, 30), RGB(0, 255, 0));
    EXPECT_EQ(platform::harness::GetWindowPixel(frame->GetHandle(), 30, 22), RGB(0, 0, 255));
    EXPECT_FALSE(frame->GetSimulationWindow()->IsWindowVisible());
    frame->Show(SW_RESTORE);
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(frame->GetSimulationWindow()->IsWindowVisible());
}

}  // namespace
}  // namespace simcontrol_test

namespace simcontrol_test {
namespace {

// A real simulation host of the test module in the desktop, with the program-wide environment
// that such hosts draw with.
class HostInDesk : public SimDesk {
  protected:
    void SetUp() override {
        SimDesk::SetUp();
        setenv("LAB_WIN_INI", (dir / "WIN.INI").c_str(), 1);
        environment = std::make_unique<TEnvironment>((dir / "labdesk").c_str());
    }
    void TearDown() override {
        desk.reset();
        platform::harness::PumpUntilIdle();
        environment.reset();
        unsetenv("LAB_WIN_INI");
        SimDesk::TearDown();
    }
    std::unique_ptr<TEnvironment> environment;
};

TEST_F(HostInDesk, TheTestModulesHostStepsOnTicksWithTheStepValue) {
    TMDISimulationFrame* frame = Open("testsims.SIM", 0);
    ASSERT_TRUE(frame->IsValid());
    auto* host = dynamic_cast<THostWindow*>(frame->GetSimulationWindow());
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->frame, static_cast<TSimulationFrameBase*>(frame));
    TSCCustomValues::SetPseudoPassedTicks(3);
    Manager().Tick(1);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(host->GetStepValue(), 3);
    frame->CloseWindow();
    platform::harness::PumpUntilIdle();
    EXPECT_TRUE(Manager().GetFrames().empty());
}

}  // namespace
}  // namespace simcontrol_test
