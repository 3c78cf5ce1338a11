// The adiabatic process as the hosting program runs it, on a headless screen: the exports, the
// opening mode, the controls by name, the physics at every step of a full run, stop and run,
// the marker and the bars read from the pictures, and the moving pictures against a full
// repaint of the same state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adiab_container.h"
#include "adiab_graph.h"
#include "adiab_host.h"
#include "adiabat_ids.h"
#include "adiabat_model.h"
#include "adiabat_modes.h"
#include "hostlink/control_change_listener.h"
#include "hostlink/environment.h"
#include "lab_testing/lab_start_dir.h"
#include "module_testing/simulation_module_test.h"
#include "platform/harness.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/marker_state.h"
#include "scenekit_thermo/qua_bar_chart.h"
#include "scenekit_thermo/qua_bar_chart_graph.h"
#include "scenekit_thermo/thermometer.h"
#include "win/windows.h"

namespace {

class TListener : public TControlChangeListener {
  public:
    void CompleteProcess(TSimulationWindow*) override { ++completions; }
    void FCChanged(TSimulationWindow*, int, double, int) override {}
    void ICChanged(TSimulationWindow*, int, short, int) override {}
    void PCChanged(TSimulationWindow*, int, const TPoint&, int) override {}
    void BCChanged(TSimulationWindow*, int, int, int) override {}
    void SCChanged(TSimulationWindow*, int, const std::string&, int) override {}
    int completions = 0;
};

unsigned Pixel(HWND window, int x, int y) {
    const COLORREF c = platform::harness::GetWindowPixel(window, x, y);
    return (unsigned(GetRValue(c)) << 16) | (unsigned(GetGValue(c)) << 8) | GetBValue(c);
}

class AdiabatHost : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override {
        environment = std::make_unique<TEnvironment>(start.Program().c_str());
        ASSERT_NO_FATAL_FAILURE(OpenInFrame(ADIABAT_MODULE, IDSIM_ADIABAT, 800, 600, &listener));
        // The module's own classes are hidden in it: a static cast, no type information.
        host = static_cast<TAdiabHost*>(framed);
    }
    void TearDown() override {
        SimulationModuleTest::TearDown();
        environment.reset();
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::PumpUntilIdle();
        }
    }
    TAdiabContainer& Container() const { return *host->GetContainer(); }
    // A click on a button of the host, as the user makes it.
    void Press(int id) {
        TWindow* button = nullptr;
        for (TObjWindowBase* w : host->GetChildWindows()) {
            if (w->GetId() == id) {
                button = w->GetWindowPart();
            }
        }
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->IsWindowVisible()) << id;
        platform::harness::Click(button->GetHandle(), {10, 10});
        platform::harness::PumpUntilIdle();
    }
    void Run() { Press(ID_RUN); }
    void Stop() { Press(ID_STOP); }
    lab_testing::LabStartDir start{"adiabat-host"};
    std::unique_ptr<TEnvironment> environment;
    TAdiabHost* host = nullptr;
    TListener listener;
};

TEST_F(AdiabatHost, OpensPausedWithTheInitialStateAndItsNamedControls) {
    EXPECT_EQ(host->GetCurrentMode(), modePause);
    EXPECT_EQ(host->Size(), TSize(385, 281));
    EXPECT_DOUBLE_EQ(host->pressure, 51.9375);
    EXPECT_DOUBLE_EQ(host->volume, 40);
    EXPECT_DOUBLE_EQ(host->temperature, 250);
    EXPECT_EQ(Container().PistonY(), 25);
    EXPECT_EQ(Container().GetNextMode(), modeCompress);
    EXPECT_EQ(host->GetGraph()->GetMarker()->refPoint, TPoint(120, -16));
    EXPECT_EQ(IdOf(host->fcRegistrar, "temperature"), ID_THERMOMETER);
    EXPECT_EQ(IdOf(host->shRegistrar, "output"), ID_VALUES);
    // The chart is a popup panel, whose point control has id 0.
    EXPECT_NE(host->pcRegistrar.Find("energy_chart"), TControlRegistrarImpl::kNotFound);
    // The thermometer is grayed while the gas runs or rests.
    EXPECT_FALSE(host->GetThermometer()->CanSet());
}

TEST_F(AdiabatHost, AFullRunFollowsTheAdiabatAndEndsChoosingWithOneCompletion) {
    Run();
    const double t0 = host->initialTemperature;
    const double tv = t0 * std::pow(40.0, 2.0 / 3);
    const double pv = adiabat::InitialPressure(t0) * std::pow(40.0, 5.0 / 3);
    int steps = 0, lowest = 0;
    bool expanded = false;
    while (host->GetCurrentMode() != modeSetup && steps < 400) {
        Step();
        ++steps;
        SCOPED_TRACE(steps);
        const double v = host->volume, t = host->temperature, p = host->pressure;
        EXPECT_NEAR(p, 8.31 * t / v, 1e-9 * p);
        EXPECT_NEAR(t * std::pow(v, 2.0 / 3), tv, 1e-9 * tv);
        EXPECT_NEAR(p * std::pow(v, 5.0 / 3), pv, 1e-9 * pv);
        lowest = std::max(lowest, Container().PistonY());
        expanded = expanded || host->GetCurrentMode() == modeExpand;
    }
    EXPECT_TRUE(expanded);
    EXPECT_EQ(lowest, 148);
    EXPECT_EQ(host->GetCurrentMode(), modeSetup);
    EXPECT_EQ(listener.completions, 1);
    EXPECT_EQ(Container().PistonY(), 25);
    EXPECT_EQ(Container().hasGas, 0);
    EXPECT_DOUBLE_EQ(host->volume, 40);
    // Nothing more happens while choosing.
    Step(20);
    EXPECT_EQ(listener.completions, 1);
    EXPECT_EQ(host->GetCurrentMode(), modeSetup);
    EXPECT_TRUE(host->GetThermometer()->CanSet());
}

TEST_F(AdiabatHost, TheFirstStepFromRestAndStopAndRunResumeTheSameStroke) {
    Run();
    Step();
    EXPECT_EQ(Container().PistonY(), 26);
    EXPECT_DOUBLE_EQ(host->volume, 162 * 40.0 / 163);
    EXPECT_NEAR(host->temperature, 250 * std::pow(40 / host->volume, 2.0 / 3), 1e-9);
    Step(9);
    Stop();
    Step(5);
    EXPECT_EQ(host->GetCurrentMode(), modePause);
    EXPECT_EQ(Container().PistonY(), 35);
    Run();
    Step();
    EXPECT_EQ(host->GetCurrentMode(), modeCompress);
    EXPECT_EQ(Container().PistonY(), 36);
    // Into the expansion, then stop and run again: the piston goes on up.
    Step(130);
    ASSERT_EQ(host->GetCurrentMode(), modeExpand);
    const int y = Container().PistonY();
    Stop();
    Step(3);
    Run();
    Step(2);
    EXPECT_EQ(host->GetCurrentMode(), modeExpand);
    EXPECT_EQ(Container().PistonY(), y - 2);
    EXPECT_EQ(listener.completions, 0);
}

TEST_F(AdiabatHost, TheThermometerSetsTheStartingTemperatureWhileChoosing) {
    Press(ID_INIT);
    Step();
    ASSERT_EQ(host->GetCurrentMode(), modeSetup);
    ASSERT_TRUE(host->GetThermometer()->CanSet());
    host->GetThermometer()->Set(300);
    platform::harness::PumpUntilIdle();
    EXPECT_DOUBLE_EQ(host->initialTemperature, 300);
    EXPECT_DOUBLE_EQ(host->volume, 40);
    EXPECT_EQ(Container().GetIdealGas() != nullptr, true);
    EXPECT_EQ(host->GetGraph()->GetCurve()[0], TPoint(120, Round(-0.3 * 300 * 8.31 / 40)));
    // Out of range values never reach the gas.
    host->GetThermometer()->Set(-5);
    host->GetThermometer()->Set(1e8);
    EXPECT_DOUBLE_EQ(host->initialTemperature, 300);
    // 300 K compressed to 10 dm3: the work bar at -100, the energy bar at +100.
    Run();
    while (host->GetCurrentMode() != modeExpand) {
        Step();
    }
    EXPECT_NEAR(host->temperature, 300 * std::pow(4.0, 2.0 / 3), 1e-9);
}

// The marker where V and P put it, and the bars equal and opposite with dQ at zero, read from
// the screen at several states of a compression and an expansion.
TEST_F(AdiabatHost, ThePicturesShowTheStateOnTheDiagramAndTheChart) {
    HWND diagram = host->GetGraph()->GetHandle();
    HWND chart = nullptr;
    for (TObjWindowBase* w : host->GetChildWindows()) {
        if (auto* c = dynamic_cast<TQUABarChart*>(w)) {
            chart = c->GetGraph()->GetHandle();
        }
    }
    ASSERT_NE(chart, nullptr);
    // The extent of a bar's fill in its row (chart coordinates), from the axis outwards.
    auto barEnd = [&](int row, unsigned colour) {
        int end = 0;
        for (int x = -101; x <= 101; ++x) {
            if (Pixel(chart, x + 110, row + 16) == colour) {
                end = std::abs(x) > std::abs(end) ? x : end;
            }
        }
        return end;
    };
    Run();
    for (int round = 0; round < 6; ++round) {
        Step(40);
        SCOPED_TRACE(host->volume);
        // The marker's dark frame: its box's centre against 27 + 3 V, 206 - 0.3 P.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        const double x = 27 + 3 * host->volume, y = 206 - 0.3 * host->pressure;
        for (int py = int(y) - 8; py <= int(y) + 8; ++py) {
            for (int px = int(x) - 8; px <= int(x) + 8; ++px) {
                if (Pixel(diagram, px, py) == 0x000000) {
                    left = std::min(left, px);
                    right = std::max(right, px);
                    top = std::min(top, py);
                    bottom = std::max(bottom, py);
                }
            }
        }
        ASSERT_EQ(right - left, 4);
        ASSERT_EQ(bottom - top, 4);
        EXPECT_NEAR((left + right) / 2.0, x, 1.0);
        EXPECT_NEAR((top + bottom) / 2.0, y, 1.0);
        // dU up, A down by as much, no heat: the bars' fills end one pixel inside their
        // outlines, the dQ bar is the axis alone.
        const int dU = adiabat::ChartState(host->temperature, host->initialTemperature).dU;
        EXPECT_EQ(barEnd(43, 0x808080), dU > 1 ? dU - 1 : (dU < -1 ? dU + 1 : 0));
        EXPECT_EQ(barEnd(26, 0x0000FF), -barEnd(43, 0x808080));
        EXPECT_EQ(barEnd(9, 0xFF0000), 0);
    }
}

// The label "ΔQ = 0" under the gas stands whole on the cylinder's stand: its box holds the
// text's black and the stand's face grey only, and no row of it is a black outline.
TEST_F(AdiabatHost, TheHeatLabelStandsWholeOnTheCylindersStand) {
    const TRgn* label = nullptr;
    for (const TRgn* child : host->GetChildren()) {
        if (child->GetRefPoint() == TPoint(86, 232)) {
            label = child;
        }
    }
    ASSERT_NE(label, nullptr);
    const TRect box = label->GetRoughRect().OffsetBy(86, 232);
    ASSERT_GT(box.Height(), 8);
    int text = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        int black = 0;
        for (int x = box.left; x < box.right; ++x) {
            const unsigned c = Pixel(host->GetHandle(), x, y);
            EXPECT_TRUE(c == 0x000000 || c == 0xC0C0C0) << x << ", " << y << ": " << std::hex << c;
            black += c == 0x000000;
        }
        EXPECT_LT(black, box.Width()) << "row " << y;
        text += black;
    }
    EXPECT_GT(text, 40);
}

// After K running steps every moving picture equals a full repaint of the same state.
TEST_F(AdiabatHost, RunningPicturesEqualAFullRepaint) {
    Run();
    for (const int k : {1, 37, 130, 60}) {
        Step(k);
        SCOPED_TRACE(k);
        HWND gas = host->GetContainer()->GetTheWindow()->GetHandle();
        HWND diagram = host->GetGraph()->GetHandle();
        struct TSaved {
            HWND w;
            int width, height;
            std::vector<unsigned> pixels;
        };
        std::vector<TSaved> saved;
        for (HWND w : {gas, diagram}) {
            RECT r;
            GetClientRect(w, &r);
            TSaved s{w, r.right, r.bottom, {}};
            for (int y = 0; y < r.bottom; ++y) {
                for (int x = 0; x < r.right; ++x) {
                    s.pixels.push_back(Pixel(w, x, y));
                }
            }
            saved.push_back(std::move(s));
        }
        host->GetContainer()->GetTheWindow()->ShowAll();
        host->GetGraph()->ShowAll();
        platform::harness::PumpUntilIdle();
        for (const TSaved& s : saved) {
            int differ = 0;
            std::size_t i = 0;
            for (int y = 0; y < s.height; ++y) {
                for (int x = 0; x < s.width; ++x) {
                    differ += Pixel(s.w, x, y) != s.pixels[i++];
                }
            }
            EXPECT_EQ(differ, 0) << (s.w == gas ? "gas" : "diagram");
        }
    }
}

}  // namespace
