// The floating frame of the simulations' tool windows: its geometry around the client
// rectangle, rolling up and down, the system menu, the refusal to close and the caption.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "obj_test_support.h"
#include "scenekit/floating_frame_impl.h"

namespace {

namespace h = platform::harness;

COLORREF Sys(int index) {
    return ::GetSysColor(index);
}

TPoint Middle(const TRect& r) {
    return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class FloatingFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        // The rectangle describes the client area, 200 by 100, not the outer window.
        frame = new TFloatingFrameImpl(fx.frame.get(), TRect(100, 50, 300, 150));
        frame->Create();
        h::PumpUntilIdle();
        // The caption height is asked of the created frame, and the expected rectangles are built
        // from it rather than from a fixed number.
        ch = frame->GetCaptionHeight();
    }

    TPoint Screen(const TPoint& inWindow) const {
        // The frame reports its caption and boxes relative to the window's corner, while mouse
        // input and pixels need screen coordinates.
        return inWindow + frame->GetWindowRect().TopLeft();
    }
    // SendMessage returns only when the command has been handled, so callers can check the result
    // without pumping messages.
    void SysCommand(uint command) { frame->SendMessage(WM_SYSCOMMAND, command, 0); }
    void DoubleClickAt(const TPoint& inWindow) {
        const TPoint s = Screen(inWindow);
        // The hit code says caption even when the point lies on a box, so the frame has to tell
        // them apart by position. Each coordinate fills one 16-bit half of the parameter.
        frame->SendMessage(WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(WORD(s.x), WORD(s.y)));
    }
    bool Greyed(HMENU menu, uint command) const {
        // GetMenuState returns all bits set for a command the menu lacks, which would read as
        // greyed here. The menu test therefore asserts the items first.
        return (::GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    objtest::THostFixture fx;
    TFloatingFrameImpl* frame = nullptr;  // owned by the fixture's frame
    int ch = 0;
};

TEST_F(FloatingFrame, CoversTheClientRectangleAndRollsUpToItsCaption) {
    ASSERT_TRUE(frame->IsWindow());
    EXPECT_GT(ch, 0);
    EXPECT_LT(ch, ::GetSystemMetrics(SM_CYCAPTION));
    // The caption bits are masked out and the rest must match exactly, so a sizing border or a
    // maximize box would fail.
    EXPECT_EQ(frame->GetStyle() & ~WS_CAPTION,
              DWORD(WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX));
    // A border of one pixel surrounds the client area, and the caption sits above it. With a
    // caption height of 14, say, the top is 50 - 14 - 1 = 35 and the bottom 35 + 100 + 14 + 2 =
    // 151, one below the client's 150.
    const TRect down(99, 50 - ch - 1, 301, 50 - ch - 1 + 100 + ch + 2);
    EXPECT_EQ(frame->GetWindowRect(), down);
    EXPECT_EQ(frame->GetFullHeight(), 100 + ch + 2);
    TPoint origin(0, 0);
    frame->ClientToScreen(origin);
    // The client origin must land exactly on the corner passed to the constructor, whatever the
    // caption height is.
    EXPECT_EQ(origin, TPoint(100, 50));
    EXPECT_EQ(frame->GetClientRect(), TRect(0, 0, 200, 100));
    EXPECT_NE(::GetActiveWindow(), frame->GetHandle()) << "shown without activation";

    frame->InvertSize();
    EXPECT_TRUE(frame->IsRolledUp());
    // Only the bottom edge moves. The height becomes the caption plus one row, where the full
    // frame counts two border rows.
    EXPECT_EQ(frame->GetWindowRect(), TRect(99, down.top, 301, down.top + ch + 1));
    frame->InvertSize();
    EXPECT_FALSE(frame->IsRolledUp());
    // Rolling up and down again must give back the exact rectangle, with no drift.
    EXPECT_EQ(frame->GetWindowRect(), down);
}

TEST_F(FloatingFrame, RollsWhereItWasMoved) {
    // The size stays and only the place changes, so any jump back to the place given at
    // construction would show below.
    frame->MoveWindow(20, 30, frame->GetWindowRect().Width(), frame->GetWindowRect().Height(),
                      true);
    SysCommand(SC_MINIMIZE);
    // The width is still 202, the client's 200 and two border columns, so the right edge is 20 +
    // 202 = 222.
    EXPECT_EQ(frame->GetWindowRect(), TRect(20, 30, 222, 30 + ch + 1));
    SysCommand(SC_RESTORE);
    EXPECT_EQ(frame->GetWindowRect(), TRect(20, 30, 222, 30 + 100 + ch + 2));
}

TEST_F(FloatingFrame, SystemCommandsRollOnlyTheWayTheyMean) {
    // The two middle columns give the state before and the command sent. In the second and fourth
    // cases the frame is already as asked, so the command must change nothing.
    const struct {
        const char* what;
        bool rolledUpBefore;
        uint command;
        bool rolledUpAfter;
    } cases[] = {
        {"minimize a down frame", false, SC_MINIMIZE, true},
        {"minimize a rolled-up frame", true, SC_MINIMIZE, true},
        {"restore a rolled-up frame", true, SC_RESTORE, false},
        {"restore a down frame", false, SC_RESTORE, false},
    };
    for (const auto& c : cases) {
        if (frame->IsRolledUp() != c.rolledUpBefore) {
            // InvertSize is a toggle, so it is called only if the previous case left the other
            // state.
            frame->InvertSize();
        }
        SysCommand(c.command);
        EXPECT_EQ(frame->IsRolledUp(), c.rolledUpAfter) << c.what;
        // The height is checked beside the flag, so that the two cannot disagree unnoticed.
        EXPECT_EQ(frame->GetWindowRect().Height(),
                  c.rolledUpAfter ? ch + 1 : frame->GetFullHeight())
            << c.what;
    }
    // A system-menu choice delivered as a command is a system command.
    frame->Restore();
    frame->SendMessage(WM_COMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(frame->IsRolledUp());
}

TEST_F(FloatingFrame, RefusesToClose) {
    frame->SendMessage(WM_CLOSE, 0, 0);
    // Pumping gives a destruction that was merely postponed the chance to happen before the window
    // is checked.
    h::PumpUntilIdle();
    ASSERT_TRUE(frame->IsWindow());
    EXPECT_TRUE(::IsWindowVisible(frame->GetHandle()));
    // The menu's close command is a second way to the same end and has to be refused as well.
    SysCommand(SC_CLOSE);
    h::PumpUntilIdle();
    EXPECT_TRUE(frame->IsWindow());
}

TEST_F(FloatingFrame, TheSystemMenuHoldsRestoreMoveAndMinimizeByTheRollState) {
    // FALSE asks for the menu the window is using; TRUE would reset it to the standard one.
    HMENU menu = ::GetSystemMenu(frame->GetHandle(), FALSE);
    // The exact count rules out further items such as Close, Size or Maximize.
    ASSERT_EQ(::GetMenuItemCount(menu), 3);
    EXPECT_EQ(::GetMenuItemID(menu, 0), UINT(SC_RESTORE));
    EXPECT_EQ(::GetMenuItemID(menu, 1), UINT(SC_MOVE));
    EXPECT_EQ(::GetMenuItemID(menu, 2), UINT(SC_MINIMIZE));

    // The menu opens from the keyboard and is dismissed at once.
    auto openAndDismiss = [&] {
        // The key is queued before the menu opens. The menu runs its own message loop and the send
        // does not return until it closes, so Escape must already be waiting.
        h::KeyPress(VK_ESCAPE);
        SysCommand(SC_KEYMENU);
        h::PumpUntilIdle();
    };
    // The menu is opened before each check, so greying that is done only on opening is covered
    // too.
    openAndDismiss();
    EXPECT_TRUE(Greyed(menu, SC_RESTORE));
    EXPECT_FALSE(Greyed(menu, SC_MOVE));
    EXPECT_FALSE(Greyed(menu, SC_MINIMIZE));
    EXPECT_FALSE(frame->IsRolledUp()) << "dismissed without a choice";

    frame->InvertSize();
    // The same check in the other state: Restore and Minimize have to swap, while Move stays
    // available.
    openAndDismiss();
    EXPECT_FALSE(Greyed(menu, SC_RESTORE));
    EXPECT_FALSE(Greyed(menu, SC_MOVE));
    EXPECT_TRUE(Greyed(menu, SC_MINIMIZE));

    // Choosing Restore, the first item, rolls the frame down.
    for (UINT vk : {VK_DOWN, VK_RETURN}) {
        // These keys are queued ahead for the same reason as Escape above: the send below returns
        // only after the menu has closed.
        h::KeyPress(vk);
    }
    SysCommand(SC_KEYMENU);
    h::PumpUntilIdle();
    EXPECT_FALSE(frame->IsRolledUp());
}

TEST_F(FloatingFrame, ADoubleClickOnTheCaptionRollsButNotOnItsBoxes) {
    DoubleClickAt(Middle(frame->GetSysBoxRect()));
    EXPECT_FALSE(frame->IsRolledUp()) << "system-menu box";
    DoubleClickAt(Middle(frame->GetMinBoxRect()));
    EXPECT_FALSE(frame->IsRolledUp()) << "minimize box";
    DoubleClickAt(Middle(frame->GetCaptionRect()));
    EXPECT_TRUE(frame->IsRolledUp());
    // The caption stays in place when the frame rolls up, so a second double click at its middle
    // rolls it down.
    DoubleClickAt(Middle(frame->GetCaptionRect()));
    EXPECT_FALSE(frame->IsRolledUp());
}

TEST_F(FloatingFrame, TheMinimizeBoxRollsUpAndDownOnlyWhenReleasedOverIt) {
    // One computed point serves the whole test, because rolling changes neither the top edge nor
    // the width.
    const TPoint box = Screen(Middle(frame->GetMinBoxRect()));
    h::Click(box);
    h::PumpUntilIdle();
    EXPECT_TRUE(frame->IsRolledUp());
    // The mouse must be released after the click, or later input would still go to the frame.
    EXPECT_NE(::GetCapture(), frame->GetHandle());
    // The second click of a double click presses nothing.
    h::Click(box);
    h::PumpUntilIdle();
    // This click follows at once and counts as a double click. Had it pressed the box, the frame
    // would be down again.
    EXPECT_TRUE(frame->IsRolledUp());
    // The clock moves past the double-click time, so the next click counts as a single one.
    h::AdvanceTime(1000);
    h::Click(box);
    h::PumpUntilIdle();
    EXPECT_FALSE(frame->IsRolledUp()) << "the same box rolls down again";
    h::AdvanceTime(1000);

    // Pressed, then released away from it: nothing.
    h::MouseDown(box);
    h::PumpUntilIdle();
    // The release comes 80 pixels to the left of the box, so the press is abandoned.
    h::MouseMove(TPoint(box.x - 80, box.y));
    h::MouseUp(TPoint(box.x - 80, box.y));
    h::PumpUntilIdle();
    EXPECT_FALSE(frame->IsRolledUp());
    // An abandoned press has to give up the capture too.
    EXPECT_NE(::GetCapture(), frame->GetHandle());
}

TEST_F(FloatingFrame, TheBoxShowsOneTriangleDownAndTwoWhenRolledUp) {
    // Rows of the box holding button-text ink.
    auto inkRows = [&] {
        const TRect b = frame->GetMinBoxRect();
        std::string rows;
        // One pixel is left out on every side, so that the outline of the box is not taken for
        // ink.
        for (int y = b.top + 1; y < b.bottom - 1; ++y) {
            bool ink = false;
            for (int x = b.left + 1; x < b.right - 1; ++x) {
                const TPoint s = Screen(TPoint(x, y));
                // One pixel in the text colour is enough to mark the row.
                ink = ink || h::GetScreenPixel(s.x, s.y) == Sys(COLOR_BTNTEXT);
            }
            rows += ink ? '#' : '.';
        }
        return rows;
    };
    // Runs of inked rows: one triangle is one run.
    auto runs = [](const std::string& rows) {
        int n = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A run is counted at its first row, an inked one at the top or after an empty one:
            // "..##.##." gives 2.
            n += rows[i] == '#' && (i == 0 || rows[i - 1] != '#');
        }
        return n;
    };
    EXPECT_EQ(runs(inkRows()), 1) << inkRows();
    frame->InvertSize();
    // The pixels are read from the screen, so the repaint has to be carried out first.
    h::PumpUntilIdle();
    EXPECT_EQ(runs(inkRows()), 2) << inkRows();
}

TEST_F(FloatingFrame, AWideTitleStartsAfterTheSystemBoxAndIsClippedAtTheCaptionsEnd) {
    // The frame needs the focus so that its caption is painted in the active colours compared
    // below.
    frame->SetFocus();
    h::PumpUntilIdle();
    const TRect cap = frame->GetCaptionRect();
    auto pixel = [&](const TPoint& p) {
        const TPoint s = Screen(p);
        return h::GetScreenPixel(s.x, s.y);
    };
    // This stops the test early if the caption is not in the active colour, since the comparisons
    // below would then mean nothing.
    ASSERT_EQ(pixel(TPoint(cap.left + 40, cap.top + 1)), Sys(COLOR_ACTIVECAPTION));
    // One inked letter, then spaces that make the title wider than the caption.
    frame->SetCaption(("I" + std::string(200, ' ')).c_str());
    h::PumpUntilIdle();
    const int sysRight = frame->GetSysBoxRect().right;
    // The search starts from the right edge, so a title with no ink at all fails the comparison
    // after the loop.
    int firstInk = cap.right;
    // The caption's last row is left out because it holds the separating line checked at the end.
    for (int y = cap.top; y < cap.bottom - 1; ++y) {
        for (int x = cap.left; x < cap.right; ++x) {
            // Ink further left belongs to the system-menu box and is passed over.
            if (pixel(TPoint(x, y)) == Sys(COLOR_CAPTIONTEXT) && x >= sysRight) {
                firstInk = std::min(firstInk, x);
            }
        }
        // Nothing of the title outside the caption's rows or past its end.
        EXPECT_NE(pixel(TPoint(cap.right, y)), Sys(COLOR_CAPTIONTEXT));
    }
    // The three pixels allow for a small gap between the box and the first ink of the letter.
    EXPECT_LE(firstInk, sysRight + 3) << "starts right after the system-menu box";
    // The boxes are painted over the title.
    EXPECT_EQ(pixel(Middle(frame->GetMinBoxRect()) + TSize(3, -3)), Sys(COLOR_BTNFACE));
    // The line under the caption.
    EXPECT_EQ(pixel(TPoint(cap.left + 40, cap.bottom - 1)), Sys(COLOR_WINDOWFRAME));
}

}  // namespace
