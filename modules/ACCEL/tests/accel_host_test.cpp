// The constant-acceleration window as the hosting program and the user meet it: the exports,
// the opening mode and controls, the run's end at the strip's edge, the buttons' modes, the
// handles at the arrow tips with the bands, and the walking person's frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "accel_ids.h"
#include "accel_man.h"
#include "accel_modes.h"
#include "accel_picture_window.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/simulation_window.h"
#include "module_testing/simulation_module_test.h"
#include "platform/harness.h"
#include "scenekit/drag_handle.h"
#include "scenekit/floating_band.h"
#include "scenekit/host_window.h"
#include "win/windows.h"

namespace {

class AccelHost : public module_testing::SimulationModuleTest, public TControlChangeListener {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenInFrame(ACCEL_MODULE, IDSIM_ACCEL, 420, 400, this));
        host = dynamic_cast<THostWindow*>(framed);
        ASSERT_NE(host, nullptr);
        scene = static_cast<TAccelPictureWindow*>(ChildWindow(ID_PICTURE));
        v0Band = dynamic_cast<TFloatingBand*>(ChildWindow(ID_VELOCITYBAND));
        aBand = dynamic_cast<TFloatingBand*>(ChildWindow(ID_ACCELERATIONBAND));
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(v0Band, nullptr);
        ASSERT_NE(aBand, nullptr);
    }

    // The host's child window with the id (the host's own regions over its child windows bear
    // their ids too).
    TObjWindowBase* ChildWindow(int id) const {
        for (TObjWindowBase* w : host->GetChildWindows()) {
            if (w->GetId() == id) {
                return w;
            }
        }
        return nullptr;
    }

    // TControlChangeListener.
    void CompleteProcess(TSimulationWindow*) override { ++completions; }
    void FCChanged(TSimulationWindow*, int id, double value, int final) override {
        fc.push_back({id, value, final});
    }
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int id, int, int) override { buttons.push_back(id); }
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
        }
        platform::harness::PumpUntilIdle();
    }
    // A click on a button of the host, then the tick that applies its mode.
    void Press(int id) {
        const HWND button = GetDlgItem(host->GetHandle(), id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(IsWindowVisible(button)) << id;
        RECT r{};
        GetClientRect(button, &r);
        platform::harness::Click(button, POINT{r.right / 2, r.bottom / 2});
        platform::harness::PumpUntilIdle();
        Step();
    }
    // A drag in the scene from one point to another (scene coordinates).
    void Drag(const TPoint& from, const TPoint& to) {
        const HWND w = scene->GetHandle();
        platform::harness::MouseMove(w, POINT{from.x, from.y});
        platform::harness::MouseDown(w, POINT{from.x, from.y});
        platform::harness::PumpUntilIdle();
        platform::harness::MouseMove(w, POINT{(from.x + to.x) / 2, to.y});
        platform::harness::PumpUntilIdle();
        platform::harness::MouseMove(w, POINT{to.x, to.y});
        platform::harness::PumpUntilIdle();
        platform::harness::MouseUp(w, POINT{to.x, to.y});
        platform::harness::PumpUntilIdle();
    }
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(host->GetHandle(), id)); }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(host->GetHandle(), id)); }
    const TAccelMotion& Motion() const { return scene->GetMotion(); }
    TPoint HandleAt(const TDraggableHandle* h) const { return h->refPoint; }

    struct TFc {
        int id;
        double value;
        int final;
    };

    THostWindow* host = nullptr;
    TAccelPictureWindow* scene = nullptr;
    TFloatingBand* v0Band = nullptr;
    TFloatingBand* aBand = nullptr;
    int completions = 0;
    std::vector<TFc> fc;
    std::vector<int> buttons;
};

TEST_F(AccelHost, OpensRunningWithTheStopButtonAndGrayedBands) {
    EXPECT_EQ(host->Size().cx, 400);
    EXPECT_EQ(host->Size().cy, 377);
    EXPECT_EQ(host->GetCurrentMode(), modeRun);
    EXPECT_TRUE(Visible(ID_STOP));
    EXPECT_FALSE(Visible(ID_RUN));
    EXPECT_TRUE(Enabled(ID_INIT));
    EXPECT_FALSE(Enabled(ID_VELOCITYBAND));
    EXPECT_FALSE(Enabled(ID_ACCELERATIONBAND));
    EXPECT_DOUBLE_EQ(v0Band->Get(), 0.5);
    EXPECT_DOUBLE_EQ(aBand->Get(), 0.02);
    // The person facing +x stands at the strip's centre, the other one is off.
    EXPECT_TRUE(scene->GetRightMan()->IsEnabled());
    EXPECT_FALSE(scene->GetLeftMan()->IsEnabled());
    EXPECT_EQ(scene->GetCurrentMan(), scene->GetRightMan());
    EXPECT_EQ(scene->GetRightMan()->refPoint, TPoint(153, 5));
    EXPECT_NEAR(scene->GetRightMan()->GetMaxVelocity(), 2.8231, 1e-4);
    EXPECT_NEAR(scene->GetRightMan()->GetTicksPerFrame(), 5.6462, 1e-4);
    // The handles sit at the tips of the arrows.
    EXPECT_EQ(HandleAt(scene->GetVelocityHandle()), TPoint(203, 5));
    EXPECT_EQ(HandleAt(scene->GetAccelerationHandle()), TPoint(213, 15));
}

TEST_F(AccelHost, TheHostingProgramFindsTheControlsUnderTheirDefaultNames) {
    auto idOf = [](const auto& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        return i == TControlRegistrarImpl::kNotFound ? 0 : registrar[i]->GetId();
    };
    EXPECT_EQ(idOf(host->fcRegistrar, "fc0"), ID_VELOCITYBAND);
    EXPECT_EQ(idOf(host->fcRegistrar, "fc1"), ID_ACCELERATIONBAND);
    EXPECT_EQ(idOf(host->bcRegistrar, "bc0"), ID_RUN);
    EXPECT_EQ(idOf(host->bcRegistrar, "bc1"), ID_STOP);
    EXPECT_EQ(idOf(host->bcRegistrar, "bc2"), ID_INIT);
    EXPECT_EQ(idOf(host->shRegistrar, "sh0"), ID_OUTPUT);
    EXPECT_EQ(idOf(host->pcRegistrar, "pc0"), ID_VELOCITYHANDLE);
    EXPECT_EQ(idOf(host->pcRegistrar, "pc1"), ID_ACCELERATIONHANDLE);
}

TEST_F(AccelHost, TheRunEndsOnTheTickAfterThePersonLeftTheStripWithOneCompletion) {
    // x = 0.5 t + 0.01 t^2 passes 193 m at t = 117 (195.39 m).
    Step(117);
    EXPECT_EQ(completions, 0);
    EXPECT_DOUBLE_EQ(Motion().time, 117);
    EXPECT_GT(Motion().coordinate, 193);
    EXPECT_EQ(host->GetCurrentMode(), modeRun);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
    EXPECT_EQ(Motion().time, 0);
    EXPECT_EQ(Motion().coordinate, 0);
    EXPECT_EQ(Motion().path, 0);
    EXPECT_EQ(Motion().velocity, 0.5);
    EXPECT_EQ(scene->GetRightMan()->refPoint, TPoint(153, 5));
    EXPECT_EQ(scene->GetRightMan()->GetCurrent(), 0);
    // The choice mode: the bands and the run button are back, nothing moves any more.
    EXPECT_TRUE(Enabled(ID_VELOCITYBAND));
    EXPECT_TRUE(Visible(ID_RUN));
    EXPECT_FALSE(Visible(ID_STOP));
    Step(50);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Motion().time, 0);
    // "Старт" runs the same experiment again, to the same end.
    Press(ID_RUN);
    EXPECT_EQ(host->GetCurrentMode(), modeRun);
    Step(117);
    EXPECT_DOUBLE_EQ(Motion().time, 117);
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
}

TEST_F(AccelHost, RestartingWithNoStartVelocityLeavesNoPersonOnTheStrip) {
    Press(ID_INIT);
    v0Band->SetPosition(0.0, TEvent::evSet);
    aBand->SetPosition(0.1, TEvent::evSet);
    Press(ID_RUN);
    // x = 0.05 t^2 passes 193 m at t = 63; the restart comes on the next tick.
    Step(64);
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(scene->GetRightMan()->IsEnabled());
    EXPECT_FALSE(scene->GetLeftMan()->IsEnabled());
}

TEST_F(AccelHost, StopHoldsEverythingAndRunContinuesFromThere) {
    Step(20);
    const TAccelMotion before = Motion();
    const int frameBefore = scene->GetRightMan()->GetCurrent();
    Press(ID_STOP);
    EXPECT_EQ(host->GetCurrentMode(), modeStop);
    EXPECT_TRUE(Visible(ID_RUN));
    EXPECT_FALSE(Enabled(ID_VELOCITYBAND));
    Step(30);
    EXPECT_EQ(Motion().time, before.time);
    EXPECT_EQ(scene->GetRightMan()->GetCurrent(), frameBefore);
    EXPECT_EQ(scene->GetRightMan()->GetTickCount(), 0);
    Press(ID_RUN);
    Step();
    EXPECT_EQ(Motion().time, before.time + 1);
    EXPECT_DOUBLE_EQ(Motion().coordinate, 0.5 * 21 + 0.01 * 21 * 21);
}

// A stopped run that turned goes on with the person facing the way it moves.
TEST_F(AccelHost, RunAfterAStopKeepsTheTurnedPersonFacingBack) {
    Press(ID_INIT);
    aBand->SetPosition(-0.1, TEvent::evSet);
    Press(ID_RUN);
    Step(10);  // v = 0.5 - 0.1 t < 0 from t = 6
    ASSERT_EQ(scene->GetCurrentMan(), scene->GetLeftMan());
    Press(ID_STOP);
    Press(ID_RUN);
    EXPECT_EQ(scene->GetCurrentMan(), scene->GetLeftMan());
    EXPECT_FALSE(scene->GetRightMan()->IsEnabled());
    EXPECT_TRUE(scene->GetLeftMan()->IsEnabled());
}

TEST_F(AccelHost, TheHandlesWorkOnlyInTheChoiceMode) {
    Drag(TPoint(203, 5), TPoint(163, 5));
    EXPECT_DOUBLE_EQ(v0Band->Get(), 0.5);
    EXPECT_DOUBLE_EQ(Motion().initialVelocity, 0.5);
    Press(ID_STOP);
    Drag(TPoint(203, 5), TPoint(163, 5));
    EXPECT_DOUBLE_EQ(Motion().initialVelocity, 0.5);
    Press(ID_INIT);
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
    EXPECT_FALSE(Enabled(ID_INIT));
    Drag(TPoint(203, 5), TPoint(163, 5));
    EXPECT_DOUBLE_EQ(Motion().initialVelocity, -1.0);
}

// Each drag ends at a point of the scene; the handle's offset from the centre (193) is rounded
// to an even number of pixels and clamped to its range.
TEST_F(AccelHost, AHandleDragSetsItsValueInStepsAndTheBandFollows) {
    Press(ID_INIT);
    struct TCase {
        bool velocity;
        int toX;
        double value;
        int handleX;
    };
    const TCase cases[] = {
        {true, 200, 0.4, 200},      // 7 right: 3.5 rounds to 4
        {true, 186, -0.3, 186},     // 7 left: -3.5 rounds to -3
        {true, 300, 1.0, 213},      // clamped at +20
        {true, 10, -1.0, 173},      // clamped at -20
        {true, 193, 0.0, 193},      //
        {false, 190, -0.002, 190},  // 3 left
        {false, 380, 0.1, 293},     // clamped at +100
        {false, 0, -0.1, 93},       // clamped at -100
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.toX);
        TDraggableHandle* h =
            c.velocity ? scene->GetVelocityHandle() : scene->GetAccelerationHandle();
        const int line = c.velocity ? 5 : 15;
        Drag(HandleAt(h), TPoint(c.toX, line + 30));
        EXPECT_EQ(HandleAt(h), TPoint(c.handleX, line));
        const TFloatingBand* band = c.velocity ? v0Band : aBand;
        EXPECT_NEAR(band->Get(), c.value, 1e-9);
        EXPECT_NEAR(c.velocity ? Motion().initialVelocity : Motion().acceleration, c.value, 1e-9);
        // Both persons took the value, so whichever walks knows it.
        for (TAccelMan* man : {scene->GetLeftMan(), scene->GetRightMan()}) {
            EXPECT_NEAR(c.velocity ? man->GetVelocity() : man->GetAcceleration(), c.value, 1e-9);
        }
    }
    // The band moved by the handle reported nothing to the hosting program by itself.
    for (const TFc& f : fc) {
        EXPECT_NE(f.id, ID_VELOCITYBAND);
        EXPECT_NE(f.id, ID_ACCELERATIONBAND);
    }
}

TEST_F(AccelHost, ABandMovesItsHandleAndTheStartPerson) {
    Press(ID_INIT);
    v0Band->SetPosition(-0.5, TEvent::evSet);
    EXPECT_EQ(HandleAt(scene->GetVelocityHandle()), TPoint(183, 5));
    EXPECT_EQ(Motion().initialVelocity, -0.5);
    EXPECT_EQ(scene->GetCurrentMan(), scene->GetLeftMan());
    EXPECT_TRUE(scene->GetLeftMan()->IsEnabled());
    EXPECT_FALSE(scene->GetRightMan()->IsEnabled());
    EXPECT_EQ(scene->GetLeftMan()->refPoint, TPoint(153, 5));
    aBand->SetPosition(-0.05, TEvent::evSet);
    EXPECT_EQ(HandleAt(scene->GetAccelerationHandle()), TPoint(143, 15));
    EXPECT_NEAR(scene->GetLeftMan()->GetMaxVelocity(), std::sqrt(0.05 * 386 + 0.25), 1e-9);
}

// Start values: the first frame changes come on running ticks 5 and 10; frames 0 to 14 play
// once, then frames 8 to 14 repeat.
TEST_F(AccelHost, TheStrideRepeatsAfterFrame14AtTheRateOfTheVelocity) {
    TAccelMan* man = scene->GetRightMan();
    std::vector<int> changes;
    std::vector<int> order{man->GetCurrent()};
    for (int tick = 1; tick <= 110; ++tick) {
        Step();
        if (man->GetCurrent() != order.back()) {
            changes.push_back(tick);
            order.push_back(man->GetCurrent());
        }
    }
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes[0], 5);
    EXPECT_EQ(changes[1], 10);
    ASSERT_GE(order.size(), 20u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(order[std::size_t(i)], i);
    }
    for (std::size_t i = 15; i < order.size(); ++i) {
        EXPECT_EQ(order[i], 8 + int(i - 15) % 7) << i;
    }
    EXPECT_EQ(man->GetFirstPass(), 0);
    // At the strip's edge the frame changes on every tick.
    EXPECT_LE(man->GetTicksPerFrame(), 1.05);
}

// The screen pixels of a window's client area.
std::vector<COLORREF> Pixels(HWND w) {
    RECT r{};
    GetClientRect(w, &r);
    std::vector<COLORREF> out;
    for (int y = 0; y < r.bottom; ++y) {
        for (int x = 0; x < r.right; ++x) {
            out.push_back(platform::harness::GetWindowPixel(w, x, y));
        }
    }
    return out;
}

// The pixels of the window on the screen and after its buffer was copied to the screen again.
void ExpectScreenIsBuffer(HWND w, const char* what) {
    const std::vector<COLORREF> shown = Pixels(w);
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(shown, Pixels(w)) << what;
}

// After running ticks the scene on the screen is the scene drawn whole from its objects, and
// each graph on the screen is what its buffer holds (the curves live only there); also across
// a stop, a turn and the restart at the strip's edge.
TEST_F(AccelHost, RunningLeavesNoTrailsInTheSceneOrTheGraphs) {
    const HWND graph1 = ChildWindow(ID_GRAPH1)->GetWindowPart()->GetHandle();
    const HWND graph2 = ChildWindow(ID_GRAPH2)->GetWindowPart()->GetHandle();
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const std::vector<COLORREF> stepped = Pixels(scene->GetHandle());
        scene->ShowAll();
        platform::harness::PumpUntilIdle();
        EXPECT_EQ(stepped, Pixels(scene->GetHandle()));
        ExpectScreenIsBuffer(graph1, "graph 1");
        ExpectScreenIsBuffer(graph2, "graph 2");
    };
    Step(37);
    check("running");
    Press(ID_STOP);
    Step(3);
    Press(ID_RUN);
    Step(5);
    check("after a stop");
    Press(ID_INIT);
    aBand->SetPosition(-0.1, TEvent::evSet);
    v0Band->SetPosition(1.0, TEvent::evSet);
    Press(ID_RUN);
    Step(25);
    check("after the turn");
    Step(50);
    ASSERT_EQ(completions, 1);
    check("after the restart");
}

// A stop's tick draws nothing into the graphs: no piece of curve at the heads.
TEST_F(AccelHost, AStopTickLeavesTheGraphsAsTheyAre) {
    const HWND graph1 = ChildWindow(ID_GRAPH1)->GetWindowPart()->GetHandle();
    const HWND graph2 = ChildWindow(ID_GRAPH2)->GetWindowPart()->GetHandle();
    Step(30);
    const std::vector<COLORREF> before1 = Pixels(graph1);
    const std::vector<COLORREF> before2 = Pixels(graph2);
    Press(ID_STOP);
    Step(2);
    EXPECT_EQ(before1, Pixels(graph1));
    EXPECT_EQ(before2, Pixels(graph2));
}

}  // namespace
