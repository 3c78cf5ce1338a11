// Hints of gadgets in the status bar of the decorated frame: as the pointer enters a gadget,
// while a button is pressed, or never; the status bar's text and hint.
#include <gtest/gtest.h>

#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

// A test works by feeding mouse messages to the bar and reading three things from the status bar:
// the text shown, the current hint, and the list of hints recorded since the start.
class GadgetHintTest : public owltest::OwlTest {
  protected:
    // The gadgets go into the bar and both bars into the frame before Create, so that one call
    // builds all the windows. The final pump lets layout and painting settle, because tests aim at
    // the centre of gadgets and need their bounds to be final.
    void SetUp() override {
        bar = new TControlBar(&frame);
        hello = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
        sep = new TSeparatorGadget(6);
        cyrillic = new TButtonGadget(kGlyph, kCmCyrillic, TButtonGadget::Command, true);
        unnamed = new TButtonGadget(kGlyph, kCmNoString, TButtonGadget::Command, true);
        for (TGadget* g : std::vector<TGadget*>{hello, sep, cyrillic, unnamed}) {
            bar->Insert(*g);
        }
        status = new TRecordingStatusBar(&frame);
        // This text lies under the hints: it shows again each time the hint becomes null.
        status->SetText("ready");
        frame.Insert(*bar, TDecoratedFrame::Top);
        frame.Insert(*status, TDecoratedFrame::Bottom);
        frame.Create();
        h::PumpUntilIdle();
    }

    // The point is in the bar's own coordinates, like the gadget bounds it is computed from.
    void MoveTo(const TPoint& p) {
        h::MouseMove(bar->GetHandle(), p);
        h::PumpUntilIdle();
    }

    TCommandFrame frame;
    TControlBar* bar = nullptr;
    TButtonGadget* hello = nullptr;
    TSeparatorGadget* sep = nullptr;
    TButtonGadget* cyrillic = nullptr;
    TButtonGadget* unnamed = nullptr;
    TRecordingStatusBar* status = nullptr;
};

TEST_F(GadgetHintTest, EnterHintsFollowThePointer) {
    bar->SetHintMode(TGadgetWindow::EnterHints);
    MoveTo(Center(*hello));
    EXPECT_STREQ(status->GetShownText(), "Hello");
    EXPECT_STREQ(status->GetHintText(), "Hello");
    MoveTo(Center(*cyrillic));
    // The escapes fix the exact bytes, so the comparison does not depend on the encoding of this
    // source file.
    EXPECT_STREQ(status->GetShownText(), "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0");
    MoveTo(Center(*unnamed));
    // An empty hint is still a hint and covers "ready"; only a null hint, as over the separator
    // below, uncovers the text.
    EXPECT_STREQ(status->GetShownText(), "") << "a command without a string empties the bar";
    MoveTo(Center(*sep));
    EXPECT_EQ(status->GetHintText(), nullptr) << "a separator has no hint";
    EXPECT_STREQ(status->GetShownText(), "ready");
    MoveTo(Center(*hello));
    // Moving within one gadget does not repeat the hint.
    MoveTo(Center(*hello) + TSize(1, 0));
    EXPECT_EQ(status->Hints,
              (std::vector<std::string>{"Hello", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0", "",
                                        "<none>", "Hello"}));
}

TEST_F(GadgetHintTest, LeavingTheBarTakesTheHintAway) {
    bar->SetHintMode(TGadgetWindow::EnterHints);
    MoveTo(Center(*hello));
    ASSERT_STREQ(status->GetShownText(), "Hello");
    // Straight from the button into the client window: the bar sees no move of its own.
    h::MouseMove(frame.GetClientWindow()->GetHandle(), TPoint(50, 50));
    // No further mouse message reaches the bar, so time has to pass before it notices that the
    // pointer has gone.
    h::AdvanceTime(250);
    EXPECT_EQ(status->GetHintText(), nullptr);
    EXPECT_STREQ(status->GetShownText(), "ready");
    EXPECT_NE(::GetCapture(), bar->GetHandle()) << "hovering never holds the mouse";
}

TEST_F(GadgetHintTest, PressHintsShowWhileAButtonIsHeld) {
    ASSERT_EQ(bar->GetHintMode(), TGadgetWindow::PressHints);  // the default
    MoveTo(Center(*hello));
    // Entering the button must record nothing in this mode; the hint comes with the press and goes
    // with the release.
    EXPECT_TRUE(status->Hints.empty());
    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    EXPECT_STREQ(status->GetShownText(), "Hello");
    h::MouseUp(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    EXPECT_STREQ(status->GetShownText(), "ready");
    EXPECT_EQ(frame.Commands, std::vector<int>{kCmHello});
}

TEST_F(GadgetHintTest, NoHintsShowNothing) {
    bar->SetHintMode(TGadgetWindow::NoHints);
    MoveTo(Center(*hello));
    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::MouseUp(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    EXPECT_TRUE(status->Hints.empty());
}

TEST_F(GadgetHintTest, TheHintIsPaintedInTheMessageGadget) {
    // Counts text-coloured pixels in a strip 58 pixels wide, from left + 2 up to left + 59, over
    // the full height of the message gadget. Each comparison adds 0 or 1.
    auto ink = [&] {
        const TRect& r = status->GetMessageGadget()->GetBounds();
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left + 2; x < r.left + 60; ++x) {
                n += At(*status, x, y) == Sys(COLOR_BTNTEXT);
            }
        }
        return n;
    };
    // This count must be above zero, or the zero expected under the empty hint would prove
    // nothing.
    int ready = ink();
    EXPECT_GT(ready, 0);
    status->SetHintText("");
    h::PumpUntilIdle();
    EXPECT_EQ(ink(), 0);
    status->SetHintText(nullptr);
    h::PumpUntilIdle();
    EXPECT_EQ(ink(), ready);
}

TEST_F(GadgetHintTest, TextAndHintOfTheStatusBar) {
    // This bar has no parent and is never created, so text and hint have to work without a window.
    TStatusBar bar(nullptr);
    EXPECT_STREQ(bar.GetShownText(), "");
    bar.SetText("one");
    EXPECT_STREQ(bar.GetShownText(), "one");
    bar.SetHintText("hint");
    bar.SetText("two");  // the text changes under the hint
    EXPECT_STREQ(bar.GetShownText(), "hint");
    EXPECT_STREQ(bar.GetText(), "two");
    bar.SetHintText(nullptr);
    EXPECT_STREQ(bar.GetShownText(), "two");
    TTextGadget* message = bar.GetMessageGadget();
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->GetText(), "two");
    EXPECT_EQ(bar.GetId(), IDW_STATUSBAR);
    EXPECT_TRUE(message->WideAsPossible);
    // It stays in the bar; deleted all the same, the bar goes on without it.
    EXPECT_EQ(bar.Remove(*message), nullptr);
    EXPECT_EQ(bar.FirstGadget(), message);
    delete message;
    // The deletion must clear the bar's own pointer to the message gadget as well as its list
    // entry, since the SetText below runs without that gadget.
    EXPECT_EQ(bar.GetMessageGadget(), nullptr);
    EXPECT_EQ(bar.NumGadgets(), 0u);
    bar.SetText("three");
    EXPECT_STREQ(bar.GetShownText(), "three");
}

TEST_F(GadgetHintTest, AFrameWithoutAStatusBarIgnoresHints) {
    TCommandFrame plain;
    auto* b = new TControlBar(&plain);
    auto* g = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
    b->Insert(*g);
    b->SetHintMode(TGadgetWindow::EnterHints);
    plain.Insert(*b);
    plain.Create();
    EXPECT_EQ(plain.GetStatusBar(), nullptr);
    h::MouseMove(b->GetHandle(), Center(*g));
    h::PumpUntilIdle();
    // The hint is also sent straight to the frame, without a gadget. The test passes if both
    // routes return normally.
    plain.SetHintCommand(kCmHello);
    SUCCEED();
}

}  // namespace
