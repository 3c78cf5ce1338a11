// The hosting program's view of the light clock: its exports and controls, the modes the
// buttons cause, the run that ends on the moving clock's arrival with one completion notice,
// and the buffered scene whose screen always equals a full repaint.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hostlink/control_change_listener.h"
#include "hostlink/resource_readers.h"
#include "lightclock_ids.h"
#include "lightclock_modes.h"
#include "module_testing/simulation_module_test.h"
#include "owl/module.h"
#include "platform/harness.h"
#include "scenekit/host_window.h"

namespace {

class TListener : public TControlChangeListener {
  public:
    void CompleteProcess(TSimulationWindow*) override { ++completed; }
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}
    int completed = 0;
};

class Lightclock : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            OpenInFrame(LIGHTCLOCK_MODULE, IDSIM_LIGHTCLOCK, 500, 400, &listener));
        host = dynamic_cast<THostWindow*>(framed);
        ASSERT_NE(host, nullptr);
        resources = std::make_unique<TModule>(LIGHTCLOCK_MODULE, module);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::AdvanceTime(55);
        }
        platform::harness::PumpUntilIdle();
    }
    // A click on a button of the host, by its id.
    void Click(int id) {
        const TRect r = LoadRect(id == ID_STOP ? ID_RUN : id, resources.get());
        platform::harness::Click(host->GetHandle(),
                                 POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        platform::harness::PumpUntilIdle();
    }
    TFloatingControlBase* Gamma() {
        const int i = host->fcRegistrar.Find("gamma");
        return i == TControlRegistrarImpl::kNotFound ? nullptr : host->fcRegistrar[i];
    }
    // Steps until the run is over; the number of steps it took.
    int RunToTheEnd() {
        Click(ID_RUN);
        int steps = 0;
        while (host->GetRequestedMode() == modeRun && steps < 1000) {
            Step();
            ++steps;
        }
        return steps;
    }

    std::unique_ptr<TModule> resources;  // the module, for its resources
    THostWindow* host = nullptr;
    TListener listener;
};

TEST_F(Lightclock, OpensWithTheChoiceOfGammaAtItsFirstValue) {
    EXPECT_EQ(LoadSimId(IDSIM_LIGHTCLOCK, resources.get()), "ph.str.time");
    EXPECT_EQ(host->GetCurrentMode(), modeInit);
    EXPECT_EQ(host->Size(), TSize(400, 340));
    TFloatingControlBase* gamma = Gamma();
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->GetId(), ID_GAMMA);
    EXPECT_DOUBLE_EQ(gamma->Get(), 1.41);
    EXPECT_DOUBLE_EQ(gamma->Min(), 1.05);
    EXPECT_DOUBLE_EQ(gamma->Max(), 1.45);
    EXPECT_TRUE(gamma->CanSet());
    EXPECT_NE(host->shRegistrar.Find("output"), TControlRegistrarImpl::kNotFound);
    const HWND init = ::GetDlgItem(host->GetHandle(), ID_INIT);
    ASSERT_NE(init, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(init));
}

TEST_F(Lightclock, TheButtonsSwitchTheModesAndGammaIsChosenOnlyInTheChoice) {
    const HWND run = ::GetDlgItem(host->GetHandle(), ID_RUN);
    const HWND stop = ::GetDlgItem(host->GetHandle(), ID_STOP);
    const HWND init = ::GetDlgItem(host->GetHandle(), ID_INIT);
    const HWND band = ::GetDlgItem(host->GetHandle(), ID_GAMMA);
    ASSERT_TRUE(run && stop && init && band);
    struct TState {
        TMode mode;
        bool run, stop, init, band;
    };
    auto expect = [&](const TState& s) {
        EXPECT_EQ(host->GetCurrentMode(), s.mode);
        EXPECT_EQ(bool(::IsWindowVisible(run)), s.run);
        EXPECT_EQ(bool(::IsWindowVisible(stop)), s.stop);
        EXPECT_EQ(bool(::IsWindowEnabled(init)), s.init);
        EXPECT_EQ(bool(::IsWindowEnabled(band)), s.band);
        EXPECT_EQ(Gamma()->CanSet() != 0, s.band);
    };
    expect({modeInit, true, false, false, true});
    Click(ID_RUN);
    Step();
    expect({modeRun, false, true, true, false});
    Click(ID_STOP);
    Step();
    expect({modeStop, true, false, true, false});
    Click(ID_RUN);
    Step();
    expect({modeRun, false, true, true, false});
    Click(ID_INIT);
    Step();
    expect({modeInit, true, false, false, true});
    EXPECT_EQ(listener.completed, 0);
}

TEST_F(Lightclock, TheRunEndsOnTheStepItsGeometryGivesWithOneCompletion) {
    struct TCase {
        double gamma;  // 0: the opening geometry
        int steps;
    };
    for (const TCase& c : {TCase{0, 277}, TCase{1.05, 206}, TCase{1.41, 277}, TCase{1.45, 285}}) {
        SCOPED_TRACE(c.gamma);
        listener.completed = 0;
        if (c.gamma != 0) {
            Gamma()->Set(c.gamma);
            Step();
        }
        EXPECT_EQ(RunToTheEnd(), c.steps);
        Step(20);
        EXPECT_EQ(host->GetCurrentMode(), modeInit);
        EXPECT_EQ(listener.completed, 1);
    }
}

// "none", or the first pixel (x, y) of the scene where two captures differ.
std::string FirstDifference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return "(" + std::to_string(i % 386) + ", " + std::to_string(i / 386) + ") " +
                   std::to_string(a[i]) + " " + std::to_string(b[i]);
        }
    }
    return a.size() == b.size() ? "none" : "sizes";
}

// A run started right after the end of the previous one, before a step of the choice passed
// (as a hosting program that repeats the run on the completion notice does), runs whole.
TEST_F(Lightclock, ARunStartedAtOnceAfterTheEndRunsWhole) {
    EXPECT_EQ(RunToTheEnd(), 277);
    EXPECT_EQ(listener.completed, 1);
    EXPECT_EQ(RunToTheEnd(), 277);
    EXPECT_EQ(listener.completed, 2);
}

TEST_F(Lightclock, TheScreenOfTheSceneIsAFullRepaintOfItsBuffer) {
    const HWND scene = ::GetDlgItem(host->GetHandle(), ID_SCENE);
    ASSERT_NE(scene, nullptr);
    auto capture = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 260; ++y) {
            for (int x = 0; x < 386; ++x) {
                pixels.push_back(platform::harness::GetWindowPixel(scene, x, y));
            }
        }
        return pixels;
    };
    auto repainted = [&] {
        ::InvalidateRect(scene, nullptr, TRUE);
        ::UpdateWindow(scene);
        platform::harness::PumpUntilIdle();
        return capture();
    };
    Click(ID_RUN);
    int done = 0;
    for (const int k : {1, 4, 5, 37, 98, 150, 199, 276, 277}) {
        SCOPED_TRACE(k);
        Step(k - done);
        done = k;
        const auto stepped = capture();
        ASSERT_EQ(FirstDifference(stepped, repainted()), "none");
    }
    // The pause keeps the picture.
    Click(ID_RUN);
    Step(30);
    Click(ID_STOP);
    Step();
    const auto paused = capture();
    Step(5);
    EXPECT_EQ(FirstDifference(capture(), paused), "none");
    EXPECT_EQ(FirstDifference(paused, repainted()), "none");
}

}  // namespace
