// The process recorder host: the storage of frames in blocks, the order of requested actions,
// live recording, play-back either way and the faults of frame storage that are mended here.
#include <gtest/gtest.h>

#include <atomic>

#include "classlib/checks.h"
#include "recorder_fixture.h"

namespace {

using namespace recorder_testing;
using H = TProcessRecorderHost;

TEST_F(RecorderTest, SixteenByteFramesFillBlocksOfTwoThousandAndFrame2000OpensTheSecond) {
    TTestRecorderHost& h = Open(0, 16);
    EXPECT_EQ(h.GetFrameSize(), 16);
    EXPECT_EQ(h.GetFramesPerBlock(), 2000);
    EXPECT_EQ(h.GetBlockCount(), 1u);
    Record(1999);
    EXPECT_EQ(Position(), 1999);
    EXPECT_EQ(h.GetBlockCount(), 1u);
    Step();
    EXPECT_EQ(Position(), 2000);
    EXPECT_EQ(h.GetBlockCount(), 2u);
    EXPECT_EQ(h.GetStoredFrames(), 2001);
    // Frames on both sides of the block border hold their own states.
    Press("time_band_stop");
    for (const int f : {0, 1, 1999, 2000, 1000}) {
        SCOPED_TRACE(f);
        Control(h.icRegistrar, "time_band_pos")->Set(short(f));
        Step();
        EXPECT_EQ(Position(), f);
        EXPECT_TRUE(ShowsItsFrame());
    }
}

TEST_F(RecorderTest, TheStorageLayoutFollowsTheFrameSize) {
    struct TCase {
        int size;
        int framesPerBlock;
        std::size_t blocks;
    };
    for (const TCase& c :
         {TCase{0, 0, 0}, TCase{1024, 31, 1}, TCase{32000, 1, 1}, TCase{7, 4571, 1}}) {
        SCOPED_TRACE(c.size);
        TTestRecorderHost& h = Open(0, c.size);
        EXPECT_EQ(h.GetFrameSize(), c.size);
        EXPECT_EQ(h.GetFramesPerBlock(), c.framesPerBlock);
        EXPECT_EQ(h.GetBlockCount(), c.blocks);
        Record(40);
        EXPECT_EQ(Position(), 40);
        if (c.framesPerBlock > 0) {
            const int blocks = (41 + c.framesPerBlock - 1) / c.framesPerBlock;
            EXPECT_EQ(h.GetBlockCount(), std::size_t(blocks));
        }
        TearDown();
    }
}

TEST_F(RecorderTest, TheFirstStartStoresFrameZeroBeforeTheSimulationMoves) {
    TTestRecorderHost& h = Open(0, 16);
    EXPECT_EQ(h.GetCurrentMode(), H::modeChoice);
    Press("time_band_play");
    EXPECT_EQ(h.GetStoredFrames(), 1);
    EXPECT_EQ(h.recorder->saves, 1);
    Step(5);
    EXPECT_EQ(h.GetCurrentMode(), H::modeRecord);
    EXPECT_EQ(h.counter->State().steps, 5);
    // A reset shows the start state again.
    h.Reset();
    Step();
    EXPECT_EQ(h.GetCurrentMode(), H::modeChoice);
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Band().GetMaxFrame(), 0);
    EXPECT_EQ(h.counter->State().steps, 0);
    EXPECT_EQ(h.counter->State().value, kStartValue);
    EXPECT_EQ(h.hooks.reset, 1);
}

TEST_F(RecorderTest, OfSeveralRequestsInOneTickOnlyTheStrongestIsPerformed) {
    struct TCase {
        int actions;
        int reset, end, stop, run;
    };
    const TCase cases[] = {
        {H::actRun | H::actStop | H::actReset | H::actEnd, 1, 0, 0, 0},
        {H::actRun | H::actStop | H::actEnd, 0, 1, 0, 0},
        {H::actRun | H::actStop, 0, 0, 1, 0},
        {H::actRun, 0, 0, 0, 1},
        {H::actReset | H::actRun, 1, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.actions);
        TTestRecorderHost& h = Open(0, 16);
        Record(5);
        if (c.run) {
            Press("time_band_stop");  // so that a run has something to do
        }
        h.hooks = {};
        if (c.actions & H::actRun)
            h.Run();
        if (c.actions & H::actStop)
            h.Stop();
        if (c.actions & H::actReset)
            h.Reset();
        if (c.actions & H::actEnd)
            h.End();
        EXPECT_EQ(h.GetActions(), c.actions);
        Step();
        EXPECT_EQ(h.GetActions(), 0);
        EXPECT_EQ(h.hooks.reset, c.reset);
        EXPECT_EQ(h.hooks.end, c.end);
        EXPECT_EQ(h.hooks.stop, c.stop);
        EXPECT_EQ(h.hooks.run, c.run);
        TearDown();
    }
}

TEST_F(RecorderTest, ForwardPlayResumesRecordingExactlyAtTheNewestFrame) {
    TTestRecorderHost& h = Open(0, 16);
    Record(20);
    ASSERT_EQ(Position(), 20);
    // The user drags back to frame 5 while recording: play-back goes on forwards from there.
    Control(h.icRegistrar, "time_band_pos")->Set(5);
    EXPECT_EQ(h.hooks.jump, 1);
    int recorded = 0;
    for (int i = 0; i < 40; ++i) {
        Step();
        SCOPED_TRACE(Position());
        ASSERT_TRUE(ShowsItsFrame());
        ASSERT_EQ(Position(), 6 + i);
        if (Position() <= 20) {
            EXPECT_EQ(h.GetCurrentMode(), H::modePlay);
        } else {
            EXPECT_EQ(h.GetCurrentMode(), H::modeRecord);
            ++recorded;
        }
    }
    EXPECT_EQ(recorded, 25);
    // The recording is the one an uninterrupted run makes: every frame shows its own state.
    Press("time_band_stop");
    for (int f = 0; f <= Band().GetMaxFrame(); f += 3) {
        Control(h.icRegistrar, "time_band_pos")->Set(short(f));
        Step();
        ASSERT_TRUE(ShowsItsFrame());
    }
}

TEST_F(RecorderTest, BackwardPlayStopsByItselfAtFrameZero) {
    TTestRecorderHost& h = Open(0, 16);
    Record(10);
    h.hooks = {};
    Press("time_band_reverse");
    EXPECT_EQ(h.GetDirection(), -1);
    for (int i = 0; i < 10; ++i) {
        Step();
        ASSERT_TRUE(ShowsItsFrame());
        EXPECT_EQ(h.GetCurrentMode(), H::modePlay);
    }
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(h.hooks.stop, 0);
    Step();
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(h.hooks.stop, 1);
    EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stStopped);
    Step();
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
    EXPECT_TRUE(ShowsItsFrame());
    EXPECT_EQ(Band().GetMaxFrame(), 10);
}

TEST_F(RecorderTest, PreviousAtZeroAndNextAtTheNewestFrameChangeNothing) {
    TTestRecorderHost& h = Open(0, 16);
    Record(4);
    Press("time_band_stop");
    Step();
    h.hooks = {};
    Press("time_band_next");
    EXPECT_EQ(Position(), 4);
    EXPECT_EQ(h.hooks.jump, 0);
    for (int f = 3; f >= 0; --f) {
        Press("time_band_previous");
        EXPECT_EQ(Position(), f);
    }
    EXPECT_EQ(h.hooks.jump, 4);
    Press("time_band_previous");
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(h.hooks.jump, 4);
    // A paused jump restores the chosen frame once, in the next step.
    const int restores = h.recorder->restores;
    Step(3);
    EXPECT_EQ(h.recorder->restores, restores + 1);
    EXPECT_TRUE(ShowsItsFrame());
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
}

TEST_F(RecorderTest, ARecordingWithoutALimitStopsAtTheLargestFrameNumber) {
    TTestRecorderHost& h = Open(0, 16);
    EXPECT_EQ(h.GetLimitFrame(), TRecordBandImpl::lastFrame);
    Record(TRecordBandImpl::lastFrame);
    EXPECT_EQ(Position(), 32767);
    EXPECT_EQ(h.hooks.end, 0);
    Step(3);
    EXPECT_EQ(Position(), 32767);
    EXPECT_EQ(Band().GetMaxFrame(), 32767);
    EXPECT_EQ(h.hooks.end, 1);
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
    EXPECT_EQ(h.GetStoredFrames(), 32768);
    EXPECT_EQ(h.GetBlockCount(), 17u);
    // The forward button refuses the last frame.
    Press("time_band_play");
    EXPECT_EQ(h.hooks.run, 1);  // the first start only
}

TEST_F(RecorderTest, ALimitEndsTheRecordingOnItsFrame) {
    TTestRecorderHost& h = Open(12, 16);
    Record(20);
    EXPECT_EQ(Position(), 12);
    EXPECT_EQ(Band().GetMaxFrame(), 12);
    EXPECT_EQ(Band().GetEndFrame(), 12);
    EXPECT_EQ(h.hooks.end, 1);
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
    EXPECT_TRUE(ShowsItsFrame());
    // Forward play from the end is refused; backward play, stepping and dragging work.
    Press("time_band_play");
    EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stStopped);
    Press("time_band_previous");
    EXPECT_EQ(Position(), 11);
    Press("time_band_reverse");
    EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stBackward);
    Step(3);
    EXPECT_EQ(Position(), 8);
    EXPECT_TRUE(ShowsItsFrame());
}

TEST_F(RecorderTest, TheHostingProgramsSetOfTheFrameIsAJumpAndOverwritesNoFrame) {
    TTestRecorderHost& h = Open(0, 16);
    Record(10);
    auto* pos = Control(h.icRegistrar, "time_band_pos");
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->Get(), 10);
    EXPECT_EQ(pos->Max(), 10);
    EXPECT_FALSE(pos->IsCorrect(11));
    pos->Set(3);
    EXPECT_EQ(h.hooks.jump, 1);
    Step();
    EXPECT_EQ(h.GetCurrentMode(), H::modePlay);
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(ShowsItsFrame());
        Step();
    }
    EXPECT_EQ(Position(), 11);
    EXPECT_TRUE(ShowsItsFrame());
    // Beyond the newest frame nothing is set.
    pos->Set(30);
    EXPECT_EQ(Position(), 11);
}

TEST_F(RecorderTest, AJumpBetweenAStopAndTheNextStepShowsTheChosenFrame) {
    TTestRecorderHost& h = Open(0, 16);
    Record(8);
    Press("time_band_stop");
    Control(h.icRegistrar, "time_band_pos")->Set(2);
    Step();
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
    EXPECT_EQ(Position(), 2);
    EXPECT_TRUE(ShowsItsFrame());
}

TEST_F(RecorderTest, AFrameThatWasNeverStoredIsNeverRestored) {
    TTestRecorderHost& h = Open(0, 16);
    h.counter->Put(TCounterState{-7, 777});
    h.Reset();
    Step();
    EXPECT_EQ(h.recorder->restores, 0);
    EXPECT_EQ(h.counter->State().steps, -7);
    EXPECT_EQ(h.counter->State().value, 777u);
}

std::atomic<int> blocksLeft{0};
std::byte* FewBlocks() {
    if (blocksLeft.fetch_sub(1) <= 0) {
        return nullptr;
    }
    return new std::byte[TProcessRecorderHost::blockSize];
}

TEST_F(RecorderTest, RunningOutOfMemoryEndsTheRecordingOnTheLastStoredFrame) {
    blocksLeft = 2;
    TProcessRecorderHost::SetBlockAllocator(&FewBlocks);
    TTestRecorderHost& h = Open(0, 16);
    Record(4010);
    EXPECT_EQ(h.GetBlockCount(), 2u);
    EXPECT_EQ(h.hooks.end, 1);
    EXPECT_EQ(Band().GetMaxFrame(), 3999);
    EXPECT_EQ(Position(), 3999);
    EXPECT_EQ(h.GetStoredFrames(), 4000);
    EXPECT_EQ(h.GetCurrentMode(), H::modePause);
    Press("time_band_previous");
    Step();
    EXPECT_TRUE(ShowsItsFrame());
}

TEST_F(RecorderTest, RecordersAreRefusedAfterSetUpAndBeyondABlock) {
    TTestRecorderHost& h = Open(0, 16);
    EXPECT_THROW((void)new TCounterRecorder(h.counter, 4), xprecondition);
    EXPECT_EQ(h.GetRecorderCount(), 1u);
    EXPECT_EQ(h.GetFrameSize(), 16);
    TearDown();

    auto* big = new TTestRecorderHost(0, 16000);
    EXPECT_THROW((void)new TCounterRecorder(big->counter, 16001), xprecondition);
    EXPECT_EQ(big->GetFrameSize(), 16000);
    new TCounterRecorder(big->counter, 16000);
    EXPECT_EQ(big->GetFrameSize(), 32000);
    delete big;
}

// The slider's release is not the band's stop: dragging while recording turns into forward
// play-back from the dropped frame.
TEST_F(RecorderTest, ReleasingTheSliderDoesNotStopThePlay) {
    TTestRecorderHost& h = Open(0, 16);
    Record(50);
    h.hooks = {};
    TRecordBandImpl::TEqItem* slider = Band().GetSlider();
    const HWND hs = slider->GetHandle();
    const int left = slider->GetCoordRange().Lower();
    const int x = slider->CoordFromPos(Position());
    platform::harness::MouseDown(hs, POINT{x, 5});
    platform::harness::MouseMove(hs, POINT{(x + left) / 2, 5});
    platform::harness::MouseMove(hs, POINT{left + 3, 5});
    platform::harness::MouseUp(hs, POINT{left + 3, 5});
    platform::harness::PumpUntilIdle();
    EXPECT_GE(h.hooks.jump, 1);
    EXPECT_EQ(h.hooks.stop, 0);
    const int dropped = Position();
    EXPECT_LT(dropped, 10);
    Step(3);
    EXPECT_EQ(h.GetCurrentMode(), H::modePlay);
    EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stForward);
    EXPECT_EQ(Position(), dropped + 3);
    EXPECT_TRUE(ShowsItsFrame());
}

}  // namespace
