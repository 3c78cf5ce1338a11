// The floating object window: its object area, its place relative to the simulation, the
// frame's system commands behind the panel's, and giving the activation back when it stops
// working.
#include <gtest/gtest.h>

#include "hostlink/colour.h"
#include "hostlink/simulation_frame_base.h"
#include "scenekit/ev_info.h"  // before the support header, which uses it
#include "obj_test_support.h"
#include "scenekit/floating_obj.h"

namespace {

namespace h = platform::harness;
using objtest::TProbeRgn;
using objtest::TTestHost;

// A simulation frame that counts the requests to activate it.
class TProbeFrame : public TSimulationFrameBase {
  public:
    // Built without a parent window, so no other window disposes of it and the fixture's TearDown
    // deletes it.
    TProbeFrame() : TSimulationFrameBase(nullptr, "sim") {}
    void Activate(int activate) override {
        // The comparison is made before the addition, so a call with a nonzero argument adds 1 and
        // a call that asks for deactivation adds 0.
        activations += activate != 0;
        TSimulationFrameBase::Activate(activate);
    }
    int activations = 0;
};

// Builds a frame of 500 x 400 at the screen's origin, a host window inside it and two floating
// panels with object areas of 150 x 60 and 60 x 40. The first panel is tied to mode 1 and the
// second to no mode, so a switch to mode 2 stops one and leaves the other working.
class FloatingObj : public ::testing::Test {
  protected:
    void SetUp() override {
        frame = new TProbeFrame();
        // The Attr values are read when the window is created, so they have to be filled in before
        // Create().
        frame->Attr.Style = WS_POPUP | WS_VISIBLE;
        frame->Attr.X = 0;
        frame->Attr.Y = 0;
        frame->Attr.W = 500;
        frame->Attr.H = 400;
        frame->Create();
        host = new TTestHost();
        host->hintReceiver = &hintLog;
        panel = new TFloatingObj(host, 50, TRect(10, 10, 160, 70));
        *panel >> TMode(1);
        probe = new TProbeRgn(panel, 51, TRect(0, 0, 20, 20), "probe", nullptr);
        second = new TFloatingObj(host, 52, TRect(200, 10, 260, 50));
        // Mode 1 is set before the windows are created, so the panel tied to it is already working
        // when a test begins.
        host->SetMode(TMode(1));
        host->frame = frame;
        host->SetParent(frame);
        host->Create();
        // Messages queued by the creation are handled here, so they can't reach into a test's own
        // counts and checks.
        h::PumpUntilIdle();
    }
    void TearDown() override {
        // The host goes with its frame. This runs before the members are destroyed, so the session
        // and the hint log the host points to are still there.
        delete frame;
        h::PumpUntilIdle();
    }

    // The screen point of the object area's top-left.
    static TPoint ClientOrigin(TFloatingObj* p) {
        // (0, 0) in client coordinates is the corner below the caption, which is why panel
        // positions are compared through it and not through the window rectangle.
        TPoint origin(0, 0);
        ::ClientToScreen(p->TWindow::GetHandle(), &origin);
        return origin;
    }
    TPoint HostOrigin() const { return host->GetWindowRect().TopLeft(); }

    // Declared first and therefore destroyed last, after the strings and the hint log.
    h::Session session;
    // 50 is the id the panel is constructed with; the hint test expects this text for it.
    objtest::TTestStrings strings{{{50, "the panel"}}};
    objtest::THintLog hintLog;
    TProbeFrame* frame = nullptr;
    TTestHost* host = nullptr;  // owned by the frame
    TFloatingObj* panel = nullptr;
    TFloatingObj* second = nullptr;
    TProbeRgn* probe = nullptr;
};

TEST_F(FloatingObj, TheObjectAreaIsTheGivenRectangle) {
    ASSERT_TRUE(::IsWindow(panel->TWindow::GetHandle()));
    // 160 - 10 = 150 and 70 - 10 = 60: the rectangle given to the constructor measures the client
    // area, and the caption is added outside it.
    EXPECT_EQ(panel->Width(), 150);
    EXPECT_EQ(panel->Height(), 60);
    EXPECT_EQ(panel->TWindow::GetClientRect(), TRect(0, 0, 150, 60));
    EXPECT_EQ(ClientOrigin(panel), HostOrigin() + TPoint(10, 10));
    EXPECT_GT(panel->TWindow::GetWindowRect().Height(), 60) << "the caption on top";
    EXPECT_EQ(panel->GetBkColor(), TColour::host);
    EXPECT_EQ(probe->GetTheWindow(), static_cast<TObjWindow*>(panel));
}

TEST_F(FloatingObj, SetPlacesTheObjectAreaAtThePoint) {
    panel->Set(TPoint(100, 50));
    EXPECT_EQ(ClientOrigin(panel), HostOrigin() + TPoint(100, 50));
    EXPECT_EQ(panel->Width(), 150);
}

TEST_F(FloatingObj, FollowsItsSimulationWindow) {
    const TSize offset = ClientOrigin(panel) - HostOrigin();
    // The size is passed back unchanged, so the move is the one thing the panel can react to.
    host->MoveWindow(40, 30, host->Width(), host->Height(), true);
    h::PumpUntilIdle();
    // The frame has its corner at (0, 0), so a position inside it is also the screen position.
    // Without this check a host that had not moved would pass the next line too.
    ASSERT_EQ(HostOrigin(), TPoint(40, 30));
    EXPECT_EQ(ClientOrigin(panel) - HostOrigin(), offset);
}

TEST_F(FloatingObj, TheFramesSystemCommandsStillRoll) {
    // SendMessage returns after the command has been handled, so the state can be read without
    // pumping. Minimizing rolls the panel up and restoring unrolls it.
    panel->TWindow::SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(panel->IsRolledUp());
    panel->TWindow::SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(panel->IsRolledUp());
}

TEST_F(FloatingObj, ThePanelRingCommandGoesToThePanelNotTheFrame) {
    ::SetActiveWindow(panel->TWindow::GetHandle());
    h::PumpUntilIdle();
    ASSERT_EQ(::GetActiveWindow(), panel->TWindow::GetHandle());
    // 496: the next panel of the ring.
    panel->TWindow::SendMessage(WM_SYSCOMMAND, 496, 0);
    // The fixture has two panels, so the next one after the first is the second.
    h::PumpUntilIdle();
    EXPECT_EQ(::GetActiveWindow(), second->TWindow::GetHandle());
    // The command must not fall through to the frame's own handling, which would show as a rolled
    // up or closed panel.
    EXPECT_FALSE(panel->IsRolledUp());
    EXPECT_TRUE(::IsWindow(panel->TWindow::GetHandle()));
}

TEST_F(FloatingObj, StoppingWorkWhileActiveActivatesTheSimulationFrame) {
    ::SetActiveWindow(panel->TWindow::GetHandle());
    h::PumpUntilIdle();
    ASSERT_EQ(::GetActiveWindow(), panel->TWindow::GetHandle());
    // Counting starts here because the activations during set-up and the switch to the panel don't
    // belong to the result.
    frame->activations = 0;
    host->SetMode(TMode(2));
    host->PerformSetMode();
    h::PumpUntilIdle();
    EXPECT_FALSE(panel->WorksNow());
    // Exactly one request: the panel hands the activation back once and does not repeat it while
    // the messages are pumped.
    EXPECT_EQ(frame->activations, 1);
    EXPECT_EQ(::GetActiveWindow(), frame->GetHandle());

    // Not active: the activation stays where it is.
    host->SetMode(TMode(1));
    // Mode 1 makes the panel work again, so that the next switch stops it a second time, now with
    // the other panel active.
    host->PerformSetMode();
    ::SetActiveWindow(second->TWindow::GetHandle());
    h::PumpUntilIdle();
    frame->activations = 0;
    host->SetMode(TMode(2));
    host->PerformSetMode();
    h::PumpUntilIdle();
    EXPECT_EQ(frame->activations, 0);
    EXPECT_EQ(::GetActiveWindow(), second->TWindow::GetHandle());
}

TEST_F(FloatingObj, KeepFocusGivesTheFocusNowOrWhenThePanelIsNextActivated) {
    // The cast picks the panel's TWindow base, so the control becomes a child of the window whose
    // activation the test changes.
    auto* child = new TWindow(static_cast<TWindow*>(panel), "control");
    child->Attr.Style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    child->Attr.W = 20;
    child->Attr.H = 10;
    child->Create();
    ::SetActiveWindow(frame->GetHandle());
    h::PumpUntilIdle();

    // True is returned for a postponed request as well; the handle is stored for the next
    // activation and read back below.
    EXPECT_TRUE(panel->KeepFocus(child->GetHandle()));
    EXPECT_NE(::GetFocus(), child->GetHandle()) << "not taken from the active window";
    EXPECT_EQ(panel->GetHWndRestoreFocus(), child->GetHandle());
    ::SetActiveWindow(panel->TWindow::GetHandle());
    h::PumpUntilIdle();
    EXPECT_EQ(::GetFocus(), child->GetHandle());

    // Active: at once.
    ::SetFocus(panel->TWindow::GetHandle());
    ::SetFocus(nullptr);
    // Focus was just set to null while the panel stayed the active window, so nothing but this
    // call can bring it back to the control.
    EXPECT_TRUE(panel->KeepFocus(child->GetHandle()));
    EXPECT_EQ(::GetFocus(), child->GetHandle());
}

TEST_F(FloatingObj, TheMouseOverTheCaptionShowsThePanelsHint) {
    // 30 pixels in and 2 down from the outer corner lies on the caption, above the object area.
    // WM_NCMOUSEMOVE carries screen coordinates, so the point goes into the message unconverted.
    const TPoint caption = panel->TWindow::GetWindowRect().TopLeft() + TSize(30, 2);
    hintLog.hints.clear();
    panel->TWindow::SendMessage(WM_NCMOUSEMOVE, HTCAPTION,
                                MAKELPARAM(WORD(caption.x), WORD(caption.y)));
    // Must stop the test on failure, because back() on an empty list is undefined.
    ASSERT_FALSE(hintLog.hints.empty());
    EXPECT_EQ(hintLog.hints.back(), "the panel");
}

}  // namespace
