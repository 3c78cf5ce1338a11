// MDI activation: new children, WM_MDIACTIVATE with its parameters, clicks in inactive
// children, captions, the focus, WM_MDINEXT and the Ctrl+F6 / Ctrl+F4 keys, and what happens
// when the active child goes.
#include "mdi_fixture.h"

namespace {

using namespace mditest;
using platform::harness::Click;
using platform::harness::KeyDown;
using platform::harness::KeyPress;
using platform::harness::KeyUp;

TEST_F(MdiTest, EachNewChildBecomesTheActiveOne) {
    HWND one = NewChild("One");
    ASSERT_TRUE(one);
    EXPECT_EQ(GetParent(one), client_);
    EXPECT_EQ(Active(), one);
    HWND two = NewChild("Two");
    ASSERT_TRUE(two);
    BOOL maximized = TRUE;
    EXPECT_EQ(Active(&maximized), two);
    EXPECT_FALSE(maximized);
    EXPECT_EQ(GetTopWindow(client_), two);
    EXPECT_EQ(GetFocus(), two);
    EXPECT_TRUE(GetWindowLong(two, GWL_EXSTYLE) & WS_EX_MDICHILD);
    // Default places cascade.
    RECT a = Placed(one), b = Placed(two);
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(b.left - a.left, step);
    EXPECT_EQ(b.top - a.top, step);
    // The window list ids follow the creation order.
    EXPECT_EQ(UINT(GetWindowLong(one, GWL_ID)), kFirstChild);
    EXPECT_EQ(UINT(GetWindowLong(two, GWL_ID)), kFirstChild + 1);
}

TEST_F(MdiTest, ActivationTellsBothChildrenAndRedrawsTheirCaptions) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    Log().clear();
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    Pump();
    EXPECT_EQ(Active(), one);
    auto sent = Sent(WM_MDIACTIVATE);
    ASSERT_EQ(sent.size(), 2u);
    // The child losing activation first, then the one gaining it; wParam the one losing it,
    // lParam the one gaining it.
    EXPECT_EQ(sent[0].hwnd, two);
    EXPECT_EQ(sent[1].hwnd, one);
    for (const Logged& l : sent) {
        EXPECT_EQ(reinterpret_cast<HWND>(l.wp), two);
        EXPECT_EQ(reinterpret_cast<HWND>(l.lp), one);
    }
    EXPECT_EQ(GetTopWindow(client_), one);
    EXPECT_EQ(GetFocus(), one);
    EXPECT_EQ(CaptionColour(one), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(CaptionColour(two), GetSysColor(COLOR_INACTIVECAPTION));

    // Activating the active child again tells nobody.
    Log().clear();
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    EXPECT_TRUE(Sent(WM_MDIACTIVATE).empty());
    // Windows that are not its children are ignored.
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame_), 0);
    EXPECT_EQ(Active(), one);
}

TEST_F(MdiTest, AClickInAnInactiveChildOrItsControlActivatesIt) {
    HWND one = NewChild("One", 0, 0, 300, 200);
    HWND two = NewChild("Two", 400, 0, 300, 200);
    HWND button = CreateWindow("BUTTON", "b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 24,
                               one, reinterpret_cast<HMENU>(std::intptr_t(5)), nullptr, nullptr);
    Pump();
    ASSERT_EQ(Active(), two);
    Click(button, POINT{5, 5});
    Pump();
    EXPECT_EQ(Active(), one);
    EXPECT_EQ(GetTopWindow(client_), one);

    // A click on the other child's caption (its non-client area).
    RECT r;
    GetWindowRect(two, &r);
    Click(POINT{r.left + 100, r.top + GetSystemMetrics(SM_CYFRAME) + 5});
    Pump();
    EXPECT_EQ(Active(), two);
    EXPECT_EQ(CaptionColour(two), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(CaptionColour(one), GetSysColor(COLOR_INACTIVECAPTION));

    // A click on the empty workspace changes nothing.
    RECT cr;
    GetClientRect(client_, &cr);
    Click(client_, POINT{cr.right - 5, cr.bottom - 5});
    Pump();
    EXPECT_EQ(Active(), two);
}

TEST_F(MdiTest, TheFramesActivationShowsInTheActiveChildsCaption) {
    HWND one = NewChild("One");
    ASSERT_EQ(CaptionColour(one), GetSysColor(COLOR_ACTIVECAPTION));
    Register("MdiTestPlain", DefWindowProc, COLOR_WINDOW);
    HWND other = CreateWindow("MdiTestPlain", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 820, 0,
                              150, 150, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    Pump();
    ASSERT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(CaptionColour(one), GetSysColor(COLOR_INACTIVECAPTION));
    SetActiveWindow(frame_);
    Pump();
    EXPECT_EQ(CaptionColour(one), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(GetFocus(), one);
}

TEST_F(MdiTest, NextAndPreviousGoRoundAllChildren) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    HWND three = NewChild("Three");
    ASSERT_EQ(Active(), three);
    // Next: the active one goes to the bottom, so repeated steps visit every child.
    std::vector<HWND> seen;
    for (int i = 0; i < 3; ++i) {
        SendMessage(client_, WM_MDINEXT, 0, 0);
        seen.push_back(Active());
    }
    EXPECT_EQ(seen, (std::vector<HWND>{two, one, three}));
    // Previous: the bottom one comes up.
    SendMessage(client_, WM_MDINEXT, 0, 1);
    EXPECT_EQ(Active(), one);
    SendMessage(client_, WM_MDINEXT, 0, 1);
    EXPECT_EQ(Active(), two);
}

TEST_F(MdiTest, ControlF6AndControlF4ActOnTheActiveChild) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    ASSERT_EQ(GetFocus(), two);
    KeyDown(VK_CONTROL);
    KeyPress(VK_F6);
    KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Active(), one);
    KeyDown(VK_CONTROL);
    KeyDown(VK_SHIFT);
    KeyPress(VK_F6);
    KeyUp(VK_SHIFT);
    KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Active(), two);

    KeyDown(VK_CONTROL);
    KeyPress(VK_F4);
    KeyUp(VK_CONTROL);
    Pump();
    EXPECT_FALSE(IsWindow(two));
    EXPECT_EQ(Active(), one);
    EXPECT_EQ(GetFocus(), one);
    // F6 and F4 alone are not the children's keys.
    KeyPress(VK_F4);
    Pump();
    EXPECT_TRUE(IsWindow(one));
}

TEST_F(MdiTest, WhenTheActiveChildGoesTheNextOneInZOrderIsActivated) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    HWND three = NewChild("Three");
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(three), 0);
    // z-order now: three, one, two.
    SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(three), 0);
    Pump();
    EXPECT_FALSE(IsWindow(three));
    EXPECT_EQ(Active(), one);
    // DestroyWindow without the client's help, and WM_CLOSE, work too.
    DestroyWindow(one);
    Pump();
    EXPECT_EQ(Active(), two);
    SendMessage(two, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(two));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(WindowList().empty());
    // The workspace keeps the focus.
    EXPECT_EQ(GetFocus(), client_);
}

TEST_F(MdiTest, AChildCreatedWithoutTheClientIsTakenInWhenItShows) {
    HWND one = NewChild("One");
    HWND direct =
        CreateWindowEx(0, kChildClass, "Direct", WS_CHILD | WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                       50, 200, 150, client_, nullptr, nullptr, nullptr);
    Pump();
    ASSERT_TRUE(direct);
    EXPECT_EQ(Active(), direct);
    EXPECT_EQ(UINT(GetWindowLong(direct, GWL_ID)), kFirstChild + 1);
    EXPECT_EQ(WindowList(), (std::vector<std::string>{"&1 One", "*&2 Direct"}));
    (void)one;
}

}  // namespace
