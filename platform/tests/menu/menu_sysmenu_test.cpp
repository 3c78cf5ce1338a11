// The system menu: its items in order, their enabling by the window's state, the copy of each
// window and its revert, choosing items by keyboard and mouse, and a reduced system menu
// tracked as a popup (as the floating frames do).
#include "menu_fixture.h"

namespace {

using menutest::MenuTest;
using usertest::Log;

// A separator is listed as 0, which is how kFull marks its two.
std::vector<UINT> Ids(HMENU m) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(m); ++i) {
        ids.push_back(GetMenuItemID(m, i));
    }
    return ids;
}

const std::vector<UINT> kFull = {SC_RESTORE, SC_MOVE,  SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE,
                                 0,          SC_CLOSE, 0,       SC_TASKLIST};

TEST_F(MenuTest, TheSystemMenuHoldsItsItemsInOrderAndEachWindowHasItsOwnCopy) {
    HWND a = Top(10, 10, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND b = Top(30, 30, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Asking with FALSE gives the window a copy of its own that may be changed. Asking again
    // returns the same handle, so changes last.
    HMENU ma = GetSystemMenu(a, FALSE);
    ASSERT_TRUE(IsMenu(ma));
    EXPECT_EQ(Ids(ma), kFull);
    EXPECT_EQ(GetSystemMenu(a, FALSE), ma);
    HMENU mb = GetSystemMenu(b, FALSE);
    EXPECT_NE(mb, ma);

    // Changing one copy leaves the other; reverting drops the change.
    ASSERT_TRUE(DeleteMenu(ma, SC_TASKLIST, MF_BYCOMMAND));
    EXPECT_EQ(Ids(mb), kFull);
    // TRUE throws the changed copy away and returns no menu. The old handle is dead, and a fresh
    // copy has to be fetched with FALSE.
    EXPECT_EQ(GetSystemMenu(a, TRUE), nullptr);
    EXPECT_FALSE(IsMenu(ma));
    EXPECT_EQ(Ids(GetSystemMenu(a, FALSE)), kFull);

    // No WS_SYSMENU, no system menu; a destroyed window's copy goes with it.
    HWND plain = Top(0, 0, 50, 50, WS_POPUP | WS_VISIBLE);
    EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
    DestroyWindow(b);
    EXPECT_EQ(GetSystemMenu(b, FALSE), nullptr);
    EXPECT_FALSE(IsMenu(mb));
}

struct StateCase {
    const char* what;
    DWORD style;
    int show;
    const char* cls;
    // In the order of kFull, since the test collects them that way and compares the whole list.
    std::vector<UINT> grayed;
};

TEST_F(MenuTest, SystemMenuItemsAreEnabledByTheWindowsState) {
    static const char* kNoClose = "MenuTestNoClose";
    RegisterOnce(kNoClose, CS_NOCLOSE, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    const std::vector<StateCase> cases = {
        {"normal", WS_OVERLAPPEDWINDOW, SW_SHOWNORMAL, usertest::kPlain, {SC_RESTORE}},
        {"maximized",
         WS_OVERLAPPEDWINDOW,
         SW_SHOWMAXIMIZED,
         usertest::kPlain,
         {SC_MOVE, SC_SIZE, SC_MAXIMIZE}},
        {"minimized",
         WS_OVERLAPPEDWINDOW,
         SW_SHOWMINIMIZED,
         usertest::kPlain,
         {SC_SIZE, SC_MINIMIZE}},
        {"no thick frame or boxes",
         WS_POPUP | WS_CAPTION | WS_SYSMENU,
         SW_SHOWNORMAL,
         usertest::kPlain,
         {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}},
        {"class without close",
         WS_OVERLAPPEDWINDOW,
         SW_SHOWNORMAL,
         kNoClose,
         {SC_RESTORE, SC_CLOSE}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Created without WS_VISIBLE, so the ShowWindow below decides the state in which the
        // window first appears.
        HWND f =
            CreateWindow(c.cls, "w", c.style, 50, 50, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(f, c.show);
        SetActiveWindow(f);
        Pump();
        std::vector<UINT> grayed;
        bool opened = false;
        // Reads the items when the popup is announced, so their states must be up to date before
        // WM_INITMENUPOPUP is sent. A nonzero high word marks the system menu.
        extra_ = [&](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
            if (h == f && m == WM_INITMENUPOPUP && HIWORD(DWORD(lp))) {
                opened = true;
                HMENU sys = reinterpret_cast<HMENU>(wp);
                for (UINT id : kFull) {
                    // Skips the separators, whose id 0 names no command.
                    if (id && (GetMenuState(sys, id, MF_BYCOMMAND) & MF_GRAYED)) {
                        grayed.push_back(id);
                    }
                }
            }
            return std::nullopt;
        };
        AltChar(VK_SPACE, ' ');
        // The first Escape closes the popup, the second leaves menu mode altogether; otherwise the
        // next case would start inside a menu.
        Press(VK_ESCAPE);
        Press(VK_ESCAPE);
        Pump();
        // Without this check a menu that did not open would look like one with nothing grayed.
        EXPECT_TRUE(opened);
        EXPECT_EQ(grayed, c.grayed);
        // The hook refers to `grayed` and `opened`, which end with this pass of the loop, so it is
        // dropped before the window is destroyed and sends more messages.
        extra_ = nullptr;
        DestroyWindow(f);
        Pump();
    }
}

TEST_F(MenuTest, AltSpaceAndAMnemonicSendTheSystemCommand) {
    HWND f = Frame();
    AltChar(VK_SPACE, ' ');
    Char('Y', 0xED);  // 'н' of "Свер&нуть"
    Pump();
    // The last command is the one that counts: opening the menu from the keyboard sends an
    // SC_KEYMENU of its own first.
    auto cmds = Params(f, WM_SYSCOMMAND);
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back(), WPARAM(SC_MINIMIZE));
    EXPECT_TRUE(IsIconic(f));
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
}

TEST_F(MenuTest, ItemsAddedToTheSystemMenuArriveAsSystemCommands) {
    HWND f = Frame();
    HMENU sys = GetSystemMenu(f, FALSE);
    AppendMenu(sys, MF_SEPARATOR, 0, nullptr);
    // 496 is 31 * 16, so its low four bits are clear. WM_SYSCOMMAND keeps those bits for the
    // system, and an id that used them could not be compared reliably.
    AppendMenu(sys, MF_STRING, 496, "Next");
    AltChar(VK_SPACE, ' ');
    Press(VK_UP);  // from the first item round to the last
    Press(VK_RETURN);
    Pump();
    auto cmds = Params(f, WM_SYSCOMMAND);
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds.back(), WPARAM(496));
}

TEST_F(MenuTest, AClickOnTheSystemBoxOpensItsMenuAndADoubleClickCloses) {
    HWND f = Frame();
    RECT wr;
    GetWindowRect(f, &wr);
    int frame = GetSystemMetrics(SM_CXFRAME);
    // A point just inside the caption's left end: past the sizing frame, then four pixels in. The
    // hit test below confirms that it is on the system box before anything is clicked.
    POINT box{wr.left + frame + 4, wr.top + frame + 4};
    ASSERT_EQ(SendMessage(f, WM_NCHITTEST, 0, MAKELPARAM(box.x, box.y)), HTSYSMENU);
    platform::harness::Click(box);
    std::size_t shown = 0;
    // Runs while the menu opened by the click is waiting for input. The two Escapes close it and
    // leave menu mode, so Pump can return.
    OnIdle([&] {
        shown = Popups().size();
        Press(VK_ESCAPE);
        Press(VK_ESCAPE);
    });
    Pump();
    EXPECT_EQ(shown, 1u);
    EXPECT_TRUE(IsWindow(f));

    // The same spot clicked twice closes the window, where the single click above left it alive.
    platform::harness::DoubleClick(box);
    Pump();
    EXPECT_FALSE(IsWindow(f));
}

TEST_F(MenuTest, AReducedSystemMenuTrackedAsAPopupSendsSystemCommands) {
    HWND f =
        Top(200, 200, 150, 60, WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX);
    HMENU sys = GetSystemMenu(f, FALSE);
    ASSERT_NE(sys, nullptr);
    // Restore, Move and Minimize stay: Size by position 2, then five times position 3.
    ASSERT_TRUE(DeleteMenu(sys, 2, MF_BYPOSITION));
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(DeleteMenu(sys, 3, MF_BYPOSITION));
    }
    EXPECT_EQ(Ids(sys), (std::vector<UINT>{SC_RESTORE, SC_MOVE, SC_MINIMIZE}));
    // Three items are left at positions 0 to 2, so position 3 is past the end.
    EXPECT_FALSE(DeleteMenu(sys, 3, MF_BYPOSITION));
    EnableMenuItem(sys, SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);

    // A click inside the given rectangle keeps the menu open; one on Minimize chooses it.
    RECT keep{200, 200, 210, 210};
    std::size_t stillOpen = 0;
    POINT at{0, 0};
    OnIdle([&] { platform::harness::Click(POINT{205, 205}); });
    OnIdle([&] {
        auto shown = Popups();
        stillOpen = shown.size();
        // If the first click had closed the menu there would be no popup to index. The test then
        // fails on `stillOpen` instead of reading an empty list.
        if (!shown.empty()) {
            at = PopupItemCenter(shown[0], sys, 2);
            platform::harness::Click(at);
        }
    });
    EXPECT_TRUE(TrackPopupMenu(sys, TPM_LEFTBUTTON, 200, 212, 0, f, &keep));
    EXPECT_EQ(stillOpen, 1u);
    Pump();
    ASSERT_TRUE(Last(f, WM_SYSCOMMAND));
    EXPECT_EQ(Last(f, WM_SYSCOMMAND)->wp, WPARAM(SC_MINIMIZE));
    // For a choice by mouse, lParam carries the screen position of the click.
    EXPECT_EQ(Last(f, WM_SYSCOMMAND)->lp, MAKELPARAM(at.x, at.y));
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
}

TEST_F(MenuTest, ASystemMenuHungIntoTheBarChoosesSystemCommands) {
    HWND f = Frame();
    HWND other = Top(300, 300, 200, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HMENU sys = GetSystemMenu(other, FALSE);
    // Placed first in the bar, so that Alt selects it before any other item.
    ASSERT_TRUE(InsertMenu(bar_, 0, MF_BYPOSITION | MF_POPUP, UINT_PTR(sys), "&-"));
    DrawMenuBar(f);
    // The second window was created after the frame, so the frame is made active again to receive
    // the keys.
    SetActiveWindow(f);
    Pump();
    Log().clear();
    Press(VK_MENU);   // "&-"
    Press(VK_DOWN);   // its first item
    Char('Y', 0xED);  // 'н': Minimize
    Pump();
    auto inits = Params(f, WM_INITMENUPOPUP);
    ASSERT_FALSE(inits.empty());
    EXPECT_EQ(inits[0], WPARAM(sys));
    // The high word still says system menu, although the popup was opened from an ordinary bar.
    EXPECT_EQ(HIWORD(DWORD(Last(f, WM_INITMENUPOPUP)->lp)), TRUE);
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    // The command goes to the window whose system menu it is (as a maximised MDI child's).
    EXPECT_EQ(Params(f, WM_SYSCOMMAND).back(), WPARAM(SC_KEYMENU));
    ASSERT_FALSE(Params(other, WM_SYSCOMMAND).empty());
    EXPECT_EQ(Params(other, WM_SYSCOMMAND).back(), WPARAM(SC_MINIMIZE));
}

}  // namespace
