// A maximised MDI child: it fills the client with its caption out of sight, its system menu
// and a restore button sit in the frame's menu bar, the frame's caption shows both titles, the
// state goes over to the child activated next and to new children, and it ends cleanly.
#include "mdi_fixture.h"

#include "platform/cp1251.h"

namespace {

using namespace mditest;
using platform::harness::Click;

class MdiMaximizeTest : public MdiTest {
  protected:
    // The frame bar's first item is the child's system menu, its last the restore button.
    bool Decorated(HWND child) const {
        int n = GetMenuItemCount(bar_);
        if (n < 4) {
            return false;
        }
        UINT first = GetMenuState(bar_, 0, MF_BYPOSITION);
        UINT last = GetMenuState(bar_, UINT(n - 1), MF_BYPOSITION);
        return GetSubMenu(bar_, 0) == GetSystemMenu(child, FALSE) && (first & MF_BITMAP) &&
               (first & MF_POPUP) && GetMenuItemID(bar_, n - 1) == SC_RESTORE &&
               (last & MF_BITMAP) && (last & MF_HELP);
    }
};

TEST_F(MdiMaximizeTest, AMaximisedChildFillsTheClientAndDecoratesTheFrame) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    SendMessage(client_, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(one), 0);
    Pump();
    BOOL maximized = FALSE;
    EXPECT_EQ(Active(&maximized), one);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(IsZoomed(one));
    // Its client area is the MDI client's: caption and frame lie outside.
    RECT childClient, mdiClient;
    GetClientRect(one, &childClient);
    GetClientRect(client_, &mdiClient);
    EXPECT_EQ(childClient.right, mdiClient.right);
    EXPECT_EQ(childClient.bottom, mdiClient.bottom);
    POINT origin{0, 0};
    ClientToScreen(one, &origin);
    POINT mdiOrigin{0, 0};
    ClientToScreen(client_, &mdiOrigin);
    EXPECT_EQ(origin.x, mdiOrigin.x);
    EXPECT_EQ(origin.y, mdiOrigin.y);

    EXPECT_TRUE(Decorated(one));
    EXPECT_EQ(GetMenuItemCount(bar_), 4);
    EXPECT_EQ(Text(frame_), "Frame - [One]");

    // A new title of the child or of the frame shows in the caption.
    SetWindowText(one, "Uno");
    EXPECT_EQ(Text(frame_), "Frame - [Uno]");
    SetWindowText(frame_, "Main");
    EXPECT_EQ(Text(frame_), "Main - [Uno]");

    // Restored: the bar and the caption are the frame's own again.
    SendMessage(client_, WM_MDIRESTORE, reinterpret_cast<WPARAM>(one), 0);
    Pump();
    EXPECT_FALSE(IsZoomed(one));
    EXPECT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(GetSubMenu(bar_, 1), window_);
    EXPECT_EQ(Text(frame_), "Main");
    (void)two;
}

TEST_F(MdiMaximizeTest, TheMaximisedStateGoesOverToTheNextActiveChildAndToNewOnes) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    SendMessage(client_, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(two), 0);
    Pump();
    SendMessage(client_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(one), 0);
    Pump();
    EXPECT_TRUE(IsZoomed(one));
    EXPECT_FALSE(IsZoomed(two));
    EXPECT_TRUE(Decorated(one));
    EXPECT_EQ(GetMenuItemCount(bar_), 4);
    EXPECT_EQ(Text(frame_), "Frame - [One]");

    HWND three = NewChild("Three");
    EXPECT_EQ(Active(), three);
    EXPECT_TRUE(IsZoomed(three));
    EXPECT_FALSE(IsZoomed(one));
    EXPECT_TRUE(Decorated(three));
    EXPECT_EQ(Text(frame_), "Frame - [Three]");

    // Closing the maximised child maximises the one that becomes active.
    SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(three), 0);
    Pump();
    HWND now = Active();
    ASSERT_TRUE(now == one || now == two);
    EXPECT_TRUE(IsZoomed(now));
    EXPECT_TRUE(Decorated(now));
    EXPECT_EQ(GetMenuItemCount(bar_), 4);
    EXPECT_EQ(Text(frame_), "Frame - [" + Text(now) + "]");

    // The last child going takes the decorations along.
    SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(one), 0);
    SendMessage(client_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(two), 0);
    Pump();
    EXPECT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(Text(frame_), "Frame");
}

TEST_F(MdiMaximizeTest, TheRestoreButtonInTheBarRestoresTheChild) {
    HWND one = NewChild("One");
    ShowWindow(one, SW_SHOWMAXIMIZED);
    Pump();
    ASSERT_TRUE(Decorated(one));
    POINT button = BarItemCenter(GetMenuItemCount(bar_) - 1);
    RECT frameRect;
    GetWindowRect(frame_, &frameRect);
    // The button sits at the right end of the bar.
    EXPECT_GT(button.x, frameRect.right - 40);
    Click(button);
    Pump();
    EXPECT_FALSE(IsZoomed(one));
    EXPECT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(Text(frame_), "Frame");
}

TEST_F(MdiMaximizeTest, TheChildsSystemMenuInTheBarCommandsTheChild) {
    HWND one = NewChild("One");
    HWND two = NewChild("Two");
    ShowWindow(two, SW_SHOWMAXIMIZED);
    Pump();
    ASSERT_TRUE(Decorated(two));
    HMENU sys = GetSystemMenu(two, FALSE);
    // The children's system menus name their keys.
    char text[64] = {};
    GetMenuString(sys, SC_CLOSE, text, int(sizeof text), MF_BYCOMMAND);
    EXPECT_EQ(std::string(text), platform::Utf8ToCp1251("&Закрыть\tCtrl+F4"));
    EXPECT_NE(GetMenuState(sys, SC_NEXTWINDOW, MF_BYCOMMAND), UINT(-1));

    // Open it from the bar, then choose "Close" with the mouse.
    int closeAt = -1;
    for (int i = 0; i < GetMenuItemCount(sys); ++i) {
        if (GetMenuItemID(sys, i) == SC_CLOSE) {
            closeAt = i;
        }
    }
    ASSERT_GE(closeAt, 0);
    bool opened = false;
    IdleActions().push_back([&] {
        opened = OpenPopup() != nullptr;
        if (opened) {
            Click(PopupItemCenter(sys, closeAt));
        }
    });
    Click(BarItemCenter(0));
    Pump();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(IsWindow(two));
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_EQ(Active(), one);
    EXPECT_TRUE(IsZoomed(one));  // the maximised state went over
}

TEST_F(MdiMaximizeTest, AltMinusOpensTheActiveChildsSystemMenu) {
    HWND one = NewChild("One");
    // Not maximised: the child is told to open its own system menu.
    LRESULT r =
        SendMessage(frame_, WM_MENUCHAR, MAKEWPARAM('-', 0), reinterpret_cast<LPARAM>(bar_));
    EXPECT_EQ(HIWORD(DWORD(r)), MNC_CLOSE);
    Log().clear();
    MSG m;
    while (PeekMessage(&m, one, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE)) {
        Log().push_back(Logged{m.hwnd, m.message, m.wParam, m.lParam});
    }
    ASSERT_EQ(Sent(WM_SYSCOMMAND).size(), 1u);
    EXPECT_EQ(Sent(WM_SYSCOMMAND)[0].wp & 0xFFF0, WPARAM(SC_KEYMENU));
    // Maximised: the bar's first item, its system menu, opens.
    ShowWindow(one, SW_SHOWMAXIMIZED);
    Pump();
    r = SendMessage(frame_, WM_MENUCHAR, MAKEWPARAM('-', 0), reinterpret_cast<LPARAM>(bar_));
    EXPECT_EQ(HIWORD(DWORD(r)), MNC_EXECUTE);
    EXPECT_EQ(LOWORD(DWORD(r)), 0);
}

TEST_F(MdiMaximizeTest, ANewFrameMenuGetsTheDecorationsAndTheWindowList) {
    HWND one = NewChild("One");
    ShowWindow(one, SW_SHOWMAXIMIZED);
    Pump();
    HMENU bar2 = CreateMenu();
    HMENU window2 = CreatePopupMenu();
    AppendMenu(window2, MF_STRING, kCascade, "&Cascade");
    AppendMenu(bar2, MF_POPUP, reinterpret_cast<UINT_PTR>(window2), "&Windows");
    auto old = reinterpret_cast<HMENU>(SendMessage(
        client_, WM_MDISETMENU, reinterpret_cast<WPARAM>(bar2), reinterpret_cast<LPARAM>(window2)));
    EXPECT_EQ(old, bar_);
    EXPECT_EQ(GetMenu(frame_), bar2);
    // The old menu is as it was.
    EXPECT_EQ(GetMenuItemCount(bar_), 2);
    EXPECT_EQ(GetMenuItemCount(window_), 3);
    // The new one carries the child's buttons and the window list.
    EXPECT_EQ(GetMenuItemCount(bar2), 3);
    EXPECT_EQ(GetSubMenu(bar2, 0), GetSystemMenu(one, FALSE));
    EXPECT_EQ(GetMenuItemID(bar2, 2), UINT(SC_RESTORE));
    ASSERT_EQ(GetMenuItemCount(window2), 3);
    EXPECT_EQ(GetMenuItemID(window2, 2), kFirstChild);
    DestroyMenu(bar_);
    bar_ = bar2;
}

}  // namespace
