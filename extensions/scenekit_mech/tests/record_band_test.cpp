// The record band: its layout in the 16-pixel strip, the buttons each play state shows, and the
// controls through which the hosting program drives it.
#include <gtest/gtest.h>

#include "recorder_fixture.h"
#include "scenekit/input_box.h"

namespace {

using namespace recorder_testing;

bool Visible(TWindow* w) {
    return w->GetHandle() && ::IsWindowVisible(w->GetHandle()) && ::IsWindowEnabled(w->GetHandle());
}

TEST_F(RecorderTest, TheBandLiesAlongTheBottomWithItsControlsInARow) {
    TTestRecorderHost& h = Open(0, 16);
    // The host is 16 pixels taller than asked; the band takes them.
    EXPECT_EQ(h.Size().cy, 116);
    TPRHRecordBand& b = Band();
    EXPECT_EQ(b.TObjWindow::Attr.Y, 100);
    EXPECT_EQ(b.TObjWindow::Attr.H, 16);
    EXPECT_EQ(b.TObjWindow::Attr.W, 240);
    struct TPlace {
        const char* what;
        TWindow* item;
        int x, w;
    };
    const int W = 240;
    const TPlace places[] = {
        {"backward", b.GetRevsButton(), 2, 14},
        {"backward stop", b.GetStopRevsButton(), 2, 14},
        {"forward", b.GetPlayButton(), 17, 14},
        {"forward stop", b.GetStopPlayButton(), 17, 14},
        {"value box", b.GetValueBox(), W - 34, 32},
        {"next", b.GetNextButton(), W - 49, 14},
        {"previous", b.GetPrevButton(), W - 64, 14},
        {"slider", b.GetSlider(), 32, W - 65 - 32},
    };
    for (const TPlace& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.item->Attr.X, p.x);
        EXPECT_EQ(p.item->Attr.Y, 2);
        EXPECT_EQ(p.item->Attr.W, p.w);
        EXPECT_GT(p.item->Attr.H, 0);
        EXPECT_LE(p.item->Attr.Y + p.item->Attr.H, 14);
    }
}

TEST_F(RecorderTest, EachPlayStateShowsItsButtons) {
    TTestRecorderHost& h = Open(0, 16);
    TPRHRecordBand& b = Band();
    struct TLook {
        bool revs, stopRevs, play, stopPlay;
    };
    auto expectLook = [&](const TLook& l) {
        EXPECT_EQ(Visible(b.GetRevsButton()), l.revs);
        EXPECT_EQ(Visible(b.GetStopRevsButton()), l.stopRevs);
        EXPECT_EQ(Visible(b.GetPlayButton()), l.play);
        EXPECT_EQ(Visible(b.GetStopPlayButton()), l.stopPlay);
    };
    const TLook stopped{true, false, true, false};
    const TLook forward{true, false, false, true};
    const TLook backward{false, true, true, false};
    expectLook(stopped);
    Record(6);
    expectLook(forward);
    Press("time_band_reverse");
    EXPECT_EQ(b.GetPlayState(), TRecordBandImpl::stBackward);
    expectLook(backward);
    Step(2);
    Press("time_band_play");
    expectLook(forward);
    Press("time_band_stop");
    expectLook(stopped);
    Press("time_band_reverse");
    expectLook(backward);
    // Ending while playing backwards brings the backward button back.
    Press("time_band_end");
    expectLook(stopped);
    EXPECT_EQ(b.GetEndFrame(), b.GetPosition());
    EXPECT_EQ(b.GetMaxFrame(), b.GetPosition());
    EXPECT_EQ(h.hooks.end, 1);
    // A reset empties the recording.
    h.Reset();
    Step();
    expectLook(stopped);
    EXPECT_EQ(b.GetMaxFrame(), 0);
    EXPECT_EQ(b.GetEndFrame(), -1);
    EXPECT_EQ(b.GetValueBox()->GetValue(), 0.0);
}

TEST_F(RecorderTest, TheStepButtonsStopAPlay) {
    TTestRecorderHost& h = Open(0, 16);
    Record(5);
    h.hooks = {};
    for (const char* name : {"time_band_previous", "time_band_next"}) {
        SCOPED_TRACE(name);
        Press("time_band_reverse");
        ASSERT_EQ(Band().GetPlayState(), TRecordBandImpl::stBackward);
        const int at = Position();
        Press(name);
        EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stStopped);
        EXPECT_EQ(Position(), at);
        Step();
        EXPECT_EQ(h.GetCurrentMode(), TProcessRecorderHost::modePause);
    }
    EXPECT_EQ(h.hooks.stop, 2);
    EXPECT_EQ(h.hooks.jump, 0);
}

TEST_F(RecorderTest, TheHostingProgramFindsTheBandsControlsByName) {
    TTestRecorderHost& h = Open(0, 16);
    const int id = h.GetId();
    EXPECT_EQ(Control(h.icRegistrar, "time_band_pos"), &Band());
    for (const char* name : {"time_band_play", "time_band_stop", "time_band_reverse",
                             "time_band_next", "time_band_previous", "time_band_end"}) {
        SCOPED_TRACE(name);
        auto* c = Control(h.bcRegistrar, name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetId(), id);
        EXPECT_EQ(c->Get(), 0);
        EXPECT_TRUE(c->CanSet());
    }
    // A disabled band takes no action and no frame.
    Record(5);
    Press("time_band_stop");
    ::EnableWindow(Band().TObjWindow::GetHandle(), false);
    EXPECT_FALSE(Control(h.bcRegistrar, "time_band_reverse")->CanSet());
    Press("time_band_reverse");
    EXPECT_EQ(Band().GetPlayState(), TRecordBandImpl::stStopped);
    Control(h.icRegistrar, "time_band_pos")->Set(2);
    EXPECT_EQ(Position(), 5);
}

TEST_F(RecorderTest, TheValueBoxShowsTheFrameTimesTheMultiplier) {
    TTestRecorderHost& h = Open(0, 16);
    Record(7);
    EXPECT_EQ(Band().GetValueBox()->GetValue(), 7.0);
    EXPECT_EQ(Band().GetValueString(7.9), "{_}7");
    h.SetTimeMultiplier(0.5);
    EXPECT_EQ(Band().GetFactor(), 0.5);
    h.SetFrame(3);
    EXPECT_EQ(Position(), 3);
    EXPECT_EQ(Band().GetValueBox()->GetValue(), 3.0);
    EXPECT_EQ(h.hooks.jump, 0);
}

}  // namespace
