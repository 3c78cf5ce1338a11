// TFloatingFrame and TTinyCaption: the caption height, the client area it leaves, hit testing,
// painting, the pressed minimize box, the system menu dropped from its box, the move loop, a
// frame that rolls up to its caption on SC_MINIMIZE and refuses to close (as the floating
// frames of the simulations do), the close box of a palette, and the owned popup that stays
// above its owner.
#include <gtest/gtest.h>

#include "owl/floatfra.h"
#include "owl_gadget_fixture.h"

namespace {

using namespace gadgettest;

// Drives a floating frame with a reduced caption through real messages and checks its geometry,
// hit codes, screen pixels and logged system commands. The fixture builds an owner window with a
// rolling frame above it. The tests turn window coordinates into screen points, queue mouse or key
// input there, pump until idle and then look at the frame's state. Minimizing, the menu and a
// caption double click meet in one toggle, which swaps the window height and flips a flag. Further
// frames made inside single tests cover a command log, a palette with a close box and a replaced
// standard caption.
constexpr DWORD kFloatingStyle =
    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX;

// A floating frame around a client rectangle that rolls up to its caption and down again on
// SC_MINIMIZE (down only on SC_RESTORE), rolls on a double click of the caption and stays open
// on WM_CLOSE.
class TRollingFrame : public TFloatingFrame {
  public:
    // Works backwards from the wanted client rectangle to the outer window. CaptionHeight and
    // Border are read before EnableTinyCaption runs, so the base constructor has to have set them
    // already. For TRect(100, 50, 300, 150) and a one-pixel border, X is 99 and W is 202.
    TRollingFrame(TWindow* parent, const TRect& rect) : TFloatingFrame(parent) {
        Attr.Style = kFloatingStyle;
        // The 2 stands for the top and bottom border rows. With a caption height of 11 and a
        // client height of 100, Full is 113.
        Full = rect.Height() + CaptionHeight + 2;
        Attr.X = rect.left - Border.cx;
        Attr.Y = rect.top - CaptionHeight - Border.cy;
        Attr.W = rect.Width() + 2 * Border.cx;
        Attr.H = Full;
        EnableTinyCaption(58, false);
    }

    // The base call comes first, and the system menu is then edited for this window alone. Taking
    // out position 2 removes Size, which brings Minimize up to position 2.
    void SetupWindow() override {
        TFloatingFrame::SetupWindow();
        // Restore, Move and Minimize are left.
        HMENU menu = ::GetSystemMenu(HWindow, FALSE);
        ::DeleteMenu(menu, 2, MF_BYPOSITION);
        // The position stays 3 because later items move up after each deletion. On the standard
        // seven-item menu three passes remove Maximize, the separator and Close; the remaining
        // passes find nothing at that position and DeleteMenu just fails.
        for (int i = 0; i < 5; ++i) {
            ::DeleteMenu(menu, 3, MF_BYPOSITION);
        }
    }

    // Keeps the position and width from Attr and changes the height alone. With a caption height
    // of 11 the rolled-up window is 12 rows high: the top border and the caption. The flag is
    // flipped last because the height is chosen from its old value.
    void InvertSize() {
        MoveWindow(Attr.X, Attr.Y, Attr.W, RolledUp ? Full : CaptionHeight + 1, true);
        RolledUp = !RolledUp;
    }
    // Counts the request and does not call the base class, so the window is not destroyed.
    void EvClose() { ++CloseRefused; }
    // Windows uses the low four bits of the command internally, so they are masked off before
    // comparing and logging. The command is logged before it is acted on, which puts commands
    // passed to TTinyCaption in the list as well. SC_MINIMIZE is not passed on, so the window
    // never becomes an icon.
    void EvSysCommand(uint cmd, TPoint& p) {
        SysCommands.push_back(cmd & 0xFFF0);
        if ((cmd & 0xFFF0) == SC_MINIMIZE) {
            InvertSize();
        } else if ((cmd & 0xFFF0) == SC_RESTORE) {
            // InvertSize is a toggle, so without this test a restore of an open frame would roll
            // it up.
            if (RolledUp) {
                InvertSize();
            }
        } else {
            TTinyCaption::EvSysCommand(cmd, p);
        }
    }
    // Double clicks on the boxes can arrive here too with their own hit codes; rolling on those as
    // well would add a second toggle to the one from the box's command.
    void EvNCLButtonDblClk(uint hit, TPoint&) {
        if (hit == HTCAPTION) {
            InvertSize();
        }
    }

    using TTinyCaption::CaptionHeight;
    using TTinyCaption::GetCaptionRect;
    using TTinyCaption::GetMinBoxRect;
    using TTinyCaption::GetSysBoxRect;

    // Outer height of the open window, set once in the constructor and used by InvertSize to roll
    // down.
    int Full = 0;
    bool RolledUp = false;
    int CloseRefused = 0;
    // Masked command codes in order of arrival, including those that changed nothing.
    std::vector<uint> SysCommands;

    DECLARE_RESPONSE_TABLE(TRollingFrame);
};

// The three handlers are reached through these entries; a message without an entry is looked up in
// the table of TFloatingFrame.
DEFINE_RESPONSE_TABLE1(TRollingFrame, TFloatingFrame)
    EV_WM_CLOSE
    EV_WM_SYSCOMMAND
    EV_WM_NCLBUTTONDBLCLK
END_RESPONSE_TABLE;

class FloatingFrameTest : public owltest::OwlTest {
  protected:
    // The frame is attached to its parent before owner->Create(), which creates the child's window
    // along with its own; there is no separate Create for it here.
    void SetUp() override {
        owner = new owltest::TTopWindow(0, 0, 600, 400);
        owner->Attr.Style |= WS_CLIPCHILDREN;
        floating = new TRollingFrame(owner, TRect(100, 50, 300, 150));
        top.reset(owner);
        owner->Create();
        h::PumpUntilIdle();
    }

    // A point of the window in screen coordinates from window coordinates.
    TPoint Screen(const TPoint& inWindow) const {
        // The window position is read on each call, so a point converted after a move or a resize
        // fits the new place.
        return inWindow + floating->GetWindowRect().TopLeft();
    }
    uint HitAt(const TPoint& screen) {
        return uint(
            floating->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(WORD(screen.x), WORD(screen.y))));
    }
    // Halves are cut off: a caption rectangle from 1 to 201 across and 1 to 12 down gives the
    // point (101, 6).
    TPoint Middle(const TRect& r) const {
        return TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }

    // Owns the owner window, whose destruction also deletes the frame as its child object. The two
    // raw pointers below are just for access.
    std::unique_ptr<owltest::TTopWindow> top;
    owltest::TTopWindow* owner = nullptr;
    TRollingFrame* floating = nullptr;
};

TEST_F(FloatingFrameTest, TheTinyCaptionLeavesTheClientExactlyOverTheRectangle) {
    int ch = ::GetSystemMetrics(SM_CYCAPTION) * 58 / 100;
    EXPECT_EQ(floating->CaptionHeight, ch);
    EXPECT_LT(ch, ::GetSystemMetrics(SM_CYCAPTION));
    ASSERT_TRUE(floating->IsWindow());
    // The right edge is 99 + 202 = 301. The bottom is (50 - ch - 1) + (100 + ch + 2) = 151,
    // whatever the caption height is.
    EXPECT_EQ(floating->GetWindowRect(), TRect(99, 50 - ch - 1, 301, 151));
    TPoint origin(0, 0);
    floating->ClientToScreen(origin);
    EXPECT_EQ(origin, TPoint(100, 50));
    EXPECT_EQ(floating->GetClientRect(), TRect(0, 0, 200, 100));
    EXPECT_EQ(floating->GetCaptionRect(), TRect(1, 1, 201, 1 + ch));
    EXPECT_EQ(::GetParent(floating->GetHandle()), owner->GetHandle()) << "owned by the parent";
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so equality with WS_BORDER proves that the
    // standard caption is absent.
    EXPECT_EQ(floating->GetStyle() & WS_CAPTION, DWORD(WS_BORDER));
}

TEST_F(FloatingFrameTest, HitTestsOfTheCaption) {
    const TRect sys = floating->GetSysBoxRect();
    const TRect min = floating->GetMinBoxRect();
    const TRect cap = floating->GetCaptionRect();
    EXPECT_EQ(sys.left, cap.left);
    EXPECT_EQ(min.right, cap.right);
    struct Case {
        const char* name;
        // In window coordinates. Right and bottom edges of a rectangle are exclusive, so the last
        // pixel of a box is one less in both directions, while sys.right already belongs to the
        // caption.
        TPoint inWindow;
        uint hit;
    } cases[] = {
        {"system-menu box", Middle(sys), HTSYSMENU},
        {"its first pixel", sys.TopLeft(), HTSYSMENU},
        {"minimize box", Middle(min), HTMINBUTTON},
        {"its last pixel", min.BottomRight() - TSize(1, 1), HTMINBUTTON},
        {"caption", Middle(cap), HTCAPTION},
        {"caption next to the box", TPoint(sys.right, sys.top), HTCAPTION},
        {"line under the caption", TPoint(cap.left + 50, cap.bottom - 1), HTCAPTION},
        {"client", TPoint(100, cap.bottom + 20), HTCLIENT},
        {"border", TPoint(0, 0), HTBORDER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitAt(Screen(c.inWindow)), c.hit) << c.name;
    }
    // Without WS_SYSMENU the box is caption; with WS_MAXIMIZEBOX the minimize box moves left.
    floating->ModifyStyle(WS_SYSMENU, WS_MAXIMIZEBOX);
    // The rectangles taken before the style change are used on purpose: they show what the same
    // pixels mean now.
    EXPECT_EQ(HitAt(Screen(Middle(sys))), uint(HTCAPTION));
    EXPECT_EQ(HitAt(Screen(Middle(min))), uint(HTMAXBUTTON));
    EXPECT_EQ(HitAt(Screen(Middle(floating->GetMinBoxRect()))), uint(HTMINBUTTON));
    // The maximize box takes exactly the old place of the minimize box, so the new right edge is
    // the old left edge.
    EXPECT_EQ(floating->GetMinBoxRect().right, min.left);
}

TEST_F(FloatingFrameTest, TheCaptionIsPaintedActiveOrInactive) {
    const TRect cap = floating->GetCaptionRect();
    const TPoint title(cap.left + 20, cap.top + 1);  // between the box and the (empty) title
    auto pixel = [&](const TPoint& p) { return h::GetScreenPixel(Screen(p).x, Screen(p).y); };
    EXPECT_EQ(pixel(title), Sys(COLOR_INACTIVECAPTION)) << "shown without activation";
    // The last row of the caption rectangle is a dividing line, not caption colour, which is why
    // the loop over the title below stops before it.
    EXPECT_EQ(pixel(TPoint(cap.left + 40, cap.bottom - 1)), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(pixel(Middle(floating->GetMinBoxRect()) + TSize(3, -3)), Sys(COLOR_BTNFACE));

    floating->SetFocus();  // activates the popup
    h::PumpUntilIdle();
    EXPECT_EQ(::GetActiveWindow(), floating->GetHandle());
    EXPECT_EQ(pixel(title), Sys(COLOR_ACTIVECAPTION));

    ::SetActiveWindow(owner->GetHandle());
    h::PumpUntilIdle();
    EXPECT_EQ(pixel(title), Sys(COLOR_INACTIVECAPTION));

    // A title is drawn in the caption text colour, clipped to the caption.
    floating->SetFocus();
    h::PumpUntilIdle();
    ASSERT_EQ(pixel(title), Sys(COLOR_ACTIVECAPTION));
    floating->SetCaption("Probe");
    int ink = 0;
    for (int y = cap.top; y < cap.bottom - 1; ++y) {
        for (int x = floating->GetSysBoxRect().right; x < floating->GetMinBoxRect().left; ++x) {
            // The comparison adds 1 for a pixel in the text colour and 0 otherwise.
            ink += pixel(TPoint(x, y)) == Sys(COLOR_CAPTIONTEXT);
        }
        EXPECT_EQ(pixel(TPoint(cap.left, y)), Sys(COLOR_BTNFACE)) << "the box is not overdrawn";
    }
    EXPECT_GT(ink, 5);
}

TEST_F(FloatingFrameTest, TheMinimizeBoxRollsTheFrameUpAndDown) {
    const TRect before = floating->GetWindowRect();
    // Worked out once and used in both states. Rolling keeps the top left corner and the width, so
    // the box stays at this point.
    const TPoint box = Screen(Middle(floating->GetMinBoxRect()));
    // The box's left edge: highlight when up, shadow when pressed.
    const TPoint boxCorner = Screen(floating->GetMinBoxRect().TopLeft() + TSize(0, 1));
    h::MouseDown(box);
    h::PumpUntilIdle();
    EXPECT_EQ(h::GetScreenPixel(boxCorner.x, boxCorner.y), Sys(COLOR_BTNSHADOW)) << "pressed";
    // Away and released outside: nothing.
    h::MouseMove(TPoint(box.x - 60, box.y));
    h::PumpUntilIdle();
    EXPECT_EQ(h::GetScreenPixel(boxCorner.x, boxCorner.y), Sys(COLOR_BTNHIGHLIGHT));
    h::MouseUp(TPoint(box.x - 60, box.y));
    h::PumpUntilIdle();
    EXPECT_TRUE(floating->SysCommands.empty());
    // A mouse capture left behind would send later input to the frame, even after a cancelled
    // press.
    EXPECT_NE(::GetCapture(), floating->GetHandle());

    h::AdvanceTime(1000);  // no double click
    h::Click(box);
    h::PumpUntilIdle();
    EXPECT_EQ(floating->SysCommands, std::vector<uint>{SC_MINIMIZE});
    EXPECT_TRUE(floating->RolledUp);
    const int ch = floating->CaptionHeight;
    // The height is ch + 1, the top border and the caption, so no row is left for the client area.
    EXPECT_EQ(floating->GetWindowRect(),
              TRect(before.left, before.top, before.right, before.top + ch + 1));
    EXPECT_TRUE(floating->GetClientRect().IsEmpty());
    EXPECT_FALSE(floating->IsIconic());
    // Still a caption with its boxes.
    EXPECT_EQ(HitAt(box), uint(HTMINBUTTON));
    EXPECT_EQ(h::GetScreenPixel(box.x + 3, box.y - 3), Sys(COLOR_BTNFACE));

    // Again more than the double-click time, or the next press would be the second half of a
    // double click.
    h::AdvanceTime(1000);
    h::Click(box);
    h::PumpUntilIdle();
    // The box sends SC_MINIMIZE in both directions; the frame's own toggle turns the second one
    // into rolling down.
    EXPECT_EQ(floating->SysCommands, (std::vector<uint>{SC_MINIMIZE, SC_MINIMIZE}));
    EXPECT_FALSE(floating->RolledUp);
    EXPECT_EQ(floating->GetWindowRect(), before);
    EXPECT_EQ(floating->GetClientRect(), TRect(0, 0, 200, 100));
}

// Records the system commands and lets none of them through.
class TCommandLogFrame : public TFloatingFrame {
  public:
    explicit TCommandLogFrame(TWindow* parent) : TFloatingFrame(parent, "log") {
        Attr.Style |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        Attr.X = 320;
        Attr.Y = 60;
        Attr.W = 150;
        Attr.H = 90;
        EnableTinyCaption();
    }
    // Does not call the base class, so the window keeps its size and the second click of a pair
    // finds the box in the same place.
    void EvSysCommand(uint cmd, TPoint&) { Commands.push_back(cmd & 0xFFF0); }
    using TTinyCaption::GetMaxBoxRect;
    using TTinyCaption::GetMinBoxRect;
    std::vector<uint> Commands;
    DECLARE_RESPONSE_TABLE(TCommandLogFrame);
};

DEFINE_RESPONSE_TABLE1(TCommandLogFrame, TFloatingFrame)
    EV_WM_SYSCOMMAND
END_RESPONSE_TABLE;

TEST_F(FloatingFrameTest, BothClicksOfADoubleClickOnABoxCount) {
    auto* log = new TCommandLogFrame(owner);
    log->Create();
    h::PumpUntilIdle();
    TPoint origin = log->GetWindowRect().TopLeft();
    TRect min = log->GetMinBoxRect() + origin, max = log->GetMaxBoxRect() + origin;
    EXPECT_EQ(min.right, max.left);
    // The second press of a double click arrives as a different message from the first, yet it has
    // to count as a full click, so one double click logs two commands.
    h::DoubleClick(TPoint(min.left + 3, min.top + 3));
    h::AdvanceTime(1000);
    h::DoubleClick(TPoint(max.left + 3, max.top + 3));
    h::PumpUntilIdle();
    EXPECT_EQ(log->Commands,
              (std::vector<uint>{SC_MINIMIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_MAXIMIZE}));
    delete log;
}

TEST_F(FloatingFrameTest, ADoubleClickOnTheCaptionComesThroughTheMoveLoop) {
    const TPoint cap = Screen(Middle(floating->GetCaptionRect()));
    // The point lies on the caption, so EvNCLButtonDblClk does the rolling. It stays valid for the
    // second pair because the caption does not move.
    h::DoubleClick(cap);
    h::PumpUntilIdle();
    EXPECT_TRUE(floating->RolledUp);
    h::DoubleClick(cap);
    h::PumpUntilIdle();
    EXPECT_FALSE(floating->RolledUp);
}

TEST_F(FloatingFrameTest, DraggingTheCaptionMovesTheFrame) {
    const TRect before = floating->GetWindowRect();
    const TPoint from = Screen(Middle(floating->GetCaptionRect()));
    // The whole drag is queued before anything is pumped, so a loop that runs until the button is
    // released finds its release waiting.
    h::MouseDown(from);
    h::MouseMove(from + TSize(15, 10));
    h::MouseMove(from + TSize(30, 20));
    h::MouseUp(from + TSize(30, 20));
    h::PumpUntilIdle();
    // The distance is measured from the press, not added up over the moves: (15, 10) and then (30,
    // 20) give (30, 20), not (45, 30).
    EXPECT_EQ(floating->GetWindowRect(), before + TSize(30, 20));
    // Attr has to follow the drag because InvertSize places the window from it; a stale value
    // would make the frame jump back when rolled.
    EXPECT_EQ(floating->Attr.X, before.left + 30);
    EXPECT_EQ(floating->Attr.Y, before.top + 20);
    EXPECT_TRUE(floating->SysCommands.empty() ||
                floating->SysCommands == std::vector<uint>{SC_MOVE});
}

TEST_F(FloatingFrameTest, TheSystemMenuDropsFromItsBox) {
    HMENU menu = ::GetSystemMenu(floating->GetHandle(), FALSE);
    ASSERT_EQ(::GetMenuItemCount(menu), 3);
    EXPECT_EQ(::GetMenuItemID(menu, 0), UINT(SC_RESTORE));
    EXPECT_EQ(::GetMenuItemID(menu, 1), UINT(SC_MOVE));
    EXPECT_EQ(::GetMenuItemID(menu, 2), UINT(SC_MINIMIZE));

    // A click on the box leaves the menu open; the third item is Minimize.
    const TPoint box = Screen(Middle(floating->GetSysBoxRect()));
    h::Click(box);
    // With nothing selected at first, the three Down keys pass Restore and Move and stop on
    // Minimize. The keys wait in the queue until the open menu reads them.
    for (UINT vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
        h::KeyPress(vk);
    }
    h::PumpUntilIdle();
    EXPECT_TRUE(floating->RolledUp);
    // Just the last entry is compared, since opening the menu may log commands of its own.
    EXPECT_EQ(floating->SysCommands.back(), uint(SC_MINIMIZE));
    EXPECT_NE(::GetCapture(), floating->GetHandle());
    // The box is drawn released again.
    const TPoint corner = Screen(floating->GetSysBoxRect().TopLeft());
    EXPECT_EQ(h::GetScreenPixel(corner.x, corner.y), Sys(COLOR_BTNFACE));
}

TEST_F(FloatingFrameTest, AltSpaceOpensTheSystemMenuToo) {
    floating->SetFocus();
    h::PumpUntilIdle();
    // The keys are queued before the menu opens, because SendMessage does not return until the
    // menu is closed again.
    for (UINT vk : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
        h::KeyPress(vk);
    }
    floating->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    h::PumpUntilIdle();
    // SC_KEYMENU is logged and passed on to TTinyCaption, and the choice in the menu then comes
    // back as a second system command.
    EXPECT_EQ(floating->SysCommands, (std::vector<uint>{SC_KEYMENU, SC_MINIMIZE}));
    EXPECT_TRUE(floating->RolledUp);
}

TEST_F(FloatingFrameTest, ASystemMenuChoiceSentAsACommandBecomesASystemCommand) {
    // RolledUp changes through a system command or a double click, so the flag shows that the
    // WM_COMMAND was turned into a system command.
    floating->SendMessage(WM_COMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(floating->RolledUp);
    floating->SendMessage(WM_COMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(floating->RolledUp);
}

TEST_F(FloatingFrameTest, ARefusedCloseLeavesTheFrameOpen) {
    floating->PostMessage(WM_CLOSE);
    floating->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
    h::PumpUntilIdle();
    ASSERT_TRUE(floating->IsWindow());
    // One refusal for each message: SC_CLOSE is passed on by EvSysCommand and ends up as a
    // WM_CLOSE as well.
    EXPECT_EQ(floating->CloseRefused, 2);
    EXPECT_TRUE(floating->IsWindowVisible());
    EXPECT_EQ(owner->NumChildren(), 1u);
}

TEST_F(FloatingFrameTest, TheOwnedFrameStaysAboveItsOwner) {
    const TPoint inside = Screen(TPoint(50, 50));
    EXPECT_EQ(::WindowFromPoint(inside), floating->GetHandle());
    owner->SetFocus();
    ::BringWindowToTop(owner->GetHandle());
    // This point is right of the frame, which ends at 301, and inside the owner, which is 600 by
    // 400.
    h::MouseDown(TPoint(500, 300));  // a click on the owner activates it
    h::MouseUp(TPoint(500, 300));
    h::PumpUntilIdle();
    EXPECT_EQ(::GetActiveWindow(), owner->GetHandle());
    EXPECT_EQ(::WindowFromPoint(inside), floating->GetHandle());
    // The frame's pixels are still its own.
    EXPECT_EQ(h::GetScreenPixel(inside.x, inside.y), Sys(COLOR_WINDOW));
}

// A palette: a close box where the system-menu box would be, closing unless CanClose refuses.
class TPalette : public TFloatingFrame {
  public:
    TPalette(TWindow* parent, bool* closed, bool allow)
        : TFloatingFrame(parent, "Palette", nullptr, false, 58, true),
          Closed(closed),
          Allow(allow) {
        Attr.X = 320;
        Attr.Y = 200;
        Attr.W = 120;
        Attr.H = 80;
    }
    // Writes through the caller's pointer, so the flag has to outlive the palette.
    ~TPalette() override { *Closed = true; }
    bool CanClose() override { return Allow; }
    using TTinyCaption::GetSysBoxRect;

    bool* Closed;
    bool Allow;
};

TEST_F(FloatingFrameTest, APalettesCloseBoxClosesItUnlessItRefuses) {
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        bool closed = false;
        auto* palette = new TPalette(owner, &closed, allow);
        palette->Create();
        h::PumpUntilIdle();
        EXPECT_TRUE(palette->IsPopupPalette());
        EXPECT_EQ(palette->GetStyle() & WS_SYSMENU, 0u);
        // Kept because a palette that agrees to close deletes its object, after which the handle
        // is all that can still be asked about.
        HWND hwnd = palette->GetHandle();
        TPoint box = TRect(palette->GetSysBoxRect()).TopLeft() + TSize(3, 3) +
                     palette->GetWindowRect().TopLeft();
        EXPECT_EQ(uint(::SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(WORD(box.x), WORD(box.y)))),
                  uint(HTSYSMENU));
        h::Click(box);
        h::PumpUntilIdle();
        EXPECT_EQ(closed, allow);
        EXPECT_EQ(::IsWindow(hwnd) != 0, !allow);
        if (!allow) {
            // The refusing palette is deleted while closed still exists. Left to the owner, it
            // would be destroyed after the loop pass and its destructor would write to a dead
            // variable.
            delete palette;
        }
    }
}

TEST_F(FloatingFrameTest, EnablingOnAWindowWithACaptionReplacesIt) {
    class TPlain : public TFloatingFrame {
      public:
        explicit TPlain(TWindow* parent) : TFloatingFrame(parent) {
            Attr.Style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
            Attr.X = 10;
            Attr.Y = 300;
            Attr.W = 100;
            Attr.H = 60;
            // Switches off what the base constructor enabled, so the window is first created with
            // the standard caption.
            TCEnabled = false;
        }
        void Enable(int percent) { EnableTinyCaption(percent); }
    };
    auto* plain = new TPlain(owner);
    plain->Create();
    // Window height less client height gives the rows taken by border and caption together.
    int full = plain->GetWindowRect().Height() - plain->GetClientRect().Height();
    plain->Enable(50);
    int tiny = plain->GetWindowRect().Height() - plain->GetClientRect().Height();
    EXPECT_EQ(plain->GetStyle() & WS_CAPTION, DWORD(WS_BORDER));
    // Two border rows plus half the system caption: with a system caption of 19 that is 2 + 9 =
    // 11.
    EXPECT_EQ(tiny, 2 + ::GetSystemMetrics(SM_CYCAPTION) / 2);
    EXPECT_LT(tiny, full);
}

}  // namespace
