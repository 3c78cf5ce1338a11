// Popup panels: the point control they register, the offset that follows the window after a
// drag, the two sides of visibility, the Ctrl+Tab ring through the frame, the "frame<n>" names,
// the system menu and its commands, and activation through a panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/checks.h"
#include "hostlink/cursors.h"
#include "hostlink/resource_ids.h"
#include "owl/menu.h"
#include "platform/cp1251.h"
#include "simulation_fixture.h"
#include "test_module.h"

namespace {

using simtest::SimulationTest;
using simtest::TTestPanel;
using simtest::TTestSimWindow;
namespace h = platform::harness;

// The smallest point control that can stand beside the panels in a window: it stores any point and
// accepts every value. The naming test uses it to occupy a name or to go without one.
struct TPointCtl : TPointControlBase {
    TPointCtl(TSimulationWindow* w, int id) : TPointControlBase(w, id, TestModule()) {}
    void Set(const TPoint& p) override { value = p; }
    TPoint Get() const override { return value; }
    int IsCorrect(const TPoint&) const override { return 1; }
    TPoint value;
};

// The exception carries the text of the failed condition, here the name of the null argument. As
// the constructor throws, new frees the memory itself and nothing is left to delete.
TEST_F(SimulationTest, APanelNeedsAWindow) {
    try {
        new TTestPanel(nullptr, TPoint(0, 0));
        ADD_FAILURE() << "a panel without a window was accepted";
    } catch (const xprecondition& e) {
        EXPECT_EQ(e.Condition(), "_sw");
    }
}

TEST_F(SimulationTest, APanelIsTheUnnamedPointControlZeroOfItsWindow) {
    TTestSimWindow w;
    auto* panel = new TTestPanel(&w, TPoint(30, 40));
    panel->SetParent(nullptr);  // not a child object of w
    // With no parent the test must delete the panel itself. Being declared after w, owner is
    // destroyed first, so the panel goes while its window still exists.
    std::unique_ptr<TTestPanel> owner(panel);
    ASSERT_EQ(w.pcRegistrar.GetControlsNum(), 1);
    EXPECT_EQ(w.pcRegistrar[0], panel);
    EXPECT_EQ(panel->TShowHideBase::GetId(), 0);
    EXPECT_EQ(panel->GetName(), "");
    EXPECT_EQ(w.GetPopupsNum(), 1u);
    EXPECT_EQ(panel->GetModule(), w.GetModule()) << "the window's resource module";
    EXPECT_EQ(panel->Get(), TPoint(30, 40));
    // Any offset is accepted, even one far off the screen or negative.
    EXPECT_TRUE(panel->IsCorrect(TPoint(-5000, 5000)));
    EXPECT_EQ(panel->IsShown(), 1);
    EXPECT_EQ(panel->IsVisibleFlag(), 1);
    panel->Set(TPoint(7, 8));
    EXPECT_EQ(panel->Get(), TPoint(7, 8));
    EXPECT_EQ(panel->GetCurrentOffset(), TPoint(7, 8)) << "Set moves it to the new default";
}

// A panel has two offsets from the window's corner: the default, read by Get, and the current one,
// which a drag changes. Moving the window keeps the current one, and a reset copies the default
// over it.
TEST_F(SimulationTest, ADraggedPanelKeepsItsOffsetWhenTheWindowMovesUntilReset) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    CreateFrame();
    EXPECT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + TPoint(210, 0)) << "created in place";

    // Drag the panel by its caption 10 pixels to the right.
    const TPoint grip = panel->ScreenTopLeft() + TPoint(30, 5);
    h::MouseDown(grip);
    h::MouseMove(grip + TPoint(5, 0));
    h::MouseMove(grip + TPoint(10, 0));
    h::MouseUp(grip + TPoint(10, 0));
    h::PumpUntilIdle();
    ASSERT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + TPoint(220, 0)) << "the drag moved it";
    EXPECT_EQ(panel->GetCurrentOffset(), TPoint(220, 0));
    EXPECT_EQ(panel->Get(), TPoint(210, 0)) << "the default offset stays";

    // The panel follows without being asked when its window moves inside the frame: 210 by default
    // plus the 10 dragged gives 220 from the new corner.
    window->MoveWindow(20, 15, 200, 150);
    h::PumpUntilIdle();
    EXPECT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + TPoint(220, 0))
        << "10 pixels right of its default place";

    // The frame moving: its owner moves the panels along.
    frame->MoveWindow(300, 200, 260, 220);
    // The window keeps its place within the frame, so the test makes the call that the frame's
    // owner would. It must come after the frame has moved, since the panels are placed from the
    // window's new screen position.
    window->MovePopups();
    EXPECT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + TPoint(220, 0));

    // The reset arrives as a command to the window, not to the panel; the current offset drops
    // from 220 back to 210.
    window->SendMessage(WM_COMMAND, CM_RESETPOPUPS);
    h::PumpUntilIdle();
    EXPECT_EQ(panel->ScreenTopLeft(), WindowTopLeft() + TPoint(210, 0)) << "back at the default";
    EXPECT_EQ(panel->GetCurrentOffset(), TPoint(210, 0));
}

// Two separate wishes are kept: ShowPopup holds the window's side and ShowWindow the panel's own.
// The panel is on screen only when both say yes, so neither side can undo the other's hiding.
TEST_F(SimulationTest, APanelIsVisibleOnlyWhileTheWindowAndThePanelBothWantIt) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    CreateFrame();
    ::SetActiveWindow(frame->GetHandle());
    // The steps build on each other and cannot be reordered. After the panel hides itself,
    // ShowPopup(0) and then ShowPopup(1) leave it hidden, because its own wish has not changed;
    // the last SW_SHOW brings it back.
    struct Step {
        const char* what;
        int popup;   // -1: no ShowPopup call
        int window;  // -1: no ShowWindow call
        bool visible;
    } steps[] = {
        {"hidden by the window", 0, -1, false},
        {"the panel asks to be shown", -1, SW_SHOW, false},
        {"the window allows it again", 1, -1, true},
        {"the panel hides itself", -1, SW_HIDE, false},
        {"the window hides and allows again", 0, -1, false},
        {"...while the panel still wants to be hidden", 1, -1, false},
        {"the panel shows itself", -1, SW_SHOW, true},
    };
    for (const Step& s : steps) {
        ::SetActiveWindow(frame->GetHandle());
        // The activation check stands before ShowWindow because it concerns only the window's
        // side; a panel showing itself may take the activation.
        if (s.popup >= 0) {
            panel->ShowPopup(s.popup);
            EXPECT_EQ(::GetActiveWindow(), frame->GetHandle())
                << s.what << ": the window's side never activates the panel";
        }
        if (s.window >= 0) {
            panel->ShowWindow(s.window);
        }
        h::PumpUntilIdle();
        EXPECT_EQ(bool(panel->IsWindowVisible()), s.visible) << s.what;
    }

    // All panels at once, through the window.
    window->ShowPopups(0);
    EXPECT_FALSE(panel->IsWindowVisible());
    window->ShowPopups(1);
    EXPECT_TRUE(panel->IsWindowVisible());
}

// Both calls come before any window handle exists, so the wishes must be remembered and applied at
// creation. One panel is hidden from each side to cover both.
TEST_F(SimulationTest, APanelHiddenBeforeCreationIsCreatedHidden) {
    MakeWindowInFrame();
    TTestPanel* hiddenByWindow = AddPanel(TPoint(210, 0));
    TTestPanel* hiddenByItself = AddPanel(TPoint(210, 70));
    hiddenByWindow->ShowPopup(0);
    hiddenByItself->ShowWindow(SW_HIDE);
    CreateFrame();
    EXPECT_FALSE(hiddenByWindow->IsWindowVisible());
    EXPECT_FALSE(hiddenByItself->IsWindowVisible());
    // This panel never asked to be hidden, so lifting the window's veto is enough to show it.
    hiddenByWindow->ShowPopup(1);
    EXPECT_TRUE(hiddenByWindow->IsWindowVisible());
}

// The ring frame, panel A, panel B, frame with Ctrl+Tab, backwards with Ctrl+Shift+Tab.
TEST_F(SimulationTest, CtrlTabRingsThroughTheFrameAndThePanels) {
    MakeWindowInFrame();
    TTestPanel* a = AddPanel(TPoint(210, 0));
    TTestPanel* b = AddPanel(TPoint(210, 70));
    CreateFrame();
    // Handles are taken after CreateFrame, as none exist before it.
    const HWND hFrame = frame->GetHandle();
    const HWND hWindow = window->GetHandle();
    // Active window and focus are set apart because, when the user works in the simulation window,
    // the frame is active while the focus is in its child. From there Ctrl+Tab goes to the first
    // panel and Ctrl+Shift+Tab to the last.
    struct Case {
        const char* what;
        HWND active;
        HWND focus;
        bool backwards;
        HWND expected;
    } cases[] = {
        {"Ctrl+Tab in B", b->GetHandle(), b->GetHandle(), false, hFrame},
        {"Ctrl+Shift+Tab in A", a->GetHandle(), a->GetHandle(), true, hFrame},
        {"Ctrl+Tab in A", a->GetHandle(), a->GetHandle(), false, b->GetHandle()},
        {"Ctrl+Shift+Tab in B", b->GetHandle(), b->GetHandle(), true, a->GetHandle()},
        {"Ctrl+Tab in the window", hFrame, hWindow, false, a->GetHandle()},
        {"Ctrl+Shift+Tab in the window", hFrame, hWindow, true, b->GetHandle()},
    };
    for (const Case& c : cases) {
        ::SetActiveWindow(c.active);
        ::SetFocus(c.focus);
        // The activations caused by setting up the case must arrive before the list is cleared, or
        // they would be counted with those of the key chord.
        h::PumpUntilIdle();
        frame->activations.clear();
        if (c.backwards) {
            Chord({VK_CONTROL, VK_SHIFT}, VK_TAB);
        } else {
            Chord({VK_CONTROL}, VK_TAB);
        }
        EXPECT_EQ(::GetActiveWindow(), c.expected) << c.what;
        if (c.expected == hFrame) {
            // Exactly one activation is expected: the frame must not be activated twice or
            // switched off and on again.
            EXPECT_EQ(frame->activations, std::vector<int>{1}) << c.what;
        }
    }
}

// Each command moves relative to the panel it is called on, not to the active one. B has no
// successor and A no predecessor, so those calls do nothing, while A's next is B, which is already
// active.
TEST_F(SimulationTest, TheRingWithoutAFrameStopsAtTheEnds) {
    MakeWindowInFrame();
    TTestPanel* a = AddPanel(TPoint(210, 0));
    TTestPanel* b = AddPanel(TPoint(210, 70));
    CreateFrame();
    window->frame = nullptr;
    ::SetActiveWindow(b->GetHandle());
    b->CmNextFrame();
    EXPECT_EQ(::GetActiveWindow(), b->GetHandle());
    a->CmNextFrame();
    EXPECT_EQ(::GetActiveWindow(), b->GetHandle());
    a->CmPrevFrame();
    EXPECT_EQ(::GetActiveWindow(), b->GetHandle());
    // The pointer is put back so that tearing down the fixture finds the window linked to its
    // frame again.
    window->frame = frame.get();
}

// Numbers are handed out in panel order and skip names already in use: with "frame1" held by
// another control, two unnamed panels become "frame2" and "frame3". A panel with its own name uses
// up no number.
TEST_F(SimulationTest, UnnamedPanelsTakeTheFirstFreeFrameNames) {
    struct Case {
        const char* what;
        std::vector<std::string> before;  // names of the panels ("" unnamed) ...
        const char* otherName;            // ... and of a point control with id 5 (null: none)
        std::vector<std::string> after;
        const char* otherAfter;
    } cases[] = {
        {"two unnamed panels", {"", ""}, nullptr, {"frame1", "frame2"}, nullptr},
        {"frame1 taken", {"", ""}, "frame1", {"frame2", "frame3"}, "frame1"},
        {"a named panel", {"probe", ""}, nullptr, {"probe", "frame1"}, nullptr},
        {"an unnamed point control", {""}, "", {"frame1"}, "pc0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWindowInFrame();
        std::vector<TTestPanel*> panels;
        for (const std::string& name : c.before) {
            // The size of the list gives the row, so the panels are stacked 70 pixels apart: y is
            // 0, then 70.
            panels.push_back(AddPanel(TPoint(210, 70 * int(panels.size()))));
            panels.back()->SetName(name);
        }
        TPointCtl* other = nullptr;
        if (c.otherName) {
            other = new TPointCtl(window, 5);
            other->SetName(c.otherName);
        }
        // The names must be set before this call, because unnamed panels have received theirs by
        // the time it returns.
        CreateFrame();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            EXPECT_EQ(panels[i]->GetName(), c.after[i]) << "panel " << i;
        }
        if (other) {
            EXPECT_EQ(other->GetName(), c.otherAfter);
        }
        // Each round builds a new frame, so the old one is taken down first. The extra control
        // belongs to the test and is deleted after it; in rounds without one the pointer is null.
        frame.reset();
        h::PumpUntilIdle();
        delete other;
    }
}

TEST_F(SimulationTest, ThePanelSystemMenuCarriesTheRingCommands) {
    MakeWindowInFrame();
    TTestPanel* a = AddPanel(TPoint(210, 0));
    TTestPanel* b = AddPanel(TPoint(210, 70));
    CreateFrame();
    HMENU sys = ::GetSystemMenu(a->GetHandle(), FALSE);
    // The added entries are found by counting back from the end, so the standard items before them
    // may vary in number.
    const int count = ::GetMenuItemCount(sys);
    ASSERT_GE(count, 3);
    EXPECT_EQ(::GetMenuState(sys, UINT(count - 3), MF_BYPOSITION) & MF_SEPARATOR,
              UINT(MF_SEPARATOR));
    EXPECT_EQ(::GetMenuItemID(sys, count - 2), UINT(CM_NEXTFRAME));
    EXPECT_EQ(::GetMenuItemID(sys, count - 1), UINT(CM_PREVFRAME));
    char text[128] = {};
    ::GetMenuString(sys, CM_PREVFRAME, text, sizeof text, MF_BYCOMMAND);
    // The menu text is in code page 1251 while this source is UTF-8, so the expected text is
    // converted before comparing.
    EXPECT_EQ(std::string(text), platform::Utf8ToCp1251("&Предыдущая панель\tCtrl+Shift+TAB"));

    // System commands: the low four bits do not count; other commands go on as before.
    struct Case {
        // 0x1F3 counts as 0x1F0 and moves from A to B; 0x2F5 counts as 0x2F0 and moves from A back
        // to the frame. 0x1E0 belongs to neither command, so it returns 0 and A stays active.
        unsigned command;
        int handled;
        HWND activeAfter;
    } cases[] = {
        {0x1F0, 1, b->GetHandle()},
        {0x1F3, 1, b->GetHandle()},
        {0x2F5, 1, frame->GetHandle()},
        {0x1E0, 0, a->GetHandle()},
        {SC_KEYMENU + 0x100, 0, a->GetHandle()},
    };
    for (const Case& c : cases) {
        ::SetActiveWindow(a->GetHandle());
        TPoint p(0, 0);
        EXPECT_EQ(a->DoSysCommand(c.command, p), c.handled) << std::hex << c.command;
        EXPECT_EQ(::GetActiveWindow(), c.activeAfter) << std::hex << c.command;
    }
    ::SetActiveWindow(a->GetHandle());
    // The direct calls above skip message dispatch; this one shows that a real WM_SYSCOMMAND
    // reaches the same handler.
    a->SendMessage(WM_SYSCOMMAND, 0x1F3);
    EXPECT_EQ(::GetActiveWindow(), b->GetHandle()) << "through the message";
}

TEST_F(SimulationTest, ActivatingAPanelActivatesItsSimulationWindow) {
    MakeWindowInFrame();
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    // A second simulation window is made active first, so that activating the panel has something
    // to take over from. The log then shows "other0" before "w1": the old window is switched off
    // before the new one is switched on.
    TTestSimWindow other(&log, "other");
    CreateFrame();
    other.Activate();
    // Cleared after other.Activate(), so the log holds only what the panel causes.
    log.clear();
    frame->activations.clear();
    ::SetActiveWindow(panel->GetHandle());
    h::PumpUntilIdle();
    EXPECT_EQ(TSimulationWindow::active, window);
    EXPECT_EQ(log, (std::vector<std::string>{"other0", "w1"}));
    EXPECT_EQ(frame->activations, std::vector<int>{0}) << "the frame is told, not activated";
    // 42 is an arbitrary marker: the handler returns 0, and the unchanged value shows that it
    // wrote no result of its own.
    int result = 42;
    EXPECT_EQ(panel->DoNCActivate(0, result), 0);
    EXPECT_EQ(result, 42) << "the result is left as it was";
    EXPECT_EQ(TSimulationWindow::active, window) << "deactivating a panel changes nothing";
}

// The title is checked at both points where a panel gets it: when it is created, and when
// UpdatePopupsTitles runs after the caption has changed.
TEST_F(SimulationTest, PanelsTakeTheTitleOfTheirParentWindow) {
    MakeWindowInFrame();
    window->SetCaption("lens");
    TTestPanel* panel = AddPanel(TPoint(210, 0));
    CreateFrame();
    EXPECT_EQ(panel->GetWindowText(), "lens") << "at creation";
    window->SetCaption(platform::Utf8ToCp1251("Линза").c_str());
    window->UpdatePopupsTitles();
    EXPECT_EQ(panel->GetWindowText(), platform::Utf8ToCp1251("Линза"));
}

}  // namespace
