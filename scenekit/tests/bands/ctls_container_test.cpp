// Containers of controls: ownership, the item limit, passing focus, keys and ticks on, the
// tab order, disabling the group and the nested group's mouse messages.
#include <gtest/gtest.h>

#include "classlib/checks.h"
#include "ctl_base_test_support.h"

namespace {

using ctltest::TLog;
using ctltest::TProbeLine;
namespace h = platform::harness;

// Counts the owner's WM_MOUSEMOVE messages with both parameters 0.
struct TSpy {
    // Moves that carry keys or coordinates are not counted, so an ordinary mouse move over the
    // group does not disturb the number.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
        if (msg == WM_MOUSEMOVE && w == 0 && l == 0) {
            ++count;
        }
        // Every message still reaches the former procedure, so the group behaves as before while
        // it is watched.
        return ::CallWindowProc(old, hwnd, msg, w, l);
    }
    // A window procedure has no object to work on, so its state is static and each test using it
    // must reset the count.
    static inline WNDPROC old = nullptr;
    static inline int count = 0;
};

class CtlsContainer : public ::testing::Test {
  protected:
    // A group with a line a and a nested group holding line b.
    void Build(DWORD extraStyle = 0) {
        group = new ctltest::TProbeGroup(fx.frame.get(), TRect(10, 10, 310, 60));
        group->Attr.Style |= extraStyle;
        // The start positions 3 and 5 differ, so a log entry shows which line it came from by
        // number as well as by letter.
        a = new TProbeLine(group, group, TRect(0, 0, 100, 20), 3, fx.log, "a");
        inner = new ctltest::TProbeInner(group, group, TRect(100, 0, 300, 20));
        b = new TProbeLine(inner, group, TRect(0, 0, 100, 20), 5, fx.log, "b");
        // The line asks for a tab stop here so that the tab-stop test can show the style is gone
        // after creation.
        b->Attr.Style |= WS_TABSTOP;
        inner->pending.push_back(b);
        // The line a stands before the nested group, the same order in which the logs below name a
        // before b.
        group->pending = {a, inner};
        group->Create();
        h::PumpUntilIdle();
        // Whatever creation logged is dropped, so each test compares only what it causes itself.
        fx.log.clear();
    }

    ctltest::TCtlFixture fx;
    ctltest::TProbeGroup* group = nullptr;
    ctltest::TProbeInner* inner = nullptr;
    TProbeLine* a = nullptr;
    TProbeLine* b = nullptr;
};

TEST_F(CtlsContainer, FocusReachesEveryControlOfTheGroupAndKeysReachThemInOrder) {
    Build();
    ::SetFocus(group->HWindow);
    h::PumpUntilIdle();
    // One focus change on the group reaches both lines, although b sits a level deeper.
    EXPECT_EQ(fx.log, (TLog{"a: focused", "b: focused"}));
    EXPECT_TRUE(group->IsFocused() == false);  // the container's own flag is not touched
    fx.log.clear();
    h::KeyDown(VK_RIGHT);
    h::KeyUp(VK_RIGHT);
    h::PumpUntilIdle();
    // The press moves a from 3 to 4 and b from 5 to 6, each drawing before it reports the move.
    // Both stops come only with the release.
    EXPECT_EQ(fx.log,
              (TLog{"a: draw 4", "a: move 4", "b: draw 6", "b: move 6", "a: stop 4", "b: stop 6"}));
    fx.log.clear();
    // The tick is given to the group alone, yet both lines log a fresh entry without any change of
    // focus.
    group->EventTick(600);
    EXPECT_EQ(fx.log, (TLog{"a: focused", "b: focused"}));
    fx.log.clear();
    ::SetFocus(fx.frame->HWindow);
    h::PumpUntilIdle();
    // Losing the focus takes the lines back to the enabled look, not to a disabled one.
    EXPECT_EQ(fx.log, (TLog{"a: enabled", "b: enabled"}));
}

TEST_F(CtlsContainer, OnlyTheExternalContainerIsATabStopAndItWantsArrows) {
    Build();
    EXPECT_TRUE(::GetWindowLong(group->HWindow, GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(::GetWindowLong(a->HWindow, GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(::GetWindowLong(b->HWindow, GWL_STYLE) & WS_TABSTOP);
    // The comparison is exact, so a request for further keys such as Tab would fail here.
    EXPECT_EQ(group->SendMessage(WM_GETDLGCODE), LRESULT(DLGC_WANTARROWS));
}

TEST_F(CtlsContainer, DisablingTheGroupGreysEveryControl) {
    Build();
    group->EnableWindow(false);
    h::PumpUntilIdle();
    EXPECT_FALSE(a->IsWindowEnabled());
    EXPECT_FALSE(b->IsWindowEnabled());
    // Each line reports once, so the nested one is not told twice on its way through two
    // containers.
    EXPECT_EQ(fx.log, (TLog{"a: disabled", "b: disabled"}));
    fx.log.clear();
    group->EnableWindow(true);
    h::PumpUntilIdle();
    EXPECT_EQ(fx.log, (TLog{"a: enabled", "b: enabled"}));
}

TEST_F(CtlsContainer, AGroupCreatedDisabledDisablesItsControls) {
    // The log is empty after Build, so the windows themselves are asked here.
    Build(WS_DISABLED);
    EXPECT_FALSE(a->IsWindowEnabled());
    EXPECT_FALSE(inner->IsWindowEnabled());
    EXPECT_FALSE(b->IsWindowEnabled());
}

TEST_F(CtlsContainer, StateReachesEveryControl) {
    Build();
    group->SetState(0);
    EXPECT_TRUE(a->IsHidden());
    EXPECT_TRUE(b->IsHidden());
    // State 0 marks the controls as hidden but not the container that passed it on.
    EXPECT_FALSE(group->IsHidden());
    group->SetState(1);
    EXPECT_FALSE(b->IsHidden());
}

TEST_F(CtlsContainer, TheEleventhItemIsRefused) {
    TLog log;
    auto* g = new ctltest::TProbeGroup(fx.frame.get(), TRect(0, 0, 100, 20));
    // The items are added directly, without creating any window, and fill the group exactly to its
    // limit of ten.
    for (int i = 0; i < TCtlsContainer::MAX_NUMOFITEMS; ++i) {
        g->AddItem(new TProbeLine(g, g, TRect(0, 0, 5, 5), 0, log));
    }
    EXPECT_EQ(g->GetItemCount(), 10);
    auto* extra = new TProbeLine(g, g, TRect(0, 0, 5, 5), 0, log);
    try {
        g->AddItem(extra);
        FAIL() << "an eleventh item was taken";
    } catch (const xprecondition& x) {
        // The exception carries the text of the failed condition, which tells this refusal from
        // any other precondition.
        EXPECT_EQ(x.Condition(), "nItems < MAX_NUMOFITEMS");
    }
    EXPECT_EQ(g->GetItemCount(), 10);
    // The refused item was not taken over, so the test deletes it, and does so before its parent.
    delete extra;
    delete g;  // deletes its ten items
    EXPECT_TRUE(log.empty());
}

TEST_F(CtlsContainer, TheNestedGroupPassesMouseMovesToTheOwner) {
    Build();
    TSpy::count = 0;
    // The group is watched only after Build, so messages from creation cannot count. The former
    // procedure is stored before the pump delivers anything to the new one.
    TSpy::old = reinterpret_cast<WNDPROC>(
        ::SetWindowLong(group->HWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&TSpy::Proc)));
    h::MouseMove(inner->HWindow, {150, 10});
    h::PumpUntilIdle();
    EXPECT_EQ(TSpy::count, 1);
    h::MouseMove(b->HWindow, {10, 10});
    h::PumpUntilIdle();
    // The count runs on from the first move: exactly one more arrives from b, two levels below the
    // group.
    EXPECT_EQ(TSpy::count, 2);
    ::SetWindowLong(group->HWindow, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(TSpy::old));
}

}  // namespace
