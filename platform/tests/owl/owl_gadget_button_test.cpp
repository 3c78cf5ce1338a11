// TButtonGadget: a click posts the command once, only when released over the button; the
// pressed look; command enablers in idle processing; repetition; the exclusive kinds; losing
// the mouse.
#include <gtest/gtest.h>

#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

// Clicks gadget buttons on a control bar inside a decorated frame and checks the commands that
// arrive, the button states and the pixels drawn. The fixture puts two command buttons with a
// separator between them on the bar, and single tests insert more. Mouse input goes to the bar's
// window, the pressed gadget gets the moves and the release through the bar's capture, and a
// posted command ends in the frame's list once messages are pumped. Enabling takes a different
// way: an idle call asks the command route and sets the buttons.
class ButtonGadgetTest : public owltest::OwlTest {
  protected:
    void SetUp() override {
        // The bar and its gadgets are allocated here and not deleted by the fixture; the frame and
        // the bar own what is inserted into them. The bar goes into the frame before Create, so
        // its window is created together with the frame's.
        bar = new TControlBar(&frame);
        hello = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Command, true);
        seventeen = new TButtonGadget(kGlyph, kCmSeventeen, TButtonGadget::Command, true);
        bar->Insert(*hello);
        bar->Insert(*new TSeparatorGadget(6));
        bar->Insert(*seventeen);
        frame.Insert(*bar, TDecoratedFrame::Top);
        frame.Create();
        h::PumpUntilIdle();
    }

    // Presses at one point of the bar, moves through the others and releases at the last.
    void Drag(const std::vector<TPoint>& path) {
        // The path needs at least one point. With just one, the loop makes no move and the release
        // follows at the same place, which is a plain click.
        h::MouseDown(bar->GetHandle(), path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            h::MouseMove(bar->GetHandle(), path[i]);
        }
        h::MouseUp(bar->GetHandle(), path.back());
        h::PumpUntilIdle();
    }

    TCommandFrame frame;
    TControlBar* bar = nullptr;
    TButtonGadget* hello = nullptr;
    TButtonGadget* seventeen = nullptr;
};

TEST_F(ButtonGadgetTest, ACommandGoesToTheFrameOnlyForAReleaseOverTheButton) {
    TPoint in = Center(*hello);
    // Bar coordinates beyond the bar's own area; the captured mouse still delivers them to the
    // bar.
    TPoint out(in.x, bar->GetClientRect().bottom + 40);  // below the bar, over the client
    TPoint other = Center(*seventeen);
    struct Case {
        const char* name;
        std::vector<TPoint> path;
        std::vector<int> commands;
    } cases[] = {
        {"click", {in}, {kCmHello}},
        {"press, leave, release outside", {in, out}, {}},
        {"press, leave, come back, release", {in, out, in}, {kCmHello}},
        {"press, release over another button", {in, other}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.Commands.clear();
        Drag(c.path);
        // The expected list also catches a command sent twice, and the checks after it make sure
        // that no press or capture carries over to the next case.
        EXPECT_EQ(frame.Commands, c.commands);
        EXPECT_FALSE(hello->IsPressed());
        EXPECT_FALSE(seventeen->IsPressed());
        EXPECT_EQ(bar->GadgetWithCapture(), nullptr);
        EXPECT_NE(::GetCapture(), bar->GetHandle());
    }
}

TEST_F(ButtonGadgetTest, TheCommandIsPostedNotSentFromInsideTheMouseMessage) {
    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::MouseUp(bar->GetHandle(), Center(*hello));
    // The release is handled before the command arrives.
    MSG m;
    int seen = 0;
    // A loop written out here instead of PumpUntilIdle, so the test can look at the list between
    // two messages. A command sent directly would already be there when the release has been
    // dispatched.
    while (::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&m);
        ::DispatchMessage(&m);
        if (m.message == WM_LBUTTONUP) {
            EXPECT_TRUE(frame.Commands.empty());
            ++seen;
        }
    }
    // Proves that the check inside the loop ran at all.
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(frame.Commands, std::vector<int>{kCmHello});
}

TEST_F(ButtonGadgetTest, APressedButtonSinksWhileThePointerIsOverIt) {
    const TRect b = hello->GetBounds();
    // The face starts one pixel inside the black frame: highlight up, shadow down.
    TPoint faceCorner(b.left + 1, b.top + 1);
    EXPECT_EQ(At(*bar, b.left + 1, b.top), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(At(*bar, b.left, b.top), Sys(COLOR_BTNFACE));  // notched corner
    EXPECT_EQ(At(*bar, faceCorner.x, faceCorner.y), Sys(COLOR_BTNHIGHLIGHT));
    // The right and bottom edges are exclusive: the black frame is at minus 1, so minus 2 is the
    // last pixel of the face.
    EXPECT_EQ(At(*bar, b.right - 2, b.bottom - 2), Sys(COLOR_BTNSHADOW));

    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    EXPECT_TRUE(hello->IsPressed());
    EXPECT_EQ(At(*bar, faceCorner.x, faceCorner.y), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(*bar, b.right - 2, b.bottom - 2), Sys(COLOR_BTNFACE));

    // The button is still held, but the sunken look follows the pointer, so leaving the button
    // raises it again.
    h::MouseMove(bar->GetHandle(), TPoint(b.right + 30, b.top));
    h::PumpUntilIdle();
    EXPECT_FALSE(hello->IsPressed());
    EXPECT_EQ(At(*bar, faceCorner.x, faceCorner.y), Sys(COLOR_BTNHIGHLIGHT));

    h::MouseUp(bar->GetHandle(), TPoint(b.right + 30, b.top));
    h::PumpUntilIdle();
    EXPECT_TRUE(frame.Commands.empty());
}

TEST_F(ButtonGadgetTest, TheGlyphIsDrawnFromTheBitmapAndMovesWhenPressed) {
    TBitmap glyph(*frame.GetModule(), kGlyph);
    // Declared after the bitmap and so destroyed before it, which means the bitmap is no longer
    // selected in a DC when it is deleted.
    TMemoryDC mem;
    mem.SelectObject(glyph);
    ASSERT_EQ(glyph.Width(), 3);
    ASSERT_EQ(glyph.Height(), 2);
    const TRect b = hello->GetBounds();
    // Face (b.left+1 .. b.right-1), the glyph centred in it.
    TRect face = b.InflatedBy(-1, -1);
    // The glyph is 3 by 2. In a face 22 wide the left margin is (22 - 3) / 2 = 9, with the odd
    // pixel left over on the right.
    int gx = face.left + (face.Width() - 3) / 2, gy = face.top + (face.Height() - 2) / 2;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(At(*bar, gx + x, gy + y), COLORREF(mem.GetPixel(x, y))) << x << "," << y;
        }
    }
    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    // Pressing moves the glyph one pixel right and down, so its pixel (2, 1) is found at (gx + 3,
    // gy + 2).
    EXPECT_EQ(At(*bar, gx + 1 + 2, gy + 1 + 1), COLORREF(mem.GetPixel(2, 1)));
    h::MouseUp(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
}

TEST_F(ButtonGadgetTest, CommandEnablersDecideInIdleProcessing) {
    auto* orphan = new TButtonGadget(kGlyph, kCmNoString, TButtonGadget::Command, true);
    auto* late = new TButtonGadget(kGlyph, kCmCyrillic);  // built disabled
    bar->Insert(*orphan);
    bar->Insert(*late);
    // Without the enabled argument a button starts disabled and waits for the first idle pass.
    EXPECT_FALSE(late->GetEnabled());

    frame.SeventeenEnabled = false;
    // One pass covers four cases: a handler alone, a handler for a button built disabled, an
    // enabler that refuses, and no handler, which disables a button built enabled.
    frame.IdleAction(0);
    EXPECT_TRUE(hello->GetEnabled()) << "a handler and no enabler: enabled";
    EXPECT_TRUE(late->GetEnabled());
    EXPECT_FALSE(seventeen->GetEnabled()) << "the enabler says no";
    EXPECT_FALSE(orphan->GetEnabled()) << "nobody handles the command";

    // A disabled button neither sinks nor sends.
    h::PumpUntilIdle();
    Drag({Center(*seventeen)});
    EXPECT_TRUE(frame.Commands.empty());

    // Its glyph is embossed: the dark pixels of the glyph turn shadow grey or white.
    const TRect b = seventeen->GetBounds();
    TRect face = b.InflatedBy(-1, -1);
    int gx = face.left + (face.Width() - 3) / 2, gy = face.top + (face.Height() - 2) / 2;
    TBitmap glyph(*frame.GetModule(), kGlyph);
    TMemoryDC mem;
    mem.SelectObject(glyph);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            COLORREF shown = At(*bar, gx + x, gy + y);
            EXPECT_TRUE(shown == Sys(COLOR_BTNSHADOW) || shown == Sys(COLOR_BTNHIGHLIGHT) ||
                        shown == Sys(COLOR_BTNFACE))
                << x << "," << y;
        }
    }

    frame.SeventeenEnabled = true;
    frame.IdleAction(1);  // enablers run on the first idle call only
    // The flag is already true, but the button keeps its old state until an idle call with 0 asks
    // again.
    EXPECT_FALSE(seventeen->GetEnabled());
    frame.IdleAction(0);
    EXPECT_TRUE(seventeen->GetEnabled());
    Drag({Center(*seventeen)});
    EXPECT_EQ(frame.Commands, std::vector<int>{kCmSeventeen});
}

// A client window that handles a command the frame does not know.
class THandlingClient : public TWindow {
  public:
    THandlingClient() : TWindow(nullptr, nullptr) {}
    // Counts its calls, so the test can tell one command from none or two.
    void CmQuiet() { ++Count; }
    int Count = 0;
    DECLARE_RESPONSE_TABLE(THandlingClient);
};
DEFINE_RESPONSE_TABLE1(THandlingClient, TWindow)
    EV_COMMAND(kCmNoString, CmQuiet)
END_RESPONSE_TABLE;

TEST_F(ButtonGadgetTest, AHandlerOnTheCommandRouteEnablesAndGetsTheCommand) {
    auto* quiet = new TButtonGadget(kGlyph, kCmNoString);
    bar->Insert(*quiet);
    frame.IdleAction(0);
    // At this point no window on the route handles the id.
    EXPECT_FALSE(quiet->GetEnabled());
    auto* client = new THandlingClient;
    frame.SetClientWindow(client);
    // With the focus in the client the command route starts there, which both enables the button
    // and delivers the command.
    client->SetFocus();
    frame.IdleAction(0);
    EXPECT_TRUE(quiet->GetEnabled()) << "the client is the command target";
    h::PumpUntilIdle();
    Drag({Center(*quiet)});
    EXPECT_EQ(client->Count, 1);
    EXPECT_TRUE(frame.Commands.empty());
}

TEST_F(ButtonGadgetTest, TheApplicationsIdleLoopRunsTheEnablers) {
    TApplication app("gadgets");
    frame.SeventeenEnabled = false;
    // One idle pass of the application reaches the bar through the main window.
    auto owned = app.SetMainWindow(&frame);
    app.IdleAction(0);
    // Puts the previous main window back and gets the frame in an owning pointer. The release
    // matters: the frame is a member of the fixture, and deleting it here would destroy it twice.
    app.SetMainWindow(owned.release()).release();
    EXPECT_FALSE(seventeen->GetEnabled());
}

TEST_F(ButtonGadgetTest, ARepeatingButtonSendsOnPressThenWhileHeld) {
    // The last two arguments are the initial state and the repetition.
    auto* repeat = new TButtonGadget(kGlyph, kCmCyrillic, TButtonGadget::Command, true,
                                     TButtonGadget::Up, true);
    bar->Insert(*repeat);
    h::PumpUntilIdle();
    auto count = [&] { return int(frame.Commands.size()); };
    TPoint in = Center(*repeat);
    h::MouseDown(bar->GetHandle(), in);
    h::PumpUntilIdle();
    // A repeating button sends on the press itself, unlike the others, which wait for the release.
    EXPECT_EQ(count(), 1);
    h::AdvanceTime(TButtonGadget::RepeatDelayMs - 50);
    EXPECT_EQ(count(), 1);
    // The two steps add up to 50 ms more than the delay, so exactly one repetition is due.
    h::AdvanceTime(100);
    EXPECT_EQ(count(), 2);
    // Three periods add three commands: 2 + 3 = 5.
    h::AdvanceTime(TButtonGadget::RepeatPeriodMs * 3);
    EXPECT_EQ(count(), 5);
    // Away from the button it pauses, back over it it goes on.
    h::MouseMove(bar->GetHandle(), TPoint(in.x, in.y + 100));
    h::AdvanceTime(TButtonGadget::RepeatPeriodMs * 3);
    EXPECT_EQ(count(), 5);
    h::MouseMove(bar->GetHandle(), in);
    h::AdvanceTime(TButtonGadget::RepeatPeriodMs);
    EXPECT_EQ(count(), 6);
    // The release sends nothing more, and the timer stops.
    h::MouseUp(bar->GetHandle(), in);
    h::AdvanceTime(TButtonGadget::RepeatPeriodMs * 5);
    EXPECT_EQ(count(), 6);
    for (int id : frame.Commands) {
        EXPECT_EQ(id, kCmCyrillic);
    }
}

TEST_F(ButtonGadgetTest, ExclusiveAndNonExclusiveButtonsKeepTheirState) {
    auto* toggle = new TButtonGadget(kGlyph, kCmCyrillic, TButtonGadget::NonExclusive, true);
    auto* a =
        new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Exclusive, true, TButtonGadget::Down);
    auto* b = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Exclusive, true);
    auto* c = new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Exclusive, true);
    auto* apart =
        new TButtonGadget(kGlyph, kCmHello, TButtonGadget::Exclusive, true, TButtonGadget::Down);
    // The order makes the groups: a, b and c stand side by side, and the separator cuts off the
    // last button, which can therefore be down at the same time as one of the three.
    for (TGadget* g : std::vector<TGadget*>{toggle, a, b, c, new TSeparatorGadget, apart}) {
        bar->Insert(*g);
    }
    h::PumpUntilIdle();
    Drag({Center(*toggle)});
    EXPECT_EQ(toggle->GetButtonState(), TButtonGadget::Down);
    Drag({Center(*toggle)});
    EXPECT_EQ(toggle->GetButtonState(), TButtonGadget::Up);

    // Pressing b releases a, which was built down, so the group still has one button down.
    Drag({Center(*b)});
    EXPECT_EQ(a->GetButtonState(), TButtonGadget::Up);
    EXPECT_EQ(b->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(c->GetButtonState(), TButtonGadget::Up);
    EXPECT_EQ(apart->GetButtonState(), TButtonGadget::Down) << "another group";
    Drag({Center(*b)});
    EXPECT_EQ(b->GetButtonState(), TButtonGadget::Down) << "a second click keeps it down";
    Drag({Center(*hello)});
    EXPECT_EQ(hello->GetButtonState(), TButtonGadget::Up) << "a command button pops up";

    // A down button shows sunk without the mouse.
    const TRect r = b->GetBounds();
    EXPECT_EQ(At(*bar, r.left + 1, r.top + 1), Sys(COLOR_BTNSHADOW));
}

TEST_F(ButtonGadgetTest, AnEnablerCheckSetsTheState) {
    auto* toggle = new TButtonGadget(kGlyph, kCmSeventeen, TButtonGadget::NonExclusive, true);
    bar->Insert(*toggle);
    struct Case {
        int check;
        TButtonGadget::TState state;
    } cases[] = {{TCommandEnabler::Checked, TButtonGadget::Down},
                 {TCommandEnabler::Indeterminate, TButtonGadget::Indeterminate},
                 {TCommandEnabler::Unchecked, TButtonGadget::Up}};
    for (const Case& c : cases) {
        // The frame's enabler passes this value on for the command id, so the button changes state
        // without a mouse message.
        frame.SeventeenCheck = c.check;
        frame.IdleAction(0);
        EXPECT_EQ(toggle->GetButtonState(), c.state) << c.check;
    }
}

TEST_F(ButtonGadgetTest, LosingTheMouseToAnotherWindowCancelsThePress) {
    h::MouseDown(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    ASSERT_TRUE(hello->IsPressed());
    ::SetCapture(frame.GetClientWindow()->GetHandle());
    // No pumping is needed: SetCapture tells the old capture window about the loss before it
    // returns.
    EXPECT_FALSE(hello->IsPressed());
    EXPECT_EQ(bar->GadgetWithCapture(), nullptr);
    ::ReleaseCapture();
    // The release is over the button, where it would normally send the command, but the press has
    // been forgotten.
    h::MouseUp(bar->GetHandle(), Center(*hello));
    h::PumpUntilIdle();
    EXPECT_TRUE(frame.Commands.empty());
}

TEST_F(ButtonGadgetTest, AMissingGlyphLeavesAnEmptyButton) {
    // No bitmap with this id is found, so the glyph is null. The button still has a size and sends
    // its command.
    auto* blank = new TButtonGadget(12345, kCmHello, TButtonGadget::Command, true);
    bar->Insert(*blank);
    EXPECT_EQ(blank->GetGlyph(), nullptr);
    TSize size;
    blank->GetDesiredSize(size);
    EXPECT_GT(size.cx, 10);
    h::PumpUntilIdle();
    Drag({Center(*blank)});
    EXPECT_EQ(frame.Commands, std::vector<int>{kCmHello});
}

}  // namespace
