// Mouse routing, capture, double clicks, disabled and transparent windows, focus and activation
// messages, cursors, the caret, system metrics and colours.
#include "user_fixture.h"

namespace {

using platform::input::MouseButton;
using platform::input::MouseButtonEvent;
using platform::input::MouseMove;
using usertest::Log;
using usertest::Logged;
using usertest::TheHook;
using usertest::UserTest;
using usertest::X;
using usertest::Y;

using Mouse = UserTest;

// The child's client origin is at screen (110, 110), the parent's (100, 100) plus the child's (10,
// 10). The press at (125, 130) must therefore reach the child as (15, 20).
TEST_F(Mouse, ClientCoordinatesAndKeyFlags) {
    HWND w = Top(100, 100, 200, 200);
    HWND c = Child(w, 10, 10, 50, 50);
    Pump();
    Log().clear();
    // Shift goes down before the press and comes up after the release, so all three mouse messages
    // must carry MK_SHIFT. MK_LBUTTON appears only while the button is held.
    platform::input::KeyEvent(VK_SHIFT, true);
    MouseButtonEvent(MouseButton::Left, true, 125, 130);
    MouseMove(126, 131);
    MouseButtonEvent(MouseButton::Left, false, 126, 131);
    platform::input::KeyEvent(VK_SHIFT, false);
    Pump();
    auto down = Last(c, WM_LBUTTONDOWN);
    ASSERT_TRUE(down);
    EXPECT_EQ(X(down->lp), 15);
    EXPECT_EQ(Y(down->lp), 20);
    EXPECT_EQ(down->wp, WPARAM(MK_LBUTTON | MK_SHIFT));
    auto move = Last(c, WM_MOUSEMOVE);
    ASSERT_TRUE(move);
    EXPECT_EQ(move->wp, WPARAM(MK_LBUTTON | MK_SHIFT));
    auto up = Last(c, WM_LBUTTONUP);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->wp, WPARAM(MK_SHIFT));  // the released button is no longer down
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, 126);
    // The child under the point takes the press, and its parent must not see a copy of it.
    EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 0);
}

// With capture, hit testing is bypassed and coordinates stay relative to the capturing window.
// Screen (10, 20) less the origin (100, 100) gives (-90, -80), so both halves of lParam have to be
// read as signed values.
TEST_F(Mouse, CaptureGetsMovesOutsideWithNegativeCoordinates) {
    HWND w = Top(100, 100, 100, 100);
    HWND other = Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE);
    Pump();
    SetCapture(w);
    EXPECT_EQ(GetCapture(), w);
    Log().clear();
    MouseMove(10, 20);  // over the other window
    MouseButtonEvent(MouseButton::Left, true, 10, 20);
    MouseButtonEvent(MouseButton::Left, false, 10, 20);
    Pump();
    auto move = Last(w, WM_MOUSEMOVE);
    ASSERT_TRUE(move);
    EXPECT_EQ(X(move->lp), -90);
    EXPECT_EQ(Y(move->lp), -80);
    EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(w, WM_LBUTTONUP), 1);
    EXPECT_EQ(Count(other, WM_MOUSEMOVE), 0);
    EXPECT_EQ(Count(other, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(w, WM_SETCURSOR), 0);  // no cursor questions while captured
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    // With the capture gone the same area is hit tested again. The log has not been cleared since
    // the captured moves, so a count of exactly one also shows that none of those leaked to the
    // other window.
    MouseMove(11, 21);
    Pump();
    EXPECT_EQ(Count(other, WM_MOUSEMOVE), 1);
}

// The point (500, 400) lies outside the 100 by 100 window, so the move and the release can reach
// it only through the capture that its own WM_LBUTTONDOWN handler takes. If the target were fixed
// at injection, when no capture existed, both would miss the window.
TEST_F(Mouse, CaptureQueuedBeforeItWasTakenFollowsTheCapture) {
    HWND w = Top(0, 0, 100, 100);
    Pump();
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == w && m == WM_LBUTTONDOWN) {
            SetCapture(h);
        }
        if (h == w && m == WM_LBUTTONUP) {
            ReleaseCapture();
        }
        // An empty optional leaves the message to its normal handling; a value would be used as
        // the answer, as the hit test and cursor hooks further down do.
        return std::nullopt;
    };
    Log().clear();
    // All injected before any is retrieved: routing happens when each is taken.
    MouseButtonEvent(MouseButton::Left, true, 50, 50);
    MouseMove(500, 400);
    MouseButtonEvent(MouseButton::Left, false, 500, 400);
    Pump();
    auto move = Last(w, WM_MOUSEMOVE);
    ASSERT_TRUE(move);
    EXPECT_EQ(X(move->lp), 500);
    EXPECT_EQ(Count(w, WM_LBUTTONUP), 1);
}

// WM_CANCELMODE goes to the window that loses the capture, and only when it really changes hands.
// SetCapture returns the previous holder.
TEST_F(Mouse, LosingCaptureSendsCancelMode) {
    HWND a = Top(0, 0, 10, 10);
    HWND b = Top(20, 0, 10, 10);
    Pump();
    SetCapture(a);
    Log().clear();
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_EQ(Count(a, WM_CANCELMODE), 1);
    SetCapture(b);  // the same window again: nothing lost
    EXPECT_EQ(Count(b, WM_CANCELMODE), 0);
    EnableWindow(b, FALSE);  // disabling the capture window takes the capture away
    // The log still covers the repeated SetCapture, which was just checked to add nothing, so this
    // single message comes from disabling the window.
    EXPECT_EQ(Count(b, WM_CANCELMODE), 1);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Each case clicks twice and compares the whole message order. A second press becomes
// WM_LBUTTONDBLCLK only if the class asks for double clicks, the gap is at most 500 ms (501 fails)
// and the pointer moved no more than 2 pixels (3 fails). The 2 is half of the SM_CXDOUBLECLK width
// of 4. The double click replaces the second WM_LBUTTONDOWN, while both releases still arrive.
TEST_F(Mouse, DoubleClickSequence) {
    struct Case {
        const char* name;
        const char* cls;
        std::uint32_t gapMs;
        int dx;
        std::vector<UINT> want;
    };
    const Case cases[] = {
        {"double",
         usertest::kDbl,
         100,
         0,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"class without CS_DBLCLKS",
         usertest::kPlain,
         100,
         0,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"too slow",
         usertest::kDbl,
         501,
         0,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"within time limit",
         usertest::kDbl,
         500,
         0,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
        {"too far",
         usertest::kDbl,
         100,
         3,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {"near enough",
         usertest::kDbl,
         100,
         2,
         {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, c.cls);
        Pump();
        // Five seconds is far beyond the double click time, so the first click here cannot pair
        // with the last click of the previous case, which was at nearly the same place.
        platform::AdvanceTestClock(5000);
        Log().clear();
        Click(50, 50);
        // The clock moves between the clicks while Pump runs after both, so the gap has to come
        // from the time of each event and not from the time it is retrieved.
        platform::AdvanceTestClock(c.gapMs);
        Click(50 + c.dx, 50);
        Pump();
        EXPECT_EQ(Sequence({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}, w), c.want);
        // Every case uses the same rectangle, so the window is removed before the next one is
        // placed there.
        DestroyWindow(w);
    }
}

// A double click uses up both of its presses. The third press, at the same spot and with no time
// passed, must start a new pair instead of making a second double click with the one before it.
// Releases are left out of the filter.
TEST_F(Mouse, ThirdClickStartsAgain) {
    HWND w = Top(0, 0, 100, 100, WS_POPUP | WS_VISIBLE, usertest::kDbl);
    Pump();
    Log().clear();
    Click(10, 10);
    Click(10, 10);
    Click(10, 10);
    Pump();
    EXPECT_EQ(Sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, w),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

// Input for a disabled child goes to its parent, in the parent's coordinates: the point stays (60,
// 70), where the child would have seen (10, 20).
TEST_F(Mouse, DisabledChildPassesToItsParent) {
    HWND p = Top(0, 0, 200, 200);
    HWND c = Child(p, 50, 50, 50, 50);
    EnableWindow(c, FALSE);
    Pump();
    Log().clear();
    Click(60, 70);
    Pump();
    EXPECT_EQ(Count(c, WM_LBUTTONDOWN), 0);
    auto down = Last(p, WM_LBUTTONDOWN);
    ASSERT_TRUE(down);
    EXPECT_EQ(X(down->lp), 60);
    EXPECT_EQ(Y(down->lp), 70);
    EXPECT_EQ(WindowFromPoint(POINT{60, 70}), p);
    EXPECT_EQ(ChildWindowFromPoint(p, POINT{60, 70}), c);  // it does not skip disabled ones
}

// A disabled top-level window has no parent to take over, so neither the press nor the release may
// be delivered to it.
TEST_F(Mouse, DisabledTopLevelGetsNoInput) {
    HWND w = Top(0, 0, 100, 100);
    EnableWindow(w, FALSE);
    Pump();
    Log().clear();
    Click(10, 10);
    Pump();
    EXPECT_EQ(Count(w, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(w, WM_LBUTTONUP), 0);
}

TEST_F(Mouse, TransparentHitGoesToTheWindowBelow) {
    HWND p = Top(0, 0, 200, 200);
    HWND below = Child(p, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE, 2);
    HWND glass = Child(p, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE, 1);
    // glass was created last, so below is on top: put the glass on top.
    BringWindowToTop(glass);
    // Answering HTTRANSPARENT makes the search go on to the next window under the point, here the
    // sibling with the same rectangle.
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == glass && m == WM_NCHITTEST) {
            return HTTRANSPARENT;
        }
        return std::nullopt;
    };
    Pump();
    Log().clear();
    Click(10, 10);
    Pump();
    EXPECT_EQ(Count(glass, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Count(below, WM_LBUTTONDOWN), 1);
    // WindowFromPoint follows the same transparent answer, so a query and real input agree on the
    // target.
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), below);
}

TEST_F(Mouse, WindowFromPointSkipsHiddenWindows) {
    HWND back = Top(0, 0, 300, 300);
    HWND front = Top(0, 0, 100, 100);
    HWND child = Child(back, 150, 150, 50, 50);
    // Both windows cover this point; the one created later is in front.
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), front);
    ShowWindow(front, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), back);
    EXPECT_EQ(WindowFromPoint(POINT{160, 160}), child);
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{160, 160}), back);
    // Neither window covers this point, so the desktop window is the result and not null.
    EXPECT_EQ(WindowFromPoint(POINT{900, 700}), GetDesktopWindow());
    // Disabled windows are skipped too: a disabled child gives its parent, a disabled
    // top-level window the window below it.
    ShowWindow(child, SW_SHOWNA);
    // The child has just been made visible again, so the result below comes from its being
    // disabled and not from its being hidden.
    EnableWindow(child, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{160, 160}), back);
    // The front window is also shown again before it is disabled, so that visibility does not
    // explain why it is skipped.
    ShowWindow(front, SW_SHOWNA);
    EnableWindow(front, FALSE);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), back);
    // ChildWindowFromPoint takes client coordinates and sees hidden and disabled children.
    EXPECT_EQ(ChildWindowFromPoint(back, POINT{160, 160}), child);
    // A point inside the parent but over no child gives the parent itself.
    EXPECT_EQ(ChildWindowFromPoint(back, POINT{10, 10}), back);
    EXPECT_EQ(ChildWindowFromPoint(back, POINT{400, 10}), nullptr);  // outside the parent
}

// A made-up handle value that is only stored and compared. It stands for no loaded cursor, so it
// must not be destroyed or used for drawing.
HCURSOR FakeCursor() {
    return reinterpret_cast<HCURSOR>(std::uintptr_t(0x5550000));
}

// WM_SETCURSOR goes to the window under the pointer, whose default handling offers it to the
// parent first. If the parent does not answer, the cursor of the child's class is set.
TEST_F(Mouse, SetCursorAsksParentFirstThenClassCursor) {
    WNDCLASS wc{};
    // The class outlives the windows made from it, so a repeated run in the same process finds it
    // already there and must not register it again.
    if (!GetClassInfo(nullptr, "UserTestCursor", &wc)) {
        wc.lpfnWndProc = usertest::LogProc;
        wc.hCursor = FakeCursor();
        wc.lpszClassName = "UserTestCursor";
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    HWND p = Top(0, 0, 200, 200);
    HWND c = Child(p, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE, 0, "UserTestCursor");
    Pump();
    // Starting from no cursor shows that the later value was set by the mouse move.
    SetCursor(nullptr);
    Log().clear();
    MouseMove(10, 10);
    Pump();
    auto seq = Sequence({WM_SETCURSOR, WM_MOUSEMOVE});
    // One WM_SETCURSOR is for the child and one for the parent, and both come before the move
    // itself.
    EXPECT_EQ(seq, (std::vector<UINT>{WM_SETCURSOR, WM_SETCURSOR, WM_MOUSEMOVE}));
    EXPECT_EQ(Log()[1].hwnd == p || Log()[0].hwnd == c, true);
    EXPECT_EQ(GetCursor(), FakeCursor());
    auto* headless = platform::display::CurrentHeadless();
    ASSERT_NE(headless, nullptr);
    // The cursor must also reach the display backend, not just the value that GetCursor reports.
    EXPECT_EQ(headless->Cursor(), FakeCursor());
    // A parent that answers keeps its own cursor.
    SetCursor(nullptr);
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == p && m == WM_SETCURSOR) {
            return TRUE;
        }
        return std::nullopt;
    };
    MouseMove(11, 11);
    Pump();
    // The parent's TRUE ends the search, so the class cursor is not applied and the null set above
    // stays.
    EXPECT_EQ(GetCursor(), nullptr);
    // ShowCursor returns a display count, not a flag: from 0, hiding gives -1 and showing brings
    // it back to 0. The pair leaves the count balanced.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_EQ(ShowCursor(TRUE), 0);
}

using Focus = UserTest;

// In WM_KILLFOCUS wParam names the window gaining the focus, and in WM_SETFOCUS the one losing it.
// The loser is told first.
TEST_F(Focus, MessagesCarryTheOtherWindow) {
    HWND w = Top(0, 0, 200, 200);
    HWND a = Child(w, 0, 0, 10, 10);
    HWND b = Child(w, 20, 0, 10, 10);
    SetFocus(a);
    Log().clear();
    EXPECT_EQ(SetFocus(b), a);
    auto seq = Sequence({WM_KILLFOCUS, WM_SETFOCUS});
    EXPECT_EQ(seq, (std::vector<UINT>{WM_KILLFOCUS, WM_SETFOCUS}));
    EXPECT_EQ(reinterpret_cast<HWND>(Last(a, WM_KILLFOCUS)->wp), b);
    EXPECT_EQ(reinterpret_cast<HWND>(Last(b, WM_SETFOCUS)->wp), a);
    EXPECT_EQ(GetFocus(), b);
    Log().clear();
    SetFocus(b);  // no change, no messages
    EXPECT_EQ(Count(b, WM_SETFOCUS), 0);
    // Hiding the focus window gives the focus to its parent.
    ShowWindow(b, SW_HIDE);
    EXPECT_EQ(GetFocus(), w);
    // Destroying it too.
    SetFocus(a);
    DestroyWindow(a);
    EXPECT_EQ(GetFocus(), w);
}

// The old window is fully deactivated before the new one is activated, and the focus moves only
// after that. Each WM_ACTIVATE carries the other window in lParam.
TEST_F(Focus, ActivationOrderAndTheOtherWindow) {
    HWND a = Top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND b = Top(200, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_EQ(GetActiveWindow(), b);
    Pump();
    Log().clear();
    EXPECT_EQ(SetActiveWindow(a), b);
    std::vector<std::pair<HWND, UINT>> got;
    // The log is walked by hand because the order across the two windows matters, and a plain list
    // of message numbers would not tell which window got each one.
    for (const Logged& l : Log()) {
        if (l.msg == WM_NCACTIVATE || l.msg == WM_ACTIVATE || l.msg == WM_KILLFOCUS ||
            l.msg == WM_SETFOCUS) {
            got.push_back({l.hwnd, l.msg});
        }
    }
    std::vector<std::pair<HWND, UINT>> want = {{b, WM_NCACTIVATE}, {b, WM_ACTIVATE},
                                               {a, WM_NCACTIVATE}, {a, WM_ACTIVATE},
                                               {b, WM_KILLFOCUS},  {a, WM_SETFOCUS}};
    EXPECT_EQ(got, want);
    auto deact = Last(b, WM_ACTIVATE);
    EXPECT_EQ(LOWORD(DWORD(deact->wp)), WA_INACTIVE);
    EXPECT_EQ(reinterpret_cast<HWND>(deact->lp), a);
    auto act = Last(a, WM_ACTIVATE);
    EXPECT_EQ(LOWORD(DWORD(act->wp)), WA_ACTIVE);
    EXPECT_EQ(reinterpret_cast<HWND>(act->lp), b);
    EXPECT_EQ(Last(a, WM_NCACTIVATE)->wp, WPARAM(TRUE));
    EXPECT_EQ(Last(b, WM_NCACTIVATE)->wp, WPARAM(FALSE));
    EXPECT_EQ(GetTopWindow(nullptr), a);  // activation brings the window to the top
}

// A click on a child of an inactive window first asks WM_MOUSEACTIVATE, then activates, then sets
// the cursor, and only then delivers the press.
TEST_F(Focus, ClickActivatesThroughMouseActivate) {
    HWND a = Top(0, 0, 100, 100);
    HWND c = Child(a, 10, 10, 20, 20);
    HWND b = Top(200, 0, 100, 100);
    ASSERT_EQ(GetActiveWindow(), b);
    // Moving to the point beforehand keeps the messages of that move out of the log, so the
    // sequence below belongs to the click alone.
    MouseMove(15, 15);
    Pump();
    Log().clear();
    Click(15, 15);
    Pump();
    auto seq = Sequence({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETCURSOR, WM_LBUTTONDOWN});
    // The doubled messages each involve two windows: the child and its parent for WM_MOUSEACTIVATE
    // and WM_SETCURSOR, and the window losing and the one gaining activation for WM_ACTIVATE.
    EXPECT_EQ(seq, (std::vector<UINT>{WM_MOUSEACTIVATE, WM_MOUSEACTIVATE, WM_ACTIVATE, WM_ACTIVATE,
                                      WM_SETCURSOR, WM_SETCURSOR, WM_LBUTTONDOWN}));
    auto ma = Last(c, WM_MOUSEACTIVATE);
    ASSERT_TRUE(ma);
    // wParam is the top-level window to be activated, even though the child receives the message.
    // lParam packs the hit code in the low word and the mouse message in the high word.
    EXPECT_EQ(reinterpret_cast<HWND>(ma->wp), a);
    EXPECT_EQ(LOWORD(DWORD(ma->lp)), HTCLIENT);
    EXPECT_EQ(HIWORD(DWORD(ma->lp)), WM_LBUTTONDOWN);
    EXPECT_EQ(LOWORD(DWORD(Last(a, WM_ACTIVATE)->wp)), WA_CLICKACTIVE);
    EXPECT_EQ(GetActiveWindow(), a);
    // A window that eats the activating click does not see the button.
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == b && m == WM_MOUSEACTIVATE) {
            return MA_ACTIVATEANDEAT;
        }
        return std::nullopt;
    };
    Log().clear();
    Click(250, 50);
    Pump();
    EXPECT_EQ(GetActiveWindow(), b);
    EXPECT_EQ(Count(b, WM_LBUTTONDOWN), 0);
    // Only the press is eaten; the release that follows is delivered as usual.
    EXPECT_EQ(Count(b, WM_LBUTTONUP), 1);
}

TEST_F(Focus, ClosingTheActiveWindowActivatesAnother) {
    HWND a = Top(0, 0, 100, 100);
    HWND b = Top(200, 0, 100, 100);
    ASSERT_EQ(GetActiveWindow(), b);
    DestroyWindow(b);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a);
    HWND owner = Top(0, 0, 100, 100);
    // For a WS_POPUP window the parent argument sets the owner, so this window is owned and not a
    // child.
    HWND owned = CreateWindow(usertest::kPlain, "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, owner,
                              nullptr, nullptr, nullptr);
    // This makes a the window that was active just before the owned one. Going back to the
    // previous active window would pick a, so the result below can only come from the rule about
    // owners.
    SetActiveWindow(a);
    SetActiveWindow(owned);
    ShowWindow(owned, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), owner);  // the owner is preferred
}

using Caret = UserTest;

TEST_F(Caret, BlinkTimeAndXorDrawing) {
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    EXPECT_FALSE(SetCaretBlinkTime(0));  // never 0
    EXPECT_EQ(GetCaretBlinkTime(), 530u);
    HWND w = Top(0, 0, 100, 100);
    Pump();
    ASSERT_TRUE(CreateCaret(w, nullptr, 2, 10));
    // The caret is 2 by 10 with its top left corner here. The window sits at the screen origin, so
    // client (20, 20) is also the screen pixel sampled below.
    SetCaretPos(20, 20);
    const auto white = usertest::Px(GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(usertest::ScreenPixel(20, 20), white);  // created hidden
    ShowCaret(w);
    EXPECT_NE(usertest::ScreenPixel(20, 20), white);
    // One full blink period passes, and Pump lets the blink take effect. A second period brings
    // the caret back.
    platform::AdvanceTestClock(530);
    Pump();
    EXPECT_EQ(usertest::ScreenPixel(20, 20), white);  // blinked off
    platform::AdvanceTestClock(530);
    Pump();
    EXPECT_NE(usertest::ScreenPixel(20, 20), white);
    HideCaret(w);
    // The caret was visible at this moment, so hiding it has to draw the XOR again to restore the
    // pixel beneath.
    EXPECT_EQ(usertest::ScreenPixel(20, 20), white);
    DestroyCaret();
    // Once the caret is destroyed there is nothing to show, and the call fails.
    EXPECT_FALSE(ShowCaret(w));
}

TEST(SystemMetrics, Windows31Values) {
    struct Case {
        int index;
        int value;
    };
    const Case cases[] = {
        {SM_CYCAPTION, 20}, {SM_CXFRAME, 4},     {SM_CYFRAME, 4},     {SM_CXBORDER, 1},
        {SM_CXSIZE, 18},    {SM_CYSIZE, 18},     {SM_CYMENU, 18},     {SM_CXICON, 32},
        {SM_CXCURSOR, 32},  {SM_CXVSCROLL, 17},  {SM_CYHSCROLL, 17},  {SM_CXDLGFRAME, 4},
        {SM_CXMIN, 100},    {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {SM_MOUSEPRESENT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSystemMetrics(c.index), c.value);
    }
    // The screen size depends on the display in use, so it is compared with the graphics layer and
    // not with constants.
    SIZE screen = platform::gdi::ScreenSize();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.cx);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.cy);
    // An unknown index gives 0.
    EXPECT_EQ(GetSystemMetrics(-5), 0);
    // This is the limit behind the 500 and 501 ms cases of the double click test.
    EXPECT_EQ(GetDoubleClickTime(), 500u);
}

TEST(SystemColors, Windows31DefaultScheme) {
    struct Case {
        int index;
        COLORREF color;
    };
    const Case cases[] = {
        {COLOR_BTNFACE, RGB(192, 192, 192)},       {COLOR_BTNSHADOW, RGB(128, 128, 128)},
        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},  {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},          {COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
        {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},   {COLOR_INACTIVECAPTION, RGB(255, 255, 255)},
        {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)}, {COLOR_APPWORKSPACE, RGB(255, 251, 240)},
        {COLOR_WINDOWFRAME, RGB(0, 0, 0)},         {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSysColor(c.index), c.color);
        // System brushes are shared: asking again for the same index gives the same handle, and
        // DeleteObject must leave it usable, since other code may hold it.
        HBRUSH b = GetSysColorBrush(c.index);
        LOGBRUSH lb{};
        ASSERT_EQ(GetObject(b, sizeof lb, &lb), int(sizeof lb));
        EXPECT_EQ(lb.lbColor, c.color);
        DeleteObject(b);  // system brushes stay
        EXPECT_EQ(GetObject(b, sizeof lb, &lb), int(sizeof lb));
        EXPECT_EQ(GetSysColorBrush(c.index), b);
    }
    // Indexes outside the table give black and a null brush.
    EXPECT_EQ(GetSysColor(99), 0u);
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
}

// FillRect accepts a colour index plus one in place of a brush handle. The one is added because
// index 0 would otherwise look like a null handle.
TEST(SystemColors, ColourIndexPlusOneIsABrush) {
    HDC dc = CreateCompatibleDC(nullptr);
    // At 32 bits per pixel the colours are stored exactly, so GetPixel can be compared without
    // rounding.
    HBITMAP bmp = CreateBitmap(4, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bmp);
    RECT all{0, 0, 4, 4};
    for (int index : {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_ACTIVECAPTION, COLOR_WINDOW}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(FillRect(dc, &all, reinterpret_cast<HBRUSH>(std::intptr_t(index + 1))));
        EXPECT_EQ(GetPixel(dc, 2, 2), GetSysColor(index));
    }
    // A changed colour is what the index paints from then on.
    const int index = COLOR_BTNFACE;
    const COLORREF before = GetSysColor(index);
    const COLORREF changed = RGB(10, 200, 30);
    SetSysColors(1, &index, &changed);
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(std::intptr_t(index + 1)));
    EXPECT_EQ(GetPixel(dc, 1, 1), changed);
    // The colour table is shared by the whole program, so the old value is put back for the tests
    // that follow.
    SetSysColors(1, &index, &before);
    // The bitmap has to be out of the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

}  // namespace

namespace {

using platform::input::MouseMove;
using usertest::Log;
using usertest::UserTest;

using NonClientMouse = UserTest;

// The point is 8 pixels below the window's top edge, past the 4 pixel frame and inside the 20
// pixel caption. Non-client messages carry the hit code in wParam and keep screen coordinates, so
// lParam holds (250, 108) and not (150, 8).
TEST_F(NonClientMouse, FrameGetsNonClientMessagesInScreenCoordinates) {
    HWND w = Top(100, 100, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE, usertest::kDbl);
    Pump();
    Log().clear();
    MouseMove(250, 108);
    Pump();
    auto nc = Last(w, WM_NCMOUSEMOVE);
    ASSERT_TRUE(nc);
    EXPECT_EQ(nc->wp, WPARAM(HTCAPTION));
    EXPECT_EQ(usertest::X(nc->lp), 250);
    EXPECT_EQ(usertest::Y(nc->lp), 108);
    EXPECT_EQ(Count(w, WM_MOUSEMOVE), 0);
    auto sc = Last(w, WM_SETCURSOR);
    ASSERT_TRUE(sc);
    EXPECT_EQ(LOWORD(DWORD(sc->lp)), HTCAPTION);
    EXPECT_EQ(HIWORD(DWORD(sc->lp)), WM_NCMOUSEMOVE);
}

TEST_F(NonClientMouse, ActivateAppWhenTheFirstWindowIsActivated) {
    // Without WS_VISIBLE the window is not activated on creation, so the ShowWindow below is the
    // first activation.
    HWND a = Top(0, 0, 50, 50, WS_POPUP);
    Log().clear();
    ShowWindow(a, SW_SHOW);
    EXPECT_EQ(Count(a, WM_ACTIVATEAPP), 1);
    EXPECT_EQ(Last(a, WM_ACTIVATEAPP)->wp, WPARAM(TRUE));
    HWND b = Top(100, 0, 50, 50);
    EXPECT_EQ(Count(b, WM_ACTIVATEAPP), 0);  // activation within the program
    // With b gone, a is the only window left, so hiding it leaves the program without an active
    // window and WM_ACTIVATEAPP reports FALSE.
    DestroyWindow(b);
    Log().clear();
    ShowWindow(a, SW_HIDE);  // nothing left to activate
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(Count(a, WM_ACTIVATEAPP), 1);
    EXPECT_EQ(Last(a, WM_ACTIVATEAPP)->wp, WPARAM(FALSE));
}

}  // namespace
