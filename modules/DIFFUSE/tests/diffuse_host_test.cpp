// The diffusion window built in the test program and opened on a headless screen: the mode it
// opens in, what the buttons, the band and the mouse on the partition do, the time read-out
// over long runs, the completion at each return of a count to 50, the reset of the read-outs on
// a stop, a wrong event information, and the smear test: after running steps the pictures of
// the gas and of the chart equal a repaint of the same state.
#include <gtest/gtest.h>

#include <string>

#include "diffuse_diagram_window.h"
#include "diffuse_fixture.h"
#include "diffuse_gas_window.h"
#include "diffuse_ideal_gas.h"
#include "diffuse_modes.h"
#include "diffuse_values.h"
#include "platform/msgbox_script.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/obj_window_base.h"

namespace {

namespace harness = platform::harness;
using diffusetest::InBlackInterior;
using diffusetest::TMolecule;
using diffusetest::TOpenHost;

// Client points of the host: the buttons' middles, the partition's middle and top.
constexpr POINT startButton{44, 239};
constexpr POINT stopButton{113, 239};
constexpr int gasX = 5, gasY = 5;

class DiffuseHost : public ::testing::Test {
  protected:
    TDiffuseContainer& Vessel() { return *w.host->GetGasWindow()->GetVessel(); }
    TDiffuseIdealGas& Gas() { return *static_cast<TDiffuseIdealGas*>(Vessel().GetGas()); }
    TDiffuseDiagramWindow& Chart() { return *w.host->GetChart(); }
    TDiffuseValues& Values() { return *w.host->GetValues(); }
    // Greyed by mode, and the system window disabled with it.
    bool Grayed(int id) {
        for (const TObjWindowBase* child : w.host->GetChildWindows()) {
            if (child->GetId() == id) {
                const HWND h = child->GetWindowPart()->GetHandle();
                EXPECT_EQ(child->IsGrayed(), !::IsWindowEnabled(h)) << id;
                return child->IsGrayed();
            }
        }
        ADD_FAILURE() << "no window " << id;
        return false;
    }
    void Press(POINT p) {
        harness::Click(w.host->GetHandle(), p);
        harness::PumpUntilIdle();
    }
    // Stop, then one tick for the mode to take effect.
    void Stop() {
        Press(stopButton);
        w.Step();
    }
    void Start() {
        Press(startButton);
        w.Step();
    }
    // A drag on the partition from one height of the vessel to another.
    void DragOnPartition(int fromY, int toY) {
        const HWND h = w.host->GetHandle();
        harness::MouseDown(h, POINT{gasX + 195, gasY + fromY});
        harness::MouseMove(h, POINT{gasX + 195, gasY + (fromY + toY) / 2});
        harness::MouseMove(h, POINT{gasX + 195, gasY + toY});
        harness::MouseUp(h, POINT{gasX + 195, gasY + toY});
        harness::PumpUntilIdle();
    }
    // The first kind-1 molecules left of the middle, the rest of kind 1 right of it, and the
    // same for kind 2 on the right; all at rest in pixels of their own.
    void PlaceCounts(int n1, int n2) {
        TDiffuseIdealGas& gas = Gas();
        for (int i = 0; i < gas.count; ++i) {
            const int k = i % 100;
            const bool kind1 = i < 100;
            const bool own = kind1 ? k < n1 : k < n2;
            const bool left = kind1 == own;
            const int x = (left ? 10 : 250) + (k % 25) * 5;
            const int y = 10 + (k / 25) * 10;
            gas[i] = {std::int16_t(x * 32), std::int16_t(y * 32), 0, 0,
                      std::int16_t(kind1 ? 1 : 2)};
        }
    }

    TOpenHost w;
};

TEST_F(DiffuseHost, OpensRunningWithTheStartButtonAndTheBandGreyed) {
    EXPECT_EQ(w.host->GetCurrentMode(), modeRun);
    EXPECT_EQ(w.host->Size().cx, 400);
    EXPECT_EQ(w.host->Size().cy, 260);
    EXPECT_TRUE(Grayed(ID_STARTBUTTON));
    EXPECT_TRUE(Grayed(ID_TUBEBAND));
    EXPECT_FALSE(Grayed(ID_STOPBUTTON));
    EXPECT_EQ(Vessel().hasGas, 1);
    EXPECT_DOUBLE_EQ(w.host->GetBand()->Get(), 30);
    // The first tick already steps the gas.
    const TMolecule before = Gas()[0];
    w.Step();
    EXPECT_EQ(Vessel().time, 1);
    const TMolecule after = Gas()[0];
    EXPECT_TRUE(before.x != after.x || before.y != after.y || (before.vx == 0 && before.vy == 0));
}

TEST_F(DiffuseHost, TheHostingProgramFindsTheControlsByTheirDefaultNames) {
    const auto idOf = [](const auto& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        return i == TControlRegistrarImpl::kNotFound ? 0 : registrar[i]->GetId();
    };
    EXPECT_EQ(idOf(w.host->fcRegistrar, "fc0"), ID_TUBEBAND);
    EXPECT_EQ(idOf(w.host->bcRegistrar, "bc0"), ID_STARTBUTTON);
    EXPECT_EQ(idOf(w.host->bcRegistrar, "bc1"), ID_STOPBUTTON);
    EXPECT_EQ(idOf(w.host->shRegistrar, "sh0"), ID_TIMEBOX);
    // The band set by its name moves the tube while stopped.
    Stop();
    const int band = w.host->fcRegistrar.Find("fc0");
    ASSERT_NE(band, TControlRegistrarImpl::kNotFound);
    ASSERT_TRUE(w.host->fcRegistrar[band]->CanSet());
    w.host->fcRegistrar[band]->Set(50);
    harness::PumpUntilIdle();
    EXPECT_EQ(Vessel().tubeTop, 40);
    EXPECT_EQ(Vessel().tubeBottom, 90);
}

TEST_F(DiffuseHost, StopAndStartSwitchTheModesTheButtonsAndTheGas) {
    w.Step(5);
    Stop();
    EXPECT_EQ(w.log.clicks, std::vector<int>{ID_STOPBUTTON});
    EXPECT_EQ(w.host->GetCurrentMode(), modeStop);
    EXPECT_FALSE(Grayed(ID_STARTBUTTON));
    EXPECT_FALSE(Grayed(ID_TUBEBAND));
    EXPECT_TRUE(Grayed(ID_STOPBUTTON));
    EXPECT_EQ(Vessel().hasGas, 0);
    // While stopped nothing moves and no time passes.
    const TMolecule before = Gas()[7];
    w.Step(10);
    EXPECT_EQ(Gas()[7].x, before.x);
    EXPECT_EQ(Vessel().time, 0);
    Start();
    EXPECT_EQ(w.host->GetCurrentMode(), modeRun);
    EXPECT_EQ(Vessel().hasGas, 1);
    // A new random gas, the time counting from the start.
    EXPECT_TRUE(Gas()[7].x != before.x || Gas()[7].y != before.y);
    w.Step(3);
    EXPECT_EQ(Vessel().time, 3);
}

TEST_F(DiffuseHost, TheTimeReadOutShowsWholeSecondsOfTwentyStepsAndNeverGoesNegative) {
    // 19 steps still show 0 s, the twentieth 1 s.
    w.Step(19);
    EXPECT_EQ(Values().time, 19);
    EXPECT_EQ(Values().GetOutputText(), "t = 0 \xF1");
    w.Step();
    EXPECT_EQ(Values().GetOutputText(), "t = 1 \xF1");
    // Runs of half an hour and longer: the counters of 16 bits wrapped to negative times.
    struct TCase {
        std::int32_t before;
        const char* shown;
    };
    const TCase cases[] = {
        {32767, "t = 1638 \xF1"}, {39999, "t = 2000 \xF1"}, {65535, "t = 3276 \xF1"}};
    for (const TCase& c : cases) {
        Vessel().time = c.before;
        w.Step();
        EXPECT_EQ(Vessel().time, c.before + 1);
        EXPECT_EQ(Values().time, c.before + 1);
        EXPECT_EQ(Values().GetOutputText(), c.shown);
    }
}

TEST_F(DiffuseHost, ACountThatReturnsToFiftySignalsCompletionEachTimeAndOneThatJumpsDoesNot) {
    struct TCase {
        int n1, n2;
        int completions;  // after the step
    };
    const TCase cases[] = {
        {51, 100, 0},  // N1 to 51
        {49, 100, 0},  // jumps past 50
        {50, 100, 1},  // returns to 50
        {50, 100, 1},  // unchanged: nothing raised
        {52, 50, 2},   // N2 reaches 50
        {50, 49, 3},   // N1 back at 50
        {50, 50, 4},   // N2 back at 50
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n1 << ", " << c.n2);
        PlaceCounts(c.n1, c.n2);
        w.Step();
        EXPECT_EQ(Vessel().countN1, c.n1);
        EXPECT_EQ(Vessel().countN2, c.n2);
        EXPECT_EQ(Chart().leftKind1, c.n1);
        EXPECT_EQ(Chart().rightKind1, 100 - c.n1);
        EXPECT_EQ(Chart().rightKind2, c.n2);
        EXPECT_EQ(Chart().leftKind2, 100 - c.n2);
        EXPECT_EQ(w.log.completions, c.completions);
    }
    // The run goes on after a completion.
    EXPECT_EQ(w.host->GetCurrentMode(), modeRun);
}

TEST_F(DiffuseHost, StoppingResetsTheReadOutsEvenWithNoStepSinceTheStart) {
    PlaceCounts(60, 70);
    w.Step(25);
    ASSERT_EQ(Chart().leftKind1, 60);
    ASSERT_EQ(Values().time, 25);
    Press(stopButton);
    // At once, before the mode changes.
    EXPECT_EQ(Values().time, 0);
    EXPECT_EQ(Values().GetOutputText(), "t = 0 \xF1");
    EXPECT_EQ(Chart().leftKind1, 100);
    EXPECT_EQ(Chart().rightKind1, 0);
    EXPECT_EQ(Chart().leftKind2, 0);
    EXPECT_EQ(Chart().rightKind2, 100);
    EXPECT_EQ(Vessel().lastN1, 100);
    EXPECT_EQ(Vessel().lastN2, 100);
    w.Step();
    Start();
    // Stopped again before a step of the new run.
    Values().time = 7;
    Chart().leftKind1 = 3;
    Press(stopButton);
    EXPECT_EQ(Values().time, 0);
    EXPECT_EQ(Chart().leftKind1, 100);
    w.Step();
    EXPECT_EQ(w.host->GetCurrentMode(), modeStop);
}

TEST_F(DiffuseHost, ADragOnThePartitionWhileStoppedSetsTheBandAndTheTube) {
    // While running the partition takes no mouse.
    DragOnPartition(20, 65);
    EXPECT_DOUBLE_EQ(w.host->GetBand()->Get(), 30);
    EXPECT_EQ(Vessel().tubeTop, 50);
    Stop();
    struct TCase {
        int y, width, top, bottom;
    };
    const TCase cases[] = {
        {65, 10, 60, 70}, {0, 130, 0, 130}, {130, 130, 0, 130}, {40, 50, 40, 90}, {59, 12, 59, 71}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.y);
        DragOnPartition(100, c.y);
        EXPECT_DOUBLE_EQ(w.host->GetBand()->Get(), c.width);
        EXPECT_EQ(Vessel().tubeTop, c.top);
        EXPECT_EQ(Vessel().tubeBottom, c.bottom);
    }
    // The tube keeps its width into the next run.
    Start();
    EXPECT_EQ(Vessel().tubeTop, 59);
    // A band set by the hosting program moves the tube as well.
    Stop();
    w.host->GetBand()->Set(20);
    harness::PumpUntilIdle();
    EXPECT_EQ(Vessel().tubeTop, 55);
    EXPECT_EQ(Vessel().tubeBottom, 75);
}

TEST_F(DiffuseHost, AWrongEventInformationAsksAndChangesNothing) {
    platform::msgbox::ClearShown();
    platform::msgbox::QueueAnswer(IDNO);
    const int wrong = 40;
    const TEvInfo<int> intInfo(&wrong);
    Vessel().RfTubeWidth(&intInfo);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[0].text.find("DIFFUSE1"), std::string::npos)
        << platform::msgbox::ShownBoxes()[0].text;
    EXPECT_EQ(Vessel().tubeTop, 50);
    platform::msgbox::QueueAnswer(IDNO);
    const double count = 40;
    const TEvInfo<double> doubleInfo(&count);
    Chart().RfN1(&doubleInfo);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 2u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[1].text.find("DIFFUSE2"), std::string::npos);
    EXPECT_EQ(Chart().leftKind1, 100);
}

// The colour of a vessel pixel as the state gives it: a molecule's square over the black of the
// chambers and the tube (the later molecule on top), else what the opening showed.
COLORREF Expected(const TDiffuseContainer& v, const TDiffuseIdealGas& gas, int x, int y,
                  COLORREF opening) {
    COLORREF c = InBlackInterior(v, x, y) ? RGB(0, 0, 0) : opening;
    for (int i = 0; i < gas.count; ++i) {
        const int px = gas[i].x / 32;
        const int py = gas[i].y / 32;
        if (px <= x && x < px + 2 && py <= y && y < py + 2) {
            c = gas[i].kind == 1 ? RGB(255, 0, 0) : RGB(0, 255, 0);
        }
    }
    return c;
}

TEST_F(DiffuseHost, AfterRunningStepsThePicturesEqualARepaintOfTheSameState) {
    const HWND gasWindow = w.host->GetGasWindow()->GetHandle();
    const HWND chart = w.host->GetChart()->GetHandle();
    const TDiffuseContainer& v = Vessel();
    w.Step();
    std::vector<COLORREF> opening;
    for (int y = 0; y < 130; ++y) {
        for (int x = 0; x < 390; ++x) {
            opening.push_back(harness::GetWindowPixel(gasWindow, x, y));
        }
    }
    for (const int steps : {1, 37, 400}) {
        SCOPED_TRACE(testing::Message() << steps << " steps more");
        w.Step(steps);
        int wrong = 0;
        for (int y = 0; y < 130; ++y) {
            for (int x = 0; x < 390; ++x) {
                const COLORREF want = Expected(v, Gas(), x, y, opening[std::size_t(y * 390 + x)]);
                if (harness::GetWindowPixel(gasWindow, x, y) != want && ++wrong <= 5) {
                    ADD_FAILURE() << "gas pixel " << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // The chart drawn count by count equals the chart drawn whole.
        std::vector<COLORREF> drawn;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 390; ++x) {
                drawn.push_back(harness::GetWindowPixel(chart, x, y));
            }
        }
        Chart().ShowAll();
        harness::PumpUntilIdle();
        int differ = 0;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 390; ++x) {
                differ += harness::GetWindowPixel(chart, x, y) != drawn[std::size_t(y * 390 + x)];
            }
        }
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
