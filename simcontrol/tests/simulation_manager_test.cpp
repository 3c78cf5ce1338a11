// The tick loop and the run commands of the desktop's manager: which windows a tick steps and
// with what value, the commands and their enablers, the active simulation record, the
// minimized frames and the timer.
#include <gtest/gtest.h>

#include <vector>

#include "hostlink/run_settings.h"
#include "simcontrol/commands.h"
#include "simcontrol/managed_mdi_child.h"
#include "simcontrol_fixture.h"
#include "ticktimer/mmtimer.h"

namespace simcontrol_test {
namespace {

class SimulationManager : public SimDesk {
  protected:
    // Steps of each frame, in opening order.
    std::vector<int> StepsOf(const std::vector<TMDISimulationFrame*>& frames) const {
        std::vector<int> steps;
        for (auto* f : frames) {
            steps.push_back(Steps(f));
        }
        return steps;
    }
    // The command through the desktop, as the menu sends it.
    void Command(UINT id) {
        desk->SendMessage(WM_COMMAND, id, 0);
        platform::harness::PumpUntilIdle();
    }
    // The enabler's answer for the command, asked as the menu asks.
    TCommandEnabler Ask(UINT id) {
        TCommandEnabler ce(id, desk->GetHandle());
        desk->EvCommandEnable(ce);
        return ce;
    }
};

TEST_F(SimulationManager, EachTickStepsEveryOpenWindow) {
    // Every window is stepped, whether its module shows a run mode or not.
    std::vector<TMDISimulationFrame*> frames = {Open("stepsims.SIM", 0), Open("stepsims.SIM", 1)};
    for (int i = 0; i < 3; ++i) {
        Manager().Tick(1);
    }
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{3, 3}));
    EXPECT_EQ(StepSum(frames[0]), 3);
}

TEST_F(SimulationManager, TheStepValueIsPseudoPassedTicksOrThePeriodsCounted) {
    struct TCase {
        int pseudo;
        int periods;
        int value;
    };
    const TCase cases[] = {
        {1, 4, 1}, {3, 4, 3}, {3, 1, 3}, {0, 4, 4}, {0, 0, 1}, {-2, 7, 7}, {0, 40000, 32767},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pseudo) + " " + std::to_string(c.periods));
        TSCCustomValues::SetPseudoPassedTicks(c.pseudo);
        EXPECT_EQ(TMultipleSimulationManager::StepValue(c.periods), c.value);
    }
    // The value reaches the windows.
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    TSCCustomValues::SetPseudoPassedTicks(0);
    Manager().Tick(5);
    TSCCustomValues::SetPseudoPassedTicks(2);
    Manager().Tick(5);
    EXPECT_EQ(Steps(frame), 2);
    EXPECT_EQ(StepSum(frame), 7);
}

TEST_F(SimulationManager, StopContinueAndStepChangeWhatATickDoes) {
    std::vector<TMDISimulationFrame*> frames = {Open("stepsims.SIM", 0), Open("stepsims.SIM", 1)};
    Command(CM_STOPALL);
    EXPECT_TRUE(Manager().IsStopped());
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{0, 0}));
    // Each window heard that it stopped.
    EXPECT_EQ(frames[0]->GetSimulationWindow()->IsRunning(), 0);

    Command(CM_STEPALL);
    Command(CM_STEPALL);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{2, 2}));
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{2, 2}));

    Command(CM_CONTINUEALL);
    EXPECT_FALSE(Manager().IsStopped());
    EXPECT_EQ(frames[1]->GetSimulationWindow()->IsRunning(), 1);
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{3, 3}));
    // A step while running does nothing beyond the ticks.
    Manager().StepAll();
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{3, 3}));
}

TEST_F(SimulationManager, RunActiveStepsOnlyTheActiveWindowAndRunAllEveryOne) {
    std::vector<TMDISimulationFrame*> frames = {Open("stepsims.SIM", 0), Open("stepsims.SIM", 1)};
    const int runChangesBefore = RunChanges(frames[0]);
    Command(CM_RUNACTIVE);  // the second frame, opened last, is active
    EXPECT_FALSE(Manager().IsRunningAll());
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{0, 1}));
    EXPECT_EQ(RunChanges(frames[0]), runChangesBefore + 1);  // it heard it stops

    frames[0]->Activate(1);
    platform::harness::PumpUntilIdle();
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{1, 1}));

    // With a child active that holds no simulation, nothing runs.
    auto* other = new TManagedMDIChild(Manager(), "other", nullptr);
    other->Create();
    platform::harness::PumpUntilIdle();
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{1, 1}));

    Command(CM_RUNALL);
    EXPECT_TRUE(Manager().IsRunningAll());
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{2, 2}));
    // The choice is kept in the run settings.
    EXPECT_EQ(TSCCustomValues::GetIsRunningAll(), 1);
    Command(CM_RUNACTIVE);
    EXPECT_EQ(TSCCustomValues::GetIsRunningAll(), 0);
}

TEST_F(SimulationManager, TheRunModeStartsFromTheSetting) {
    TSCCustomValues::SetIsRunningAll(0);
    TMDISimulationManager manager;
    EXPECT_FALSE(manager.IsRunningAll());
    TSCCustomValues::SetIsRunningAll(1);
    manager.ApplyRunSettings(false);
    EXPECT_FALSE(manager.IsRunningAll());
    manager.ApplyRunSettings(true);
    EXPECT_TRUE(manager.IsRunningAll());
}

TEST_F(SimulationManager, EnablersFollowTheRunState) {
    struct TState {
        UINT id;
        bool enabled;
        int check;  // -1: not set
    };
    auto expect = [this](const std::vector<TState>& states) {
        for (const TState& s : states) {
            SCOPED_TRACE(s.id);
            const TCommandEnabler ce = Ask(s.id);
            EXPECT_TRUE(ce.GetHandled());
            EXPECT_EQ(ce.GetEnabled(), s.enabled);
            EXPECT_EQ(ce.GetCheck(), s.check);
        }
    };
    constexpr int on = TCommandEnabler::Checked, off = TCommandEnabler::Unchecked;
    // Running, nothing open.
    expect({{CM_STOPALL, true, -1},
            {CM_CONTINUEALL, false, -1},
            {CM_STEPALL, false, -1},
            {CM_RUNALL, true, on},
            {CM_RUNACTIVE, true, off}});
    Command(CM_STOPALL);
    expect({{CM_STOPALL, false, -1}, {CM_CONTINUEALL, true, -1}, {CM_STEPALL, false, -1}});
    Open("stepsims.SIM", 0);
    // With a simulation open, and the focus inside its frame.
    expect({{CM_STEPALL, true, -1}});
    Command(CM_RUNACTIVE);
    expect({{CM_RUNALL, true, off}, {CM_RUNACTIVE, true, on}});
    Command(CM_CONTINUEALL);
    expect({{CM_STOPALL, true, -1}, {CM_CONTINUEALL, false, -1}, {CM_STEPALL, false, -1}});
}

TEST_F(SimulationManager, TheActiveSimulationRecordNamesTheActiveFramesSimulation) {
    EXPECT_EQ(Manager().GetActiveSimulation(), nullptr);
    TMDISimulationFrame* first = Open("stepsims.SIM", 0);
    const TActiveSimulation* record = Manager().GetActiveSimulation();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->simNumber, 0);
    EXPECT_EQ(record->module, first->GetSimulationModule());

    TMDISimulationFrame* second = Open("stepsims.SIM", 1);
    record = Manager().GetActiveSimulation();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->simNumber, 1);
    EXPECT_EQ(record->module, second->GetSimulationModule());

    auto* other = new TManagedMDIChild(Manager(), "other", nullptr);
    other->Create();
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Manager().GetActiveSimulation(), nullptr);

    first->Activate(1);
    platform::harness::PumpUntilIdle();
    ASSERT_NE(Manager().GetActiveSimulation(), nullptr);
    EXPECT_EQ(Manager().GetActiveSimulation()->simNumber, 0);
    first->CloseWindow();
    second->CloseWindow();
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(Manager().GetActiveSimulation(), nullptr);
}

TEST_F(SimulationManager, MinimizedFramesFollowIsRunningIconsAndPeriodOfUpdating) {
    std::vector<TMDISimulationFrame*> frames = {Open("stepsims.SIM", 0), Open("stepsims.SIM", 1)};
    frames[1]->Show(SW_MINIMIZE);
    platform::harness::PumpUntilIdle();

    TSCCustomValues::SetIsRunningIcons(0);
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{1, 0}));
    EXPECT_EQ(frames[1]->GetSimulationWindow()->IsRunning(), 0);

    // Stepped on every tick while periodOfUpdating is 0.
    TSCCustomValues::SetIsRunningIcons(1);
    TSCCustomValues::SetPeriodOfUpdating(0);
    Manager().Tick(1);
    Manager().Tick(1);
    EXPECT_EQ(StepsOf(frames), (std::vector<int>{3, 2}));

    // At most once per 100 ms, with the missed step values summed up. At speed 80 the timer
    // ticks every 13 ms of the test clock.
    TSCCustomValues::SetSpeed(80);
    Manager().ApplyRunSettings(false);
    TSCCustomValues::SetPeriodOfUpdating(100);
    const int sumBefore = StepSum(frames[1]);
    const int normalBefore = Steps(frames[0]);
    platform::harness::AdvanceTime(1000);
    const int ticks = Steps(frames[0]) - normalBefore;
    EXPECT_EQ(ticks, 1000 / 13);
    const int iconSteps = Steps(frames[1]) - 2;
    EXPECT_GE(iconSteps, 9);
    EXPECT_LE(iconSteps, 10);
    // What was not yet passed on is less than one period's ticks.
    const int passed = StepSum(frames[1]) - sumBefore;
    EXPECT_LE(passed, ticks);
    EXPECT_GT(passed, ticks - 9);
}

TEST(SimulationManagerSpeed, SpeedIsTicksPerSecond) {
    struct Case {
        unsigned speed;
        int period;
    };
    // A step is 50 ms of a simulation's time: at the default speed 20 it keeps real time.
    for (const Case c : {Case{10, 100}, Case{20, 50}, Case{30, 33}, Case{40, 25}, Case{80, 13}}) {
        EXPECT_EQ(TMDISimulationManager::TickPeriod(c.speed), c.period) << c.speed;
    }
}

TEST_F(SimulationManager, TheTimerTicksAtTheSpeedAndIsAcknowledged) {
    TMDISimulationFrame* frame = Open("stepsims.SIM", 0);
    ASSERT_TRUE(Manager().IsTimerRunning());
    // Speed 20: twenty ticks in a second of the clock, each acknowledged at once.
    platform::harness::AdvanceTime(1000);
    EXPECT_EQ(Steps(frame), 20);
    EXPECT_EQ(StepSum(frame), 20);

    TSCCustomValues::SetSpeed(40);
    Manager().ApplyRunSettings(false);
    platform::harness::AdvanceTime(500);
    EXPECT_EQ(Steps(frame), 40);

    // A tick message that arrives by itself is handled like the timer's.
    TSCCustomValues::SetPseudoPassedTicks(0);
    Manager().SendMessage(WM_MMTTICK, 3, 0);
    EXPECT_EQ(StepSum(frame), 43);
}

}  // namespace
}  // namespace simcontrol_test
