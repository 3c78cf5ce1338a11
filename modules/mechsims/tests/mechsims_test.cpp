// The recorder's test module loaded as a plug-in: the hosting program drives its record band by
// the band's control names, and the ball replays its recorded course either way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechsims_ids.h"
#include "module_testing/simulation_module_test.h"
#include "platform/harness.h"
#include "scenekit/std_command_button.h"
#include "scenekit_mech/prh_record_band.h"
#include "scenekit_mech/process_recorder_host.h"

namespace {

using H = TProcessRecorderHost;

class MechSims : public module_testing::SimulationModuleTest {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenInFrame(MECHSIMS_MODULE, IDSIM_BALL, 500, 400));
        host = dynamic_cast<TProcessRecorderHost*>(framed);
        ASSERT_NE(host, nullptr);
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host->DoStep(1);
            platform::harness::AdvanceTime(55);
        }
        platform::harness::PumpUntilIdle();
    }
    template <class TRegistrar>
    auto* Find(TRegistrar& registrar, const std::string& name) {
        const int i = registrar.Find(name);
        EXPECT_NE(i, TControlRegistrarImpl::kNotFound) << name;
        return i == TControlRegistrarImpl::kNotFound ? nullptr : registrar[i];
    }
    void Press(const std::string& name) {
        if (auto* c = Find(host->bcRegistrar, name)) {
            ASSERT_TRUE(c->CanSet()) << name;
            c->Set(1);
        }
    }
    int Frame() { return Find(host->icRegistrar, "time_band_pos")->Get(); }
    int Ball() { return Find(host->icRegistrar, "ball")->Get(); }

    TProcessRecorderHost* host = nullptr;
};

TEST_F(MechSims, OpensInTheChoiceWithTheBandAndTheButtonsNamed) {
    EXPECT_EQ(host->GetCurrentMode(), H::modeChoice);
    EXPECT_EQ(host->Size().cy, 176);
    EXPECT_EQ(host->GetFrameSize(), 4);
    EXPECT_EQ(host->GetLimitFrame(), 500);
    EXPECT_EQ(Frame(), 0);
    for (const char* name : {"Start the experiment", "Stop the experiment", "Reset the experiment",
                             "time_band_play", "time_band_end"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(host->bcRegistrar.Find(name), TControlRegistrarImpl::kNotFound);
    }
    EXPECT_EQ(Find(host->bcRegistrar, "Start the experiment")->GetId(), ID_RUN);
    EXPECT_EQ(Find(host->bcRegistrar, "Stop the experiment")->GetId(), ID_RUN + 1);
    EXPECT_EQ(Find(host->bcRegistrar, "Reset the experiment")->GetId(), ID_RESET);
}

TEST_F(MechSims, TheBallsCourseIsRecordedAndReplayedEitherWay) {
    std::vector<int> course{Ball()};
    // The run button starts the recording.
    Find(host->bcRegistrar, "Start the experiment")->Set(1);
    Step(20);  // the button's press lasts until its timer
    platform::harness::AdvanceTime(300);
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(host->GetCurrentMode(), H::modeRecord);
    const int started = Frame();
    course.resize(std::size_t(started) + 1, -1);
    for (int i = 0; i < 150; ++i) {
        Step();
        course.push_back(Ball());
        ASSERT_EQ(Frame(), started + i + 1);
    }
    const int newest = Frame();
    Press("time_band_stop");
    Step();
    EXPECT_EQ(host->GetCurrentMode(), H::modePause);
    // Backwards to frame 0: the ball retraces its course.
    Press("time_band_reverse");
    for (int f = newest - 1; f >= 0; --f) {
        Step();
        ASSERT_EQ(Frame(), f);
        if (course[std::size_t(f)] >= 0) {
            ASSERT_EQ(Ball(), course[std::size_t(f)]) << f;
        }
    }
    Step(2);
    EXPECT_EQ(host->GetCurrentMode(), H::modePause);
    // Forwards again: play-back up to the newest frame, then live recording.
    Press("time_band_play");
    for (int f = 1; f <= newest + 10; ++f) {
        Step();
        ASSERT_EQ(Frame(), f);
        if (f <= newest && course[std::size_t(f)] >= 0) {
            ASSERT_EQ(Ball(), course[std::size_t(f)]) << f;
        }
    }
    EXPECT_EQ(host->GetCurrentMode(), H::modeRecord);
}

TEST_F(MechSims, TheLimitEndsTheRecordingAndGraysTheRunButton) {
    Press("time_band_play");
    Step(510);
    EXPECT_EQ(Frame(), 500);
    EXPECT_EQ(host->GetCurrentMode(), H::modePause);
    ASSERT_NE(host->GetRunButton(), nullptr);
    EXPECT_TRUE(host->GetRunButton()->IsGrayed());
    // Moving off the limit ungrays it; the reset empties the recording.
    Press("time_band_previous");
    EXPECT_FALSE(host->GetRunButton()->IsGrayed());
    Find(host->bcRegistrar, "Reset the experiment")->Set(1);
    Step(10);
    platform::harness::AdvanceTime(300);
    platform::harness::PumpUntilIdle();
    Step();
    EXPECT_EQ(host->GetCurrentMode(), H::modeChoice);
    EXPECT_EQ(host->GetBand()->GetMaxFrame(), 0);
    EXPECT_EQ(Ball(), 8);
}

}  // namespace
