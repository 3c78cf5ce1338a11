// The menu loop: keyboard navigation of the bar and its popups with the WM_MENUSELECT of each
// step, mnemonics in code page 1251, mouse tracking of the bar, and what reaches the window.
#include "menu_fixture.h"

namespace {

using menutest::kExit;
using menutest::kOpen;
using menutest::kSave;
using menutest::MenuTest;
using menutest::Select;
using usertest::Log;

TEST_F(MenuTest, AltThenArrowsWalkTheBarAndItsPopupsReportingEachSelection) {
    HWND f = Frame();
    HMENU file = GetSubMenu(bar_, 0);
    HMENU sys = GetSystemMenu(f, FALSE);
    ASSERT_NE(file, nullptr);
    Press(VK_MENU);    // the first bar item
    Press(VK_DOWN);    // opens "&Файл" on its first item
    Press(VK_DOWN);    // skips the separator
    Press(VK_DOWN);    // wraps round
    Press(VK_RIGHT);   // "E&xit", no popup
    Press(VK_RIGHT);   // round to the system-menu box
    Press(VK_RETURN);  // opens the system menu on Restore
    Press(VK_ESCAPE);  // closes it, the box stays selected
    Press(VK_ESCAPE);  // leaves the menu
    Pump();

    const UINT h = MF_HILITE;
    std::vector<Select> want = {
        {WPARAM(file), h | MF_POPUP, bar_},
        {kOpen, h, file},
        {kSave, h | MF_GRAYED | MF_CHECKED, file},
        {kOpen, h, file},
        {kExit, h, bar_},
        {WPARAM(sys), h | MF_POPUP | MF_SYSMENU, sys},
        {SC_RESTORE, h | MF_SYSMENU | MF_GRAYED, sys},
        {0, 0xFFFF, nullptr},
    };
    EXPECT_EQ(Selects(f), want);
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    EXPECT_TRUE(Params(f, WM_SYSCOMMAND).size() == 1);  // only the SC_KEYMENU that began it
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);

    // The popups were announced, each before it opened: the bar's, then the system menu.
    std::vector<WPARAM> inits = Params(f, WM_INITMENUPOPUP);
    EXPECT_EQ(inits, (std::vector<WPARAM>{WPARAM(file), WPARAM(sys)}));
    EXPECT_EQ(Params(f, WM_INITMENU), std::vector<WPARAM>{WPARAM(bar_)});
}

TEST_F(MenuTest, EnterOnAnItemPostsItsCommandAfterTheMenuClosed) {
    HWND f = Frame();
    Press(VK_F10);
    Press(VK_DOWN);
    Press(VK_RETURN);
    Pump();
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kOpen, 0)});
    // The close comes before the command.
    auto seq = Sequence({WM_MENUSELECT, WM_COMMAND}, f);
    ASSERT_GE(seq.size(), 2u);
    EXPECT_EQ(seq.back(), UINT(WM_COMMAND));
    EXPECT_EQ(Selects(f).back(), (Select{0, 0xFFFF, nullptr}));
}

TEST_F(MenuTest, GrayedItemsCanBeSelectedButNotChosen) {
    HWND f = Frame();
    Press(VK_MENU);
    Press(VK_DOWN);
    Press(VK_UP);  // upwards from the first item: "&Save", grayed
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    Press(VK_ESCAPE);
    Pump();
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    EXPECT_EQ(Selects(f).at(2).item, WPARAM(kSave));
}

// Mnemonics match without regard to case, Cyrillic letters included.
struct MnemonicCase {
    const char* what;
    std::function<void()> keys;
    std::vector<WPARAM> commands;
};

TEST_F(MenuTest, MnemonicsOpenPopupsAndChooseItemsInCodePage1251) {
    const std::vector<MnemonicCase> cases = {
        {"Alt+ф then o",
         [] {
             AltChar('A', 0xF4);  // 'ф'
             Char('O', 'o');
         },
         {MAKEWPARAM(kOpen, 0)}},
        {"Alt+Ф then O",
         [] {
             AltChar('A', 0xD4);  // 'Ф'
             Char('O', 'O');
         },
         {MAKEWPARAM(kOpen, 0)}},
        {"Alt, then ф and o",
         [] {
             Press(VK_MENU);
             Char('A', 0xF4);
             Char('O', 'o');
         },
         {MAKEWPARAM(kOpen, 0)}},
        {"Alt+x chooses the bar item at once", [] { AltChar('X', 'x'); }, {MAKEWPARAM(kExit, 0)}},
        {"a grayed item's mnemonic chooses nothing",
         [] {
             AltChar('A', 0xF4);
             Char('S', 's');
             Press(VK_ESCAPE);
             Press(VK_ESCAPE);
         },
         {}},
        {"no such mnemonic", [] { AltChar('Q', 'q'); }, {}},
    };
    for (const MnemonicCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND f = Frame();
        c.keys();
        Pump();
        EXPECT_EQ(Params(f, WM_COMMAND), c.commands);
        EXPECT_TRUE(Popups().empty());
        DestroyWindow(f);
        Pump();
        Log().clear();
    }
}

TEST_F(MenuTest, UnknownMnemonicAsksTheWindowWithMenuChar) {
    HWND f = Frame();
    WPARAM asked = 0;
    extra_ = [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (h == f && m == WM_MENUCHAR) {
            asked = wp;
            return MAKELRESULT(0, MNC_EXECUTE);  // the open popup's first item
        }
        return std::nullopt;
    };
    AltChar('A', 0xF4);
    Char('Z', 0xDF);  // 'Я' is nobody's mnemonic
    Pump();
    EXPECT_EQ(LOWORD(DWORD(asked)), 0xDF);
    EXPECT_EQ(HIWORD(DWORD(asked)), MF_POPUP);
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kOpen, 0)});
}

TEST_F(MenuTest, AClickOnTheBarOpensThePopupAndAClickOnAnItemChoosesIt) {
    HWND f = Frame();
    HMENU file = GetSubMenu(bar_, 0);
    platform::harness::Click(BarItemCenter(f, 0));
    std::vector<HWND> shown;
    // Moves are merged while they wait, so each step waits for the loop to be idle.
    OnIdle([&] {
        shown = Popups();
        if (shown.size() == 1) {
            platform::harness::MouseMove(PopupItemCenter(shown[0], file, 2));
        }
    });
    OnIdle([&] {
        if (shown.size() == 1) {
            platform::harness::Click(PopupItemCenter(shown[0], file, 0));
        }
    });
    Pump();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kOpen, 0)});
    // Mouse selections carry MF_MOUSESELECT.
    auto sel = Selects(f);
    ASSERT_GE(sel.size(), 4u);
    EXPECT_EQ(sel[0], (Select{WPARAM(file), MF_HILITE | MF_POPUP | MF_MOUSESELECT, bar_}));
    EXPECT_EQ(sel[1], (Select{kSave, MF_HILITE | MF_GRAYED | MF_CHECKED | MF_MOUSESELECT, file}));
    EXPECT_EQ(sel[2], (Select{kOpen, MF_HILITE | MF_MOUSESELECT, file}));
    EXPECT_EQ(sel.back(), (Select{0, 0xFFFF, nullptr}));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(MenuTest, AClickOutsideTheMenuDismissesIt) {
    HWND f = Frame();
    platform::harness::Click(BarItemCenter(f, 0));
    bool open = false;
    OnIdle([&] {
        open = Popups().size() == 1;
        platform::harness::Click(POINT{700, 600});
    });
    Pump();
    EXPECT_TRUE(open);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    EXPECT_EQ(Selects(f).back(), (Select{0, 0xFFFF, nullptr}));
}

TEST_F(MenuTest, DoubleClicksOnTheBarAndOnAnItemChooseOnce) {
    HWND f = Frame();
    HMENU file = GetSubMenu(bar_, 0);
    int doubleClicked = 0;
    OnIdle([&] {
        auto shown = Popups();
        ASSERT_EQ(shown.size(), 1u);
        platform::harness::DoubleClick(PopupItemCenter(shown[0], file, 0));
        ++doubleClicked;
    });
    // The second press on the bar item closes the popup that the first opened.
    platform::harness::DoubleClick(BarItemCenter(f, 0));
    Pump();
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Params(f, WM_COMMAND).empty());
    EXPECT_EQ(doubleClicked, 0);
    platform::harness::AdvanceTime(1000);
    platform::harness::Click(BarItemCenter(f, 0));
    Pump();
    EXPECT_EQ(doubleClicked, 1);
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kOpen, 0)});
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuTest, DraggingFromTheBarIntoThePopupChoosesOnRelease) {
    HWND f = Frame();
    HMENU file = GetSubMenu(bar_, 0);
    platform::harness::MouseDown(BarItemCenter(f, 0));
    OnIdle([&] {
        auto shown = Popups();
        ASSERT_EQ(shown.size(), 1u);
        platform::harness::MouseMove(PopupItemCenter(shown[0], file, 0));
        platform::harness::MouseUp(PopupItemCenter(shown[0], file, 0));
    });
    Pump();
    EXPECT_EQ(Params(f, WM_COMMAND), std::vector<WPARAM>{MAKEWPARAM(kOpen, 0)});
}

TEST_F(MenuTest, TheOpenBarItemIsDrawnHighlightedAndTheBarRestoredAfterwards) {
    HWND f = Frame();
    RECT item = BarItemRect(f, 1);  // "E&xit"
    RECT bar;
    ASSERT_TRUE(platform::menu::BarRectOnScreen(f, bar));
    // Left of the text: face colour before, highlight while selected, face again after.
    POINT probe{item.left + 2, item.top + 1};
    EXPECT_EQ(platform::harness::GetScreenPixel(probe.x, probe.y), GetSysColor(COLOR_MENU));
    COLORREF during = 0;
    Press(VK_MENU);
    Press(VK_RIGHT);
    OnIdle([&] {
        during = platform::harness::GetScreenPixel(probe.x, probe.y);
        Press(VK_ESCAPE);
    });
    Pump();
    EXPECT_EQ(during, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(platform::harness::GetScreenPixel(probe.x, probe.y), GetSysColor(COLOR_MENU));
    // The line under the bar.
    EXPECT_EQ(platform::harness::GetScreenPixel(probe.x, bar.bottom - 1),
              GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(MenuTest, TheSelectedSystemBoxStaysInvertedWhenTheFrameIsRepainted) {
    HWND f = Frame();
    RECT wr;
    GetWindowRect(f, &wr);
    int frame = GetSystemMetrics(SM_CXFRAME);
    POINT corner{wr.left + frame + 1, wr.top + frame + 1};  // the box's grey face
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF inverted = RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face));
    EXPECT_EQ(platform::harness::GetScreenPixel(corner.x, corner.y), face);
    COLORREF during = 0;
    Press(VK_MENU);
    Press(VK_LEFT);    // the box
    Press(VK_DOWN);    // its menu opens over the frame...
    Press(VK_ESCAPE);  // ...and closes, which repaints the frame
    OnIdle([&] {
        during = platform::harness::GetScreenPixel(corner.x, corner.y);
        Press(VK_ESCAPE);
    });
    Pump();
    EXPECT_EQ(during, inverted);
    EXPECT_EQ(platform::harness::GetScreenPixel(corner.x, corner.y), face);
}

TEST_F(MenuTest, TheBarTakesItsHeightFromTheClientArea) {
    HWND f = CreateWindow(usertest::kPlain, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                          400, 300, nullptr, nullptr, nullptr, nullptr);
    RECT before;
    GetClientRect(f, &before);
    HMENU m = LoadMenu(menutest::Program(), "MainMenu");
    ASSERT_TRUE(SetMenu(f, m));
    EXPECT_EQ(GetMenu(f), m);
    RECT after;
    GetClientRect(f, &after);
    EXPECT_EQ(before.bottom - after.bottom, GetSystemMetrics(SM_CYMENU));
    ASSERT_TRUE(SetMenu(f, nullptr));
    GetClientRect(f, &after);
    EXPECT_EQ(after.bottom, before.bottom);
    // Child windows have no menu bar; a stale menu is refused.
    HWND child = Child(f, 0, 0, 10, 10);
    EXPECT_FALSE(SetMenu(child, m));
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(SetMenu(f, m));
}

TEST_F(MenuTest, AMenuTooWideForOneRowWrapsAndDrawMenuBarResizesTheBar) {
    HWND f = Frame();
    RECT c1;
    GetClientRect(f, &c1);
    for (int i = 0; i < 12; ++i) {
        AppendMenu(bar_, MF_STRING, 500 + i, "&Longish");
    }
    DrawMenuBar(f);
    RECT c2;
    GetClientRect(f, &c2);
    EXPECT_GT(c1.bottom - c2.bottom, 0);
    EXPECT_EQ((c1.bottom - c2.bottom) % (GetSystemMetrics(SM_CYMENU) - 1), 0);
}

TEST_F(MenuTest, DestroyingTheOwnerFromAHandlerEndsTheLoopCleanly) {
    HWND f = Frame();
    extra_ = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == f && m == WM_INITMENUPOPUP) {
            DestroyWindow(f);
            return 0;
        }
        return std::nullopt;
    };
    Press(VK_MENU);
    Press(VK_DOWN);
    Press(VK_RETURN);
    Pump();
    EXPECT_FALSE(IsWindow(f));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
