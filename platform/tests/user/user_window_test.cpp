// Windows: creation and destruction order, relations and z-order, stale handles, text, window
// longs, properties, enabling, visibility and states.
#include "user_fixture.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using usertest::Log;
using usertest::Logged;
using usertest::TheHook;
using usertest::UserTest;

using WindowCreation = UserTest;

// Activation and focus arrive between WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED, so handlers
// for them run while the show is still being carried out. Size and position are reported last,
// after the change is complete.
TEST_F(WindowCreation, TopLevelMessagesInWindowsOrder) {
    HWND w = Top(10, 10, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(w, nullptr);
    // The list acts as a filter, so painting and other traffic does not disturb the comparison. A
    // message added to the expected order has to be added here as well.
    auto seq = Sequence(
        {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SHOWWINDOW,
         WM_WINDOWPOSCHANGING, WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE},
        w);
    EXPECT_EQ(seq, (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE,
                                      WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATE, WM_SETFOCUS,
                                      WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    // Shown with SW_SHOW: activated and focused.
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    // WM_SIZE packs the client width into the low word and the height into the high word. A client
    // rectangle starts at 0,0, so its right and bottom are those same two numbers.
    auto size = Last(w, WM_SIZE);
    RECT rc;
    GetClientRect(w, &rc);
    EXPECT_EQ(LOWORD(DWORD(size->lp)), rc.right);
    EXPECT_EQ(HIWORD(DWORD(size->lp)), rc.bottom);
    POINT o{0, 0};
    // The reported position excludes the frame and caption, so it is compared with the mapped
    // client origin and not with the 10 passed at creation.
    ClientToScreen(w, &o);
    EXPECT_EQ(usertest::X(Last(w, WM_MOVE)->lp), o.x);  // the client area's origin
}

// A window created without WS_VISIBLE is not told its size or position at creation. The two
// messages are owed until it is first shown, and are then sent once.
TEST_F(WindowCreation, HiddenWindowHearsItsSizeAtTheFirstShow) {
    HWND w = Top(10, 10, 300, 200, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(Count(w, WM_CREATE), 1);
    EXPECT_EQ(Count(w, WM_SIZE), 0);
    EXPECT_EQ(Count(w, WM_MOVE), 0);
    Log().clear();
    ShowWindow(w, SW_SHOWNA);
    EXPECT_EQ(Sequence({WM_SHOWWINDOW, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, w),
              (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    Log().clear();
    ShowWindow(w, SW_HIDE);
    // The earlier SW_SHOWNA has already delivered the owed WM_SIZE, and hiding changes no
    // dimension, so this second show has none to report.
    ShowWindow(w, SW_SHOWNA);  // only the first show
    EXPECT_EQ(Count(w, WM_SIZE), 0);
    // Created maximised and hidden: it takes the maximised place, and the first show reports it.
    HWND m = Top(10, 10, 300, 200, WS_OVERLAPPEDWINDOW | WS_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(m));
    Log().clear();
    ShowWindow(m, SW_SHOWMAXIMIZED);
    auto size = Last(m, WM_SIZE);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->wp, WPARAM(SIZE_MAXIMIZED));
    EXPECT_EQ(LOWORD(DWORD(size->lp)), GetSystemMetrics(SM_CXSCREEN));
    // Restoring shows that the creation rectangle was kept as the normal one while the window was
    // maximised: left edge 10 and width 300 come back.
    ShowWindow(m, SW_RESTORE);
    RECT wr;
    GetWindowRect(m, &wr);
    EXPECT_EQ(wr.left, 10);
    EXPECT_EQ(wr.right - wr.left, 300);
}

// Messages of two windows are checked in one sequence. The parent hears WM_PARENTNOTIFY after the
// child has accepted WM_CREATE and before the child is shown.
TEST_F(WindowCreation, ChildMessagesAndParentNotify) {
    HWND p = Top(0, 0, 200, 200);
    Log().clear();
    HWND c = Child(p, 5, 6, 50, 40, WS_CHILD | WS_VISIBLE, 7);
    ASSERT_NE(c, nullptr);
    // No window is passed, so the parent's message keeps its place among the child's.
    // WM_GETMINMAXINFO is in the filter but not in the expected list, which proves that the child
    // does not get it.
    auto seq = Sequence({WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                         WM_PARENTNOTIFY, WM_SHOWWINDOW});
    EXPECT_EQ(seq, (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_PARENTNOTIFY,
                                      WM_SHOWWINDOW, WM_SIZE, WM_MOVE}));
    auto pn = Last(p, WM_PARENTNOTIFY);
    ASSERT_TRUE(pn);
    // The low word of wParam names the event and the high word carries the child's id, here 7. The
    // handle comes in lParam.
    EXPECT_EQ(LOWORD(DWORD(pn->wp)), WM_CREATE);
    EXPECT_EQ(HIWORD(DWORD(pn->wp)), 7);
    EXPECT_EQ(reinterpret_cast<HWND>(pn->lp), c);
    auto move = Last(c, WM_MOVE);
    // A child's position is given in its parent's client coordinates, so 5 and 6 come back exactly
    // as passed to creation.
    EXPECT_EQ(usertest::X(move->lp), 5);
    EXPECT_EQ(usertest::Y(move->lp), 6);
}

// The two creation messages refuse in different ways: WM_NCCREATE by answering FALSE, WM_CREATE by
// answering -1. Either way the caller gets null and the half-made window is taken down.
TEST_F(WindowCreation, RefusedCreationLeavesNoWindow) {
    struct Case {
        UINT msg;
        LRESULT answer;
    };
    for (Case c : {Case{WM_NCCREATE, FALSE}, Case{WM_CREATE, -1}}) {
        SCOPED_TRACE(c.msg);
        HWND seen = nullptr;
        TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The creating call returns null, so the hook is the one place where the handle of the
            // refused window can be learned.
            seen = h;
            if (m == c.msg) {
                return c.answer;
            }
            return std::nullopt;
        };
        Log().clear();
        EXPECT_EQ(Top(0, 0, 50, 50), nullptr);
        ASSERT_NE(seen, nullptr);
        EXPECT_FALSE(IsWindow(seen));
        // Even a window refused at WM_NCCREATE gets its final message exactly once, so a procedure
        // can free there what it allocated earlier.
        EXPECT_EQ(Count(seen, WM_NCDESTROY), 1);
    }
}

TEST_F(WindowCreation, CreationFailsForBadArguments) {
    EXPECT_EQ(
        CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(Child(nullptr, 0, 0, 1, 1), nullptr);  // a child needs a parent
    // A destroyed parent is refused just as a null one is, so a child cannot be attached to a
    // handle that has gone stale.
    HWND gone = Top(0, 0, 10, 10);
    DestroyWindow(gone);
    EXPECT_EQ(Child(gone, 0, 0, 1, 1), nullptr);
}

TEST_F(WindowCreation, ExtremeCoordinatesStayInTheSixteenBitRange) {
    // A popup with only y left to default, and sizes far out of range, must not overflow.
    HWND popup = CreateWindow(usertest::kPlain, "", WS_POPUP, 10, CW_USEDEFAULT, 50, 40, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    RECT r{};
    GetWindowRect(popup, &r);
    // The default marker in y is replaced by 0 while x keeps its explicit 10. Taken as a plain
    // number, the marker would be a huge negative coordinate.
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.left, 10);
    // Adding this x to this width would overflow a 32-bit int, so the values have to be limited
    // before edges are computed.
    HWND huge = CreateWindow(usertest::kPlain, "", WS_POPUP, 0x7FFFFFF0, -0x7FFFFFF0, 0x7FFFFFFF,
                             0x7FFFFFFF, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(huge, nullptr);
    GetWindowRect(huge, &r);
    // Position and size are clamped separately. The left edge becomes 32767 and the width 32767,
    // so the right edge is 65534: the edges themselves may lie beyond the sixteen-bit range.
    EXPECT_EQ(r.left, 32767);
    EXPECT_EQ(r.top, -32768);
    EXPECT_EQ(r.right - r.left, 32767);
    EXPECT_EQ(r.bottom - r.top, 32767);
}

using WindowDestruction = UserTest;

// The tree is p with children a and b, a1 inside a, and a popup owned by p. Ownership and
// parenthood are treated differently, and the test fixes both orders at once.
TEST_F(WindowDestruction, DestroyThenNcDestroyOrder) {
    HWND p = Top(0, 0, 300, 300);
    HWND a = Child(p, 0, 0, 100, 100);
    HWND a1 = Child(a, 0, 0, 10, 10);
    HWND b = Child(p, 100, 0, 100, 100);
    HWND owned = CreateWindow(usertest::kPlain, "owned", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, p,
                              nullptr, nullptr, nullptr);
    ASSERT_EQ(GetWindow(owned, GW_OWNER), p);
    Log().clear();
    ASSERT_TRUE(DestroyWindow(p));
    std::vector<std::pair<HWND, UINT>> got;
    // The handle is kept beside the message because the order between windows is what matters
    // here, not just the order within one.
    for (const Logged& l : Log()) {
        if (l.msg == WM_DESTROY || l.msg == WM_NCDESTROY) {
            got.push_back({l.hwnd, l.msg});
        }
    }
    // The owned popup is finished completely before its owner hears anything. WM_DESTROY then goes
    // from parent to child, so p can still use its children. WM_NCDESTROY goes from child to
    // parent: a1, a, b and finally p.
    std::vector<std::pair<HWND, UINT>> want = {
        {owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {p, WM_DESTROY},    {a, WM_DESTROY},
        {a1, WM_DESTROY},    {b, WM_DESTROY},       {a1, WM_NCDESTROY}, {a, WM_NCDESTROY},
        {b, WM_NCDESTROY},   {p, WM_NCDESTROY}};
    EXPECT_EQ(got, want);
    for (HWND h : {p, a, a1, b, owned}) {
        EXPECT_FALSE(IsWindow(h));
    }
}

TEST_F(WindowDestruction, ChildDestroyNotifiesParentAndKeepsSiblings) {
    HWND p = Top(0, 0, 300, 300);
    HWND a = Child(p, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE, 3);
    HWND b = Child(p, 0, 0, 100, 100);
    Log().clear();
    DestroyWindow(a);
    auto pn = Last(p, WM_PARENTNOTIFY);
    ASSERT_TRUE(pn);
    EXPECT_EQ(LOWORD(DWORD(pn->wp)), WM_DESTROY);
    // The sibling list is closed up after the removal: b becomes the first child and has nothing
    // after it, so no link to a remains.
    EXPECT_EQ(GetWindow(p, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
}

// Destruction can be re-entered from a handler. The outer call has to cope with a child that
// disappears during its walk and with a second request for the window it is already destroying.
TEST_F(WindowDestruction, DestroyingInsideWmDestroyIsSafe) {
    HWND p = Top(0, 0, 100, 100);
    HWND c = Child(p, 0, 0, 10, 10);
    // The nested call for c runs to its end before p's own WM_DESTROY returns, so the outer
    // destruction must look at the children afresh afterwards.
    TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == p && m == WM_DESTROY) {
            DestroyWindow(c);  // a parent cleaning up its children itself
            DestroyWindow(p);  // and asking again for itself
        }
        return std::nullopt;
    };
    EXPECT_TRUE(DestroyWindow(p));
    EXPECT_FALSE(IsWindow(p));
    EXPECT_FALSE(IsWindow(c));
    // A count of 2 would mean that the outer call had finished a window again after the nested
    // call had already done so.
    EXPECT_EQ(Count(c, WM_NCDESTROY), 1);
    EXPECT_EQ(Count(p, WM_NCDESTROY), 1);
}

using WindowHandles = UserTest;

// Nearly every call that takes a window is given a handle that names none. Each must report
// failure through its own return type, such as FALSE, 0 or null, and leave the caller's data as it
// was.
TEST_F(WindowHandles, StaleAndForgedHandlesFailCleanly) {
    HWND gone = Top(0, 0, 10, 10);
    DestroyWindow(gone);
    HWND live = Top(0, 0, 10, 10);  // may reuse the slot: the old handle must still fail
    ASSERT_NE(live, gone);
    // The set covers a handle that was once valid, small made-up numbers, a value with all bits
    // set, and one just beside a live handle. A lookup that checks only part of the value would
    // accept some of them.
    const HWND bad[] = {gone, reinterpret_cast<HWND>(1), reinterpret_cast<HWND>(0x12345),
                        reinterpret_cast<HWND>(~std::uintptr_t(0)),
                        reinterpret_cast<HWND>(std::uintptr_t(live) + 4)};
    for (HWND h : bad) {
        SCOPED_TRACE(reinterpret_cast<std::uintptr_t>(h));
        // The structures start with recognisable numbers so that a failed call which still writes
        // its output can be noticed.
        RECT rc{1, 2, 3, 4};
        POINT pt{5, 6};
        char buf[8] = "x";
        EXPECT_FALSE(IsWindow(h));
        EXPECT_FALSE(GetWindowRect(h, &rc));
        EXPECT_FALSE(GetClientRect(h, &rc));
        EXPECT_FALSE(ClientToScreen(h, &pt));
        // The point was set to 5,6 beforehand, so a failed conversion must not have replaced it
        // with zeros or shifted it.
        EXPECT_EQ(pt.x, 5);
        EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessage(h, WM_USER, 0, 0));
        EXPECT_FALSE(SetWindowText(h, "x"));
        EXPECT_EQ(GetWindowText(h, buf, sizeof buf), 0);
        EXPECT_FALSE(DestroyWindow(h));
        EXPECT_FALSE(ShowWindow(h, SW_SHOW));
        EXPECT_FALSE(SetWindowPos(h, nullptr, 0, 0, 1, 1, 0));
        EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
        EXPECT_EQ(GetDC(h), nullptr);
        EXPECT_EQ(SetFocus(h), nullptr);
        EXPECT_EQ(GetParent(h), nullptr);
        EXPECT_EQ(GetWindowLong(h, GWL_STYLE), 0);
        EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
        EXPECT_FALSE(IsChild(live, h));
        // The message pointer is null, so the handle has to be refused before a message is copied
        // out.
        EXPECT_FALSE(PeekMessage(nullptr, h, 0, 0, PM_REMOVE));
        // GetMessage has three outcomes: 0 stands for WM_QUIT, so a bad handle has to give -1. A
        // loop that tests only for nonzero would go on running.
        EXPECT_EQ(GetMessage(nullptr, h, 0, 0), -1);
        EXPECT_FALSE(IsWindowVisible(h));
        EXPECT_FALSE(IsWindowEnabled(h));
        EXPECT_FALSE(EnableWindow(h, FALSE));
        EXPECT_FALSE(MoveWindow(h, 0, 0, 5, 5, TRUE));
        EXPECT_FALSE(BringWindowToTop(h));
        EXPECT_FALSE(SetForegroundWindow(h));
        EXPECT_EQ(SetActiveWindow(h), nullptr);
        // SetCapture returns the previous holder, which says nothing about success. The capture is
        // therefore read back to see that nobody has it.
        SetCapture(h);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(GetWindow(h, GW_CHILD), nullptr);
        EXPECT_EQ(GetWindow(h, GW_HWNDNEXT), nullptr);
        // The bad handle is tried in both roles, as the window to move and as the new parent. In
        // the second case live must stay where it is.
        EXPECT_EQ(SetParent(h, live), nullptr);
        EXPECT_EQ(SetParent(live, h), nullptr);
        EXPECT_EQ(
            CreateWindow(usertest::kPlain, "", WS_CHILD, 0, 0, 1, 1, h, nullptr, nullptr, nullptr),
            nullptr);
        PAINTSTRUCT ps{};
        EXPECT_EQ(BeginPaint(h, &ps), nullptr);
        EXPECT_FALSE(UpdateWindow(h));
        EXPECT_FALSE(RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW));
        EXPECT_FALSE(ValidateRect(h, nullptr));
        EXPECT_FALSE(InvalidateRgn(h, nullptr, TRUE));
        EXPECT_FALSE(GetUpdateRect(h, &rc, TRUE));
        EXPECT_FALSE(ScrollWindow(h, 1, 1, nullptr, nullptr));
        EXPECT_EQ(GetWindowDC(h), nullptr);
        EXPECT_FALSE(KillTimer(h, 1));
        EXPECT_EQ(SetWindowLong(h, GWL_STYLE, 0), 0);
        EXPECT_EQ(SetWindowLong(h, GWL_WNDPROC, 0), 0);
        EXPECT_EQ(GetClassName(h, buf, sizeof buf), 0);
        EXPECT_FALSE(SetProp(h, "p", live));
        EXPECT_EQ(GetProp(h, "p"), nullptr);
        POINT pts[1] = {{1, 1}};
        EXPECT_EQ(MapWindowPoints(h, live, pts, 1), 0);
        // The return value alone is not enough, since 0 is also a legitimate offset. The unchanged
        // point shows that no mapping took place.
        EXPECT_EQ(pts[0].x, 1);
        EXPECT_EQ(ChildWindowFromPoint(h, POINT{0, 0}), nullptr);
        EXPECT_FALSE(CreateCaret(h, nullptr, 1, 1));
        WINDOWPLACEMENT wp{};
        EXPECT_FALSE(GetWindowPlacement(h, &wp));
        EXPECT_FALSE(SetWindowPlacement(h, &wp));
        EXPECT_FALSE(IsIconic(h));
        EXPECT_FALSE(CloseWindow(h));
        EXPECT_EQ(GetDlgItem(h, 1), nullptr);
        EXPECT_EQ(SendDlgItemMessage(h, 1, WM_USER, 0, 0), 0);
        EXPECT_FALSE(EnumChildWindows(
            h, [](HWND, LPARAM) -> BOOL { return TRUE; }, 0));
        // A stale owner is refused; the window keeps the one it had.
        EXPECT_EQ(SetWindowLong(live, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(h)), 0);
        EXPECT_EQ(GetWindow(live, GW_OWNER), nullptr);
    }
    EXPECT_TRUE(IsWindow(live));
    // Nor can a window come to own itself through another.
    HWND owned =
        CreateWindow(usertest::kPlain, "", WS_POPUP, 0, 0, 5, 5, live, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), live);
    // Making owned the owner of live would close a loop, live to owned to live, and code that
    // follows owners upwards would not come to an end.
    EXPECT_EQ(SetWindowLong(live, GWL_HWNDPARENT, reinterpret_cast<LONG_PTR>(owned)), 0);
    EXPECT_EQ(GetWindow(live, GW_OWNER), nullptr);
}

using WindowRelations = UserTest;

// New children go to the bottom of their siblings, so the first created is found first and wins
// where they overlap. Each step below rearranges the same three windows.
TEST_F(WindowRelations, ChildrenInCreationOrderFirstOnTop) {
    HWND p = Top(0, 0, 100, 100);
    HWND a = Child(p, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 1);
    HWND b = Child(p, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 2);
    HWND c = Child(p, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 3);
    EXPECT_EQ(GetWindow(p, GW_CHILD), a);
    EXPECT_EQ(GetTopWindow(p), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDLAST), c);
    EXPECT_EQ(GetParent(b), p);
    EXPECT_TRUE(IsChild(p, b));
    EXPECT_FALSE(IsChild(b, p));
    EXPECT_EQ(GetDlgItem(p, 2), b);
    EXPECT_EQ(GetDlgCtrlID(c), 3);
    // The topmost point of all three is the first created.
    EXPECT_EQ(ChildWindowFromPoint(p, POINT{5, 5}), a);

    // With both SWP_NOMOVE and SWP_NOSIZE the zeros are ignored and only the order changes: a, b,
    // c becomes b, c, a.
    SetWindowPos(a, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindow(p, GW_CHILD), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);
    // Raising the last but one gives c, b, a, which is also the order the enumeration below must
    // report.
    BringWindowToTop(c);
    EXPECT_EQ(GetWindow(p, GW_CHILD), c);

    std::vector<HWND> seen;
    EnumChildWindows(
        p,
        [](HWND h, LPARAM lp) -> BOOL {
            // A lambda that captures nothing can be passed as a plain callback pointer, so the
            // address of the vector travels through the LPARAM.
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, (std::vector<HWND>{c, b, a}));
}

// Top-level windows form two bands, topmost above ordinary, and a request to go to the top works
// within a window's own band. The three windows share one rectangle, so the order also decides
// which is hit.
TEST_F(WindowRelations, TopmostStaysAbove) {
    HWND normal = Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE);
    HWND topmost = Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE, usertest::kPlain, WS_EX_TOPMOST);
    HWND later = Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
    // The order becomes topmost, normal, later: the raise is honoured among the ordinary windows
    // but does not cross into the band above.
    BringWindowToTop(normal);
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), normal);
    EXPECT_EQ(WindowFromPoint(POINT{10, 10}), topmost);
    // HWND_TOPMOST lifts a window into the topmost band, HWND_NOTOPMOST puts it at the top of
    // the others.
    SetWindowPos(later, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The style bit follows the band. Other code can therefore read WS_EX_TOPMOST to learn where a
    // window belongs.
    EXPECT_TRUE(GetWindowLong(later, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetTopWindow(nullptr), later);
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), topmost);
    // The order stays later, topmost, normal, but the boundary between the bands now runs after
    // the first window. The cleared style bit is what shows the change.
    SetWindowPos(topmost, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(GetWindowLong(topmost, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), topmost);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), normal);
    // A plain window asked to the top stays below the topmost band.
    SetWindowPos(normal, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The order is now later, normal, topmost: the former topmost window has lost its privilege
    // and can be covered like the rest.
    EXPECT_EQ(GetWindow(later, GW_HWNDNEXT), normal);
}

TEST_F(WindowRelations, FindWindowAndCoordinates) {
    HWND p = CreateWindow(usertest::kDbl, "Lab desk", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 50,
                          300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND c = Child(p, 10, 20, 50, 50);
    HWND cc = Child(c, 3, 4, 10, 10);
    EXPECT_EQ(FindWindow(usertest::kDbl, nullptr), p);
    EXPECT_EQ(FindWindow(nullptr, "Lab desk"), p);
    EXPECT_EQ(FindWindow("usertestdbl", "Lab desk"), p);  // class names ignore case
    // Class and title must both match; the right class does not make up for a wrong title.
    EXPECT_EQ(FindWindow(usertest::kDbl, "other"), nullptr);
    RECT wr, cr;
    GetWindowRect(p, &wr);
    GetClientRect(p, &cr);
    EXPECT_EQ(wr.left, 100);
    EXPECT_EQ(wr.right - wr.left, 300);
    POINT pt{0, 0};
    // Offsets add up through the nested children: 10 + 3 gives 13 across and 20 + 4 gives 24 down,
    // both counted from the client origin of p.
    ClientToScreen(cc, &pt);
    POINT origin{0, 0};
    ClientToScreen(p, &origin);
    EXPECT_EQ(pt.x, origin.x + 13);
    EXPECT_EQ(pt.y, origin.y + 24);
    POINT back = pt;
    ScreenToClient(cc, &back);
    EXPECT_EQ(back.x, 0);
    POINT pts[1] = {{1, 1}};
    // The point 1,1 in the innermost window becomes 1 + 13 = 14 and 1 + 24 = 25 in p. The array is
    // converted in place.
    MapWindowPoints(cc, p, pts, 1);
    EXPECT_EQ(pts[0].x, 14);
    EXPECT_EQ(pts[0].y, 25);
    // A null target stands for the screen, so the origin of p is added to the 14 already in the
    // array.
    MapWindowPoints(p, nullptr, pts, 1);
    EXPECT_EQ(pts[0].x, origin.x + 14);
}

using WindowData = UserTest;

TEST_F(WindowData, TextIsCopiedAndTruncated) {
    HWND w = Top(0, 0, 10, 10);
    const char* text = "\xC7\xE0\xF0\xFF\xE4\xFB";  // code page 1251
    ASSERT_TRUE(SetWindowText(w, text));
    EXPECT_EQ(GetWindowTextLength(w), 6);
    char buf[4];
    // A buffer of four bytes takes three characters and the terminator. The result counts the
    // characters copied, not the full length of six.
    EXPECT_EQ(GetWindowText(w, buf, sizeof buf), 3);
    EXPECT_EQ(std::string(buf), "\xC7\xE0\xF0");
    char full[32];
    EXPECT_EQ(GetWindowText(w, full, sizeof full), 6);
    EXPECT_EQ(std::string(full), text);
    // With no room even for a terminator nothing may be written, and the result is 0.
    EXPECT_EQ(GetWindowText(w, full, 0), 0);
    // Null text counts as empty text and clears the title.
    SetWindowText(w, nullptr);
    EXPECT_EQ(GetWindowTextLength(w), 0);
}

LRESULT CALLBACK Subclass(HWND h, UINT m, WPARAM wp, LPARAM lp);
// A window procedure is a plain function and cannot capture anything, so the replaced procedure is
// kept here. It has to be set before Subclass passes a message on.
WNDPROC g_previous = nullptr;
LRESULT CALLBACK Subclass(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    // One message is answered here and not passed on, so the reply of 42 proves which procedure
    // received it.
    if (m == WM_USER + 1) {
        return 42;
    }
    return CallWindowProc(g_previous, h, m, wp, lp);
}

TEST_F(WindowData, LongsWordsAndSubclassing) {
    HWND w = Top(0, 0, 10, 10);
    EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&usertest::LogProc));
    // SetWindowLong returns the value it replaces, which gives the old procedure in the same step
    // that installs the new one.
    g_previous = reinterpret_cast<WNDPROC>(
        SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
    EXPECT_EQ(g_previous, &usertest::LogProc);
    EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 42);
    Log().clear();
    SendMessage(w, WM_USER + 2, 0, 0);
    EXPECT_EQ(Count(w, WM_USER + 2), 1);  // passed on to the old procedure

    int x = 5;
    // User data is wide enough for a pointer. It is stored through LONG_PTR because a 32-bit long
    // would cut off half of a 64-bit address.
    SetWindowLong(w, GWL_USERDATA, reinterpret_cast<LONG_PTR>(&x));
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLong(w, GWL_USERDATA)), &x);
    SetWindowLong(w, GWL_ID, 77);
    EXPECT_EQ(GetWindowLong(w, GWL_ID), 77);
    // Extra bytes: 8 of them; reads past them give 0 and writes there are ignored.
    EXPECT_EQ(SetWindowWord(w, 6, 0xBEEF), 0);
    EXPECT_EQ(GetWindowWord(w, 6), 0xBEEF);
    SetWindowLong(w, 0, 0x11223344);
    EXPECT_EQ(GetWindowLong(w, 0), 0x11223344);
    // The check must take in the width of the value: a word at 7 would need bytes 7 and 8, and
    // byte 8 is already outside.
    EXPECT_EQ(GetWindowWord(w, 7), 0);
    EXPECT_EQ(SetWindowWord(w, 100, 1), 0);
    // Offset 6 is good for a word but not for a long, which would run past the end. The read gives
    // 0 and not a partial value.
    EXPECT_EQ(GetWindowLong(w, 6), 0);
    EXPECT_EQ(GetWindowLong(w, -1000), 0);
    // The style long keeps the visible state out of reach.
    DWORD style = DWORD(GetWindowLong(w, GWL_STYLE));
    // The same call clears WS_VISIBLE and adds WS_CLIPCHILDREN. The second is accepted and the
    // first ignored, since visibility has to change through the show path that also sends
    // messages.
    SetWindowLong(w, GWL_STYLE, LONG_PTR(style & ~WS_VISIBLE) | WS_CLIPCHILDREN);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_CLIPCHILDREN);
}

// Property names ignore case, and a small integer may stand in for a name. Such an integer is not
// an address and must not be read as a string.
TEST_F(WindowData, Properties) {
    HWND w = Top(0, 0, 10, 10);
    int a = 1, b = 2;
    EXPECT_TRUE(SetProp(w, "Owner", &a));
    EXPECT_TRUE(SetProp(w, MAKEINTRESOURCE(5), &b));
    EXPECT_EQ(GetProp(w, "owner"), &a);
    EXPECT_EQ(GetProp(w, MAKEINTRESOURCE(5)), &b);
    // Removal hands back the stored pointer, so the caller can release what it points to. The
    // window keeps only the value, and a second removal finds nothing.
    EXPECT_EQ(RemoveProp(w, "OWNER"), &a);
    EXPECT_EQ(GetProp(w, "Owner"), nullptr);
    EXPECT_EQ(RemoveProp(w, "Owner"), nullptr);
}

TEST(WindowClasses, RegisterUnregisterAndInfo) {
    WNDCLASS wc{};
    wc.lpfnWndProc = usertest::LogProc;
    wc.lpszClassName = "UserTestTemp";
    wc.style = CS_HREDRAW;
    ASSERT_NE(RegisterClass(&wc), 0);
    // A duplicate registration is refused with 0, and the first one stays in force, as the class
    // information read next shows.
    EXPECT_EQ(RegisterClass(&wc), 0);  // twice
    WNDCLASS got{};
    ASSERT_TRUE(GetClassInfo(nullptr, "usertesttemp", &got));
    EXPECT_EQ(got.style, UINT(CS_HREDRAW));
    HWND w =
        CreateWindow("UserTestTemp", "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    char name[32];
    // The result is the length without the terminator, 12 for this name, and the spelling used at
    // registration counts, not that of a lookup.
    EXPECT_EQ(GetClassName(w, name, sizeof name), 12);
    EXPECT_FALSE(UnregisterClass("UserTestTemp", nullptr));  // a window still uses it
    // The window has to go first: the class holds the procedure it runs on, so unregistering
    // succeeds only after this.
    DestroyWindow(w);
    EXPECT_TRUE(UnregisterClass("UserTestTemp", nullptr));
    EXPECT_FALSE(GetClassInfo(nullptr, "UserTestTemp", &got));
    WNDCLASS bad{};
    // A zeroed structure has neither a name nor a procedure, and it is refused like a null
    // pointer.
    EXPECT_EQ(RegisterClass(&bad), 0);
    EXPECT_EQ(RegisterClass(nullptr), 0);
}

using WindowState = UserTest;

// EnableWindow returns whether the window was disabled before the call, not whether the call
// succeeded. The message is tied to a real change of state.
TEST_F(WindowState, EnableWindowSendsWmEnableOnlyOnChange) {
    HWND p = Top(0, 0, 100, 100);
    HWND c = Child(p, 0, 0, 10, 10);
    SetFocus(c);
    ASSERT_EQ(GetFocus(), c);
    Log().clear();
    EXPECT_FALSE(EnableWindow(c, TRUE));  // already enabled: no message
    EXPECT_EQ(Count(c, WM_ENABLE), 0);
    EXPECT_FALSE(EnableWindow(c, FALSE));
    EXPECT_TRUE(EnableWindow(c, FALSE));  // returns "was disabled"
    EXPECT_EQ(Count(c, WM_ENABLE), 1);
    EXPECT_EQ(Last(c, WM_ENABLE)->wp, WPARAM(FALSE));
    EXPECT_FALSE(IsWindowEnabled(c));
    EXPECT_NE(GetFocus(), c);  // disabling the focus window moves the focus away
    EXPECT_EQ(Count(c, WM_KILLFOCUS), 1);
    EXPECT_TRUE(EnableWindow(c, TRUE));
    // Four calls have produced two messages since the log was cleared: one for the first disabling
    // and one for the enabling.
    EXPECT_EQ(Count(c, WM_ENABLE), 2);
    EXPECT_TRUE(IsWindowEnabled(c));

    // A window may refuse to be enabled by disabling itself again from WM_ENABLE.
    EnableWindow(c, FALSE);
    // The hook reacts to enabling alone. Its nested EnableWindow sends a WM_ENABLE with wParam 0,
    // which passes through untouched.
    TheHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (h == c && m == WM_ENABLE && wp) {
            EnableWindow(h, FALSE);
        }
        return std::nullopt;
    };
    Log().clear();
    EnableWindow(c, TRUE);
    // The outer call must not write its own state after sending the message, or it would undo what
    // the handler decided.
    EXPECT_FALSE(IsWindowEnabled(c));
    std::vector<WPARAM> got;
    for (const Logged& l : Log()) {
        if (l.hwnd == c && l.msg == WM_ENABLE) {
            got.push_back(l.wp);
        }
    }
    // The log holds the outer message before the nested one, so two changes were reported and the
    // last of them matches the final state.
    EXPECT_EQ(got, (std::vector<WPARAM>{TRUE, FALSE}));
}

TEST_F(WindowState, VisibilityFollowsAncestors) {
    HWND p = Top(0, 0, 100, 100, WS_POPUP);
    HWND c = Child(p, 0, 0, 10, 10);
    EXPECT_FALSE(IsWindowVisible(c));
    // The child carries its own visible bit although it cannot be seen. Visibility on screen needs
    // that bit on the window and on its ancestors too.
    EXPECT_TRUE(GetWindowLong(c, GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(ShowWindow(p, SW_SHOWNA));
    // Showing the parent is enough to reveal the child, because its own bit was already set. No
    // separate show is needed for it.
    EXPECT_TRUE(IsWindowVisible(c));
    EXPECT_NE(GetActiveWindow(), p);  // SW_SHOWNA does not activate
    EXPECT_TRUE(ShowWindow(c, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(c));
    EXPECT_TRUE(IsWindowVisible(p));
}

TEST_F(WindowState, ShowCommandsActivateOrNot) {
    struct Case {
        const char* name;
        int cmd;
        bool activates, iconic, zoomed;
    };
    // Every command starts from the same situation, a hidden window beside an active one, and the
    // columns say what must follow.
    const Case cases[] = {
        {"show", SW_SHOW, true, false, false},
        {"show normal", SW_SHOWNORMAL, true, false, false},
        {"show, no activation", SW_SHOWNA, false, false, false},
        {"show normal, no activation", SW_SHOWNOACTIVATE, false, false, false},
        {"maximised", SW_SHOWMAXIMIZED, true, false, true},
        {"minimised", SW_SHOWMINIMIZED, true, true, false},
        {"minimised, no activation", SW_SHOWMINNOACTIVE, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND other = Top(300, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        HWND w = Top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW);
        // The other window has to be active beforehand. Otherwise a command that does not activate
        // could not be told from one that does.
        ASSERT_EQ(GetActiveWindow(), other);
        Log().clear();
        EXPECT_FALSE(ShowWindow(w, c.cmd));  // it was hidden
        EXPECT_TRUE(IsWindowVisible(w));
        EXPECT_EQ(GetActiveWindow(), c.activates ? w : other);
        EXPECT_EQ(Count(w, WM_ACTIVATE), c.activates ? 1 : 0);
        EXPECT_EQ(Count(w, WM_SHOWWINDOW), 1);
        EXPECT_EQ(bool(IsIconic(w)), c.iconic);
        EXPECT_EQ(bool(IsZoomed(w)), c.zoomed);
        EXPECT_TRUE(ShowWindow(w, SW_HIDE));
        EXPECT_FALSE(IsWindowVisible(w));
        // Both windows are removed so that the next case does not inherit an active window or a
        // z-order from this one.
        DestroyWindow(w);
        DestroyWindow(other);
    }
    // SW_SHOWNOACTIVATE brings an icon back to its normal size without activating it.
    HWND other = Top(300, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND w = Top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(w, SW_MINIMIZE);
    // Activity is put on the other window first, so that the final check can show that restoring
    // the icon did not take it back.
    SetActiveWindow(other);
    ShowWindow(w, SW_SHOWNOACTIVATE);
    EXPECT_FALSE(IsIconic(w));
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.right - wr.left, 200);
    EXPECT_EQ(GetActiveWindow(), other);
    // SetForegroundWindow activates the top-level window of a child.
    HWND c = Child(w, 0, 0, 10, 10);
    EXPECT_TRUE(SetForegroundWindow(c));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetForegroundWindow(), w);
}

TEST_F(WindowState, MinimiseMaximiseRestore) {
    HWND w = Top(40, 30, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    RECT normal;
    GetWindowRect(w, &normal);
    struct Step {
        int cmd;
        bool iconic, zoomed;
        WPARAM sizeType;
    };
    // The steps run on one window and build on each other: SW_RESTORE starts from maximised and
    // SW_SHOWNORMAL from minimised, so both ways back to normal are covered.
    const Step steps[] = {
        {SW_SHOWMAXIMIZED, false, true, SIZE_MAXIMIZED},
        {SW_RESTORE, false, false, SIZE_RESTORED},
        {SW_MINIMIZE, true, false, SIZE_MINIMIZED},
        {SW_SHOWNORMAL, false, false, SIZE_RESTORED},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cmd);
        Log().clear();
        ShowWindow(w, s.cmd);
        EXPECT_EQ(bool(IsIconic(w)), s.iconic);
        EXPECT_EQ(bool(IsZoomed(w)), s.zoomed);
        auto size = Last(w, WM_SIZE);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->wp, s.sizeType);
    }
    RECT back;
    GetWindowRect(w, &back);
    // After one trip through maximised and one through minimised the rectangle must match exactly;
    // an error of a frame width on the way would show here.
    EXPECT_TRUE(EqualRect(&back, &normal));
    ShowWindow(w, SW_SHOWMAXIMIZED);
    RECT client;
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, GetSystemMetrics(SM_CXSCREEN));  // the frame is off the screen
}

TEST_F(WindowState, MoveWindowSendsMoveAndSize) {
    HWND p = Top(0, 0, 400, 400);
    HWND c = Child(p, 0, 0, 50, 50);
    Log().clear();
    MoveWindow(c, 20, 30, 60, 70, TRUE);
    // WM_SIZE comes before WM_MOVE, and both come after WM_WINDOWPOSCHANGED, the same order as at
    // a first show.
    auto seq = Sequence({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}, c);
    EXPECT_EQ(seq,
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(usertest::X(Last(c, WM_MOVE)->lp), 20);
    EXPECT_EQ(LOWORD(DWORD(Last(c, WM_SIZE)->lp)), 60);
    Log().clear();
    // The left edge goes from 20 to 25 while 60 by 70 stays, so WM_MOVE is sent alone.
    MoveWindow(c, 25, 30, 60, 70, TRUE);  // a move only
    EXPECT_EQ(Count(c, WM_SIZE), 0);
    EXPECT_EQ(Count(c, WM_MOVE), 1);
}

}  // namespace

namespace {

using usertest::TheHook;
using usertest::UserTest;

using WindowFaults = UserTest;

// An exception from a window procedure has to reach the caller of CreateWindow, but the half-made
// window and its children must be removed on the way out.
TEST_F(WindowFaults, ThrowingCreationLeavesNothingBehind) {
    // The first two messages come before WM_CREATE, so no child exists yet when they throw. With
    // the last two a child has already been made and has to be cleaned up too.
    const UINT throwAt[] = {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW};
    for (UINT when : throwAt) {
        SCOPED_TRACE(when);
        HWND made = nullptr, child = nullptr;
        TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The first message seen belongs to the window under construction. Later messages from
            // its child reach the same hook and must not replace the handle.
            if (!made) {
                made = h;
            }
            // The child is made before the throw below, so a failure at WM_CREATE already has
            // something to clean up. Comparing with made also stops the child from creating
            // children of its own.
            if (h == made && m == WM_CREATE && !child) {
                child = Child(h, 0, 0, 10, 10);  // children made during creation
            }
            if (h == made && m == when) {
                throw std::runtime_error("creation");
            }
            return std::nullopt;
        };
        EXPECT_THROW(Top(0, 0, 50, 50, WS_OVERLAPPEDWINDOW | WS_VISIBLE), std::runtime_error);
        // The hook refers to local variables of this pass, so it is taken out before they go out
        // of scope and before the next window is made.
        TheHook() = nullptr;
        EXPECT_FALSE(IsWindow(made));
        EXPECT_FALSE(IsWindow(child));
        // With no title given the class alone is searched, so this finds leftovers even if the
        // handles above were not the ones that leaked.
        EXPECT_EQ(FindWindow(usertest::kPlain, nullptr), nullptr);
        // The platform goes on working.
        HWND w = Top(0, 0, 50, 50);
        EXPECT_TRUE(IsWindow(w));
        DestroyWindow(w);
    }
}

// A throw at different stages of the teardown must not stop it halfway. The exception still
// reaches the caller, but by then the window, its child and its owned popup are gone.
TEST_F(WindowFaults, ThrowingDestructionStillDestroys) {
    enum Who { kTop, kChild, kOwned };
    struct Case {
        const char* name;
        UINT msg;
        Who who;  // the window whose procedure throws
    };
    // The cases pick points from the first hiding to the last message of a child, and throw from
    // the window itself, from its child or from the popup it owns.
    const Case cases[] = {
        {"hiding", WM_WINDOWPOSCHANGING, kTop}, {"focus leaving", WM_KILLFOCUS, kChild},
        {"owned window", WM_DESTROY, kOwned},   {"destroy", WM_DESTROY, kTop},
        {"child destroy", WM_DESTROY, kChild},  {"child final", WM_NCDESTROY, kChild},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This window is not part of the family. It has to survive and serves as the only expected
        // entry in the z-order afterwards.
        HWND other = Top(200, 0, 50, 50);
        HWND top = Top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        HWND child = Child(top, 10, 10, 30, 30);
        HWND owned = CreateWindow(usertest::kPlain, "", WS_POPUP | WS_VISIBLE, 5, 5, 20, 20, top,
                                  nullptr, nullptr, nullptr);
        // Activation, focus and capture are placed inside the family, so the destruction has to
        // give up all three even when a handler throws.
        SetActiveWindow(top);
        SetFocus(child);
        SetCapture(child);
        // Pending messages are worked off before the hook is installed, so the throw happens
        // inside DestroyWindow and not while an older message is handled.
        usertest::UserTest::Pump();
        HWND thrower = c.who == kTop ? top : c.who == kChild ? child : owned;
        TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (h == thrower && m == c.msg) {
                throw std::runtime_error("destruction");
            }
            return std::nullopt;
        };
        EXPECT_THROW(DestroyWindow(top), std::runtime_error);
        TheHook() = nullptr;
        EXPECT_FALSE(IsWindow(top));
        EXPECT_FALSE(IsWindow(child));
        EXPECT_FALSE(IsWindow(owned));
        EXPECT_EQ(GetCapture(), nullptr);
        // Focus may have passed to another window or to none. What is ruled out is a handle of a
        // destroyed window.
        EXPECT_TRUE(GetFocus() == nullptr || IsWindow(GetFocus()));
        EXPECT_TRUE(GetActiveWindow() == nullptr || IsWindow(GetActiveWindow()));
        std::vector<HWND> tops;
        // The sibling chain is walked link by link, so a destroyed window left in it would show up
        // in the list.
        for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
            tops.push_back(h);
        }
        EXPECT_EQ(tops, std::vector<HWND>{other});
        // The place it took is repainted and the queue goes on.
        usertest::UserTest::Pump();
        // The point 50,50 lay inside the destroyed window, which covered 0 to 100, and outside the
        // survivor, which starts at 200. The desktop colour must therefore be back there.
        EXPECT_EQ(usertest::ScreenPixel(50, 50), usertest::Px(GetSysColor(COLOR_BACKGROUND)));
        EXPECT_TRUE(PostMessage(other, WM_USER, 0, 0));
        MSG m;
        // The filter takes WM_USER alone, so paint or activation messages still in the queue
        // cannot be mistaken for the posted one.
        EXPECT_TRUE(PeekMessage(&m, nullptr, WM_USER, WM_USER, PM_REMOVE));
        DestroyWindow(other);
    }
}

}  // namespace

namespace {

using usertest::UserTest;

using OwnedWindows = UserTest;

// Minimising an owner hides its owned windows, and restoring brings back those that this step had
// hidden. The popup that was already hidden checks that the two kinds are kept apart.
TEST_F(OwnedWindows, HideWithTheMinimisedOwnerAndComeBack) {
    HWND owner = Top(0, 0, 200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND panel = CreateWindow(usertest::kPlain, "", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner,
                              nullptr, nullptr, nullptr);
    HWND hidden = CreateWindow(usertest::kPlain, "", WS_POPUP, 10, 10, 50, 50, owner, nullptr,
                               nullptr, nullptr);
    ShowWindow(owner, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(panel));
    // The lParam tells the panel why it is being hidden, so it can tell the owner's minimising
    // from a direct call to hide it.
    auto sw = Last(panel, WM_SHOWWINDOW);
    ASSERT_TRUE(sw);
    EXPECT_EQ(sw->lp, SW_PARENTCLOSING);
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_FALSE(IsWindowVisible(hidden));  // one that was hidden before stays hidden
    // An owner brought to the top keeps its owned windows above it.
    HWND other = Top(0, 0, 100, 100);
    // The other window was created last. Activating the owner has to lift the whole group above
    // it, not the owner alone.
    SetActiveWindow(owner);
    std::vector<HWND> z;
    for (HWND h = GetTopWindow(nullptr); h; h = GetWindow(h, GW_HWNDNEXT)) {
        z.push_back(h);
    }
    // The position in the list is the depth, so a smaller number is nearer the top. A window that
    // is not found gets the size of the list and counts as lowest.
    auto at = [&](HWND h) { return std::find(z.begin(), z.end(), h) - z.begin(); };
    EXPECT_LT(at(panel), at(owner));
    // The rule holds for the hidden popup as well: it keeps its place above the owner, ready for
    // when it is shown.
    EXPECT_LT(at(hidden), at(owner));
    EXPECT_LT(at(owner), at(other));
}

}  // namespace

namespace {

using usertest::Log;
using usertest::UserTest;

using WindowPos = UserTest;

// Every case makes the same call on a fresh child, and the flags decide which of its arguments
// count and which messages follow.
TEST_F(WindowPos, FlagsChooseWhatChanges) {
    HWND p = Top(0, 0, 400, 400);
    struct Case {
        const char* name;
        UINT flags;
        RECT want;  // parent client coordinates
        bool visible;
        int sizes, moves, ncCalcs;
    };
    // The child starts at 10,10 with size 20 by 20. A full change gives right 30 + 50 = 80 and
    // bottom 40 + 60 = 100; without the move they are 60 and 70, without the size 50 and 60. A
    // changed frame sends WM_SIZE although the rectangle stays.
    const Case cases[] = {
        {"move and size", 0, {30, 40, 80, 100}, true, 1, 1, 1},
        {"no move", SWP_NOMOVE, {10, 10, 60, 70}, true, 1, 0, 1},
        {"no size", SWP_NOSIZE, {30, 40, 50, 60}, true, 0, 1, 0},
        {"neither", SWP_NOMOVE | SWP_NOSIZE, {10, 10, 30, 30}, true, 0, 0, 0},
        {"frame changed",
         SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED,
         {10, 10, 30, 30},
         true,
         1,
         0,
         1},
        {"hide", SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW, {10, 10, 30, 30}, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = Child(p, 10, 10, 20, 20);
        Log().clear();
        // SWP_NOZORDER makes the null second argument meaningless. Without it, null would ask for
        // the top of the siblings.
        ASSERT_TRUE(SetWindowPos(w, nullptr, 30, 40, 50, 60, c.flags | SWP_NOZORDER));
        RECT wr;
        GetWindowRect(w, &wr);
        POINT o{0, 0};
        ClientToScreen(p, &o);
        // GetWindowRect answers in screen coordinates, so the parent's client origin is subtracted
        // before comparing with the table.
        OffsetRect(&wr, -o.x, -o.y);
        EXPECT_TRUE(EqualRect(&wr, &c.want))
            << wr.left << "," << wr.top << "," << wr.right << "," << wr.bottom;
        EXPECT_EQ(bool(IsWindowVisible(w)), c.visible);
        EXPECT_EQ(Count(w, WM_SIZE), c.sizes);
        EXPECT_EQ(Count(w, WM_MOVE), c.moves);
        EXPECT_EQ(Count(w, WM_NCCALCSIZE), c.ncCalcs);
        // The pair of position messages is sent even when neither place nor size changes, so a
        // handler cannot take its arrival as proof of a move.
        EXPECT_EQ(Count(w, WM_WINDOWPOSCHANGING), 1);
        EXPECT_EQ(Count(w, WM_WINDOWPOSCHANGED), 1);
        DestroyWindow(w);
    }
}

TEST_F(WindowPos, ChangingCanBeAdjustedByTheWindow) {
    HWND w = Top(0, 0, 100, 100);
    usertest::TheHook() = [&](HWND h, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (h == w && m == WM_WINDOWPOSCHANGING) {
            // The lParam points to the proposal itself, and what the handler writes there is used.
            // Only x is altered, so the requested top of 60 still takes effect.
            reinterpret_cast<WINDOWPOS*>(lp)->x = 5;  // keeps its left edge at 5
        }
        return std::nullopt;
    };
    MoveWindow(w, 50, 60, 100, 100, TRUE);
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_EQ(wr.left, 5);
    EXPECT_EQ(wr.top, 60);
}

TEST_F(WindowPos, SetParentMovesTheWindowBetweenParents) {
    HWND a = Top(0, 0, 200, 200);
    HWND b = Top(300, 0, 200, 200);
    HWND c = Child(a, 10, 20, 30, 30);
    HWND cc = Child(c, 1, 1, 5, 5);
    // The return value is the previous parent, which lets a caller put the window back later.
    EXPECT_EQ(SetParent(c, b), a);
    EXPECT_EQ(GetParent(c), b);
    // The grandchild moves along because it hangs on c, not on a, and its own link is not touched.
    EXPECT_TRUE(IsChild(b, cc));
    EXPECT_FALSE(IsChild(a, c));
    EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);
    POINT pt{0, 0};
    ClientToScreen(cc, &pt);
    POINT o{0, 0};
    ClientToScreen(b, &o);
    // The offsets inside the new parent are 10 + 1 = 11 across and 20 + 1 = 21 down. The position
    // on the screen changes, the one relative to the parent does not.
    EXPECT_EQ(pt.x, o.x + 11);  // same place relative to the new parent
    EXPECT_EQ(pt.y, o.y + 21);
    // Such a link would make a ring of parents, and a walk up to the top-level window would not
    // end.
    EXPECT_EQ(SetParent(b, c), nullptr);  // a window cannot go into its own descendant
    EXPECT_EQ(SetParent(c, c), nullptr);
}

TEST_F(WindowPos, PlacementRemembersTheNormalRectangle) {
    HWND w = Top(20, 30, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ShowWindow(w, SW_SHOWMAXIMIZED);
    WINDOWPLACEMENT wp{};
    // The window is maximised at this moment, so the rectangle returned cannot simply be the one
    // it occupies now.
    ASSERT_TRUE(GetWindowPlacement(w, &wp));
    EXPECT_EQ(wp.showCmd, UINT(SW_SHOWMAXIMIZED));
    // The creation arguments are position and size, the rectangle holds edges: 20 + 200 gives 220
    // and 30 + 100 gives 130.
    RECT want{20, 30, 220, 130};
    EXPECT_TRUE(EqualRect(&wp.rcNormalPosition, &want));
    wp.rcNormalPosition = RECT{40, 50, 240, 150};
    wp.showCmd = SW_SHOWNORMAL;
    // One call both leaves the maximised state and applies the new normal rectangle, so the window
    // must not first land on the old one and stay there.
    SetWindowPlacement(w, &wp);
    RECT wr;
    GetWindowRect(w, &wr);
    EXPECT_TRUE(EqualRect(&wr, &wp.rcNormalPosition));
    EXPECT_FALSE(IsZoomed(w));
}

}  // namespace
