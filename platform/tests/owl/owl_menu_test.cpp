// TMenu, TPopupMenu and TSystemMenu over the menu layer; the menu item enabler; a frame's menu
// from resources; the menu messages through response tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owl/menu.h"
#include "owl_fixture.h"
#include "platform/input.h"

namespace {

using owltest::OwlTest;

constexpr uint kOpen = 101, kSave = 102, kExit = 0x103;

HINSTANCE Program() {
    return ::GetModuleHandle(nullptr);
}

std::string Text(const TMenu& m, uint pos) {
    char buf[64] = {};
    m.GetMenuString(pos, buf, sizeof buf, MF_BYPOSITION);
    return buf;
}

TEST_F(OwlTest, MenusFromResourcesOwnTheirHandleAndWrappersDoNot) {
    HMENU loaded = nullptr;
    {
        TMenu menu(Program(), TResId("MainMenu"));
        ASSERT_TRUE(menu.IsOK());
        loaded = menu;
        EXPECT_EQ(menu.GetMenuItemCount(), 2u);
        EXPECT_EQ(menu.GetMenuItemID(1), kExit);
        {
            TMenu view(menu.GetHandle());
            EXPECT_TRUE(view.DeleteMenu(kSave, MF_BYCOMMAND));
        }
        EXPECT_TRUE(menu.IsOK());  // the wrapper left it alone
        TPopupMenu file(menu.GetSubMenu(0));
        EXPECT_EQ(file.GetMenuItemCount(), 2u);
    }
    EXPECT_FALSE(::IsMenu(loaded));
    TMenu missing(Program(), TResId("NoSuchMenu"));
    EXPECT_FALSE(missing.IsOK());
    EXPECT_EQ(missing.GetMenuItemCount(), 0u);
}

TEST_F(OwlTest, ACopiedMenuHasItsOwnPopupsWithTheSameItems) {
    TMenu original(Program(), TResId("MainMenu"));
    TMenu copy(original);
    ASSERT_TRUE(copy.IsOK());
    ASSERT_EQ(copy.GetMenuItemCount(), 2u);
    EXPECT_NE(copy.GetSubMenu(0), original.GetSubMenu(0));
    EXPECT_EQ(Text(copy, 0), Text(original, 0));
    TMenu file(copy.GetSubMenu(0));
    ASSERT_EQ(file.GetMenuItemCount(), 3u);
    EXPECT_EQ(file.GetMenuItemID(0), kOpen);
    EXPECT_EQ(file.GetMenuState(1, MF_BYPOSITION), uint(MF_SEPARATOR));
    EXPECT_EQ(file.GetMenuState(kSave, MF_BYCOMMAND), uint(MF_GRAYED | MF_CHECKED));
    // Changing the copy leaves the original.
    file.DeleteMenu(0, MF_BYPOSITION);
    EXPECT_EQ(::GetMenuItemCount(original.GetSubMenu(0)), 3);
}

TEST_F(OwlTest, TheSystemMenuObjectIsTheWindowsCopy) {
    TWindow w(nullptr, "w");
    w.Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    w.Attr.W = 200;
    w.Attr.H = 100;
    w.Create();
    TSystemMenu sys(w);
    ASSERT_TRUE(sys.IsOK());
    EXPECT_EQ(sys.GetMenuItemCount(), 9u);
    EXPECT_EQ(sys.GetMenuItemID(0), uint(SC_RESTORE));
    EXPECT_EQ(sys.GetHandle(), ::GetSystemMenu(w, FALSE));
    sys.AppendMenu(MF_STRING, 496, "Next");
    TSystemMenu reverted(w, true);
    EXPECT_FALSE(reverted.IsOK());
    EXPECT_EQ(TSystemMenu(w).GetMenuItemCount(), 9u);
}

std::vector<std::string> g_calls;

class TEnablingWindow : public TWindow {
  public:
    TEnablingWindow() : TWindow(nullptr, "enabling") {
        Attr.Style = WS_POPUP | WS_VISIBLE;
        Attr.W = 100;
        Attr.H = 100;
    }
    void CeOpen(TCommandEnabler& ce) { ce.Enable(false); }
    void CeSave(TCommandEnabler& ce) {
        ce.Enable(true);
        ce.SetCheck(TCommandEnabler::Unchecked);
        ce.SetText("&Save now");
    }
    DECLARE_RESPONSE_TABLE(TEnablingWindow);
};
DEFINE_RESPONSE_TABLE1(TEnablingWindow, TWindow)
    EV_COMMAND_ENABLE(kOpen, CeOpen)
    EV_COMMAND_ENABLE(kSave, CeSave)
END_RESPONSE_TABLE;

// Asks the window about each command item of a popup, as a frame does before it opens.
void AskAbout(TWindow& w, HMENU popup) {
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        uint id = ::GetMenuItemID(popup, i);
        if (id != 0 && id != uint(-1)) {
            TMenuItemEnabler enabler(popup, id, w, i);
            w.EvCommandEnable(enabler);
        }
    }
}

TEST_F(OwlTest, MenuItemEnablersSetStateCheckAndTextOfTheirItems) {
    TEnablingWindow w;
    w.Create();
    TMenu bar(Program(), TResId("MainMenu"));
    HMENU file = bar.GetSubMenu(0);
    AskAbout(w, file);
    EXPECT_EQ(::GetMenuState(file, kOpen, MF_BYCOMMAND), uint(MF_GRAYED));
    EXPECT_EQ(::GetMenuState(file, kSave, MF_BYCOMMAND), 0u);
    char text[32] = {};
    ::GetMenuString(file, kSave, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Save now");
    EXPECT_EQ(::GetMenuItemID(file, 2), kSave);  // still at its place
    // An item nobody answers keeps its state.
    AskAbout(w, bar);
    EXPECT_EQ(::GetMenuState(bar, kExit, MF_BYCOMMAND), 0u);
}

struct Selected {
    UINT_PTR item;
    uint flags;
    HMENU menu;
};

class TMenuFrame : public TFrameWindow {
  public:
    TMenuFrame() : TFrameWindow(nullptr, "frame") {
        Attr.X = 50;
        Attr.Y = 50;
        Attr.W = 400;
        Attr.H = 300;
        Attr.Style |= WS_VISIBLE;
        AssignMenu(TResId("MainMenu"));
    }
    void EvMenuSelect(UINT_PTR item, uint flags, HMENU menu) {
        selected.push_back(Selected{item, flags, menu});
    }
    void EvInitMenu(HMENU menu) { initMenu = menu; }
    void CmOpen() { g_calls.push_back("open"); }
    std::vector<Selected> selected;
    HMENU initMenu = nullptr;
    DECLARE_RESPONSE_TABLE(TMenuFrame);
};
DEFINE_RESPONSE_TABLE1(TMenuFrame, TFrameWindow)
    EV_WM_MENUSELECT
    EV_WM_INITMENU
    EV_COMMAND(kOpen, CmOpen)
END_RESPONSE_TABLE;

TEST_F(OwlTest, AFramesResourceMenuIsItsMenuBarAndItsMessagesReachTheTable) {
    g_calls.clear();
    TMenuFrame frame;
    frame.Create();
    HMENU bar = ::GetMenu(frame);
    ASSERT_TRUE(::IsMenu(bar));
    EXPECT_EQ(bar, frame.GetMenu());
    platform::harness::KeyPress(VK_MENU);
    platform::harness::KeyPress(VK_DOWN);
    platform::harness::KeyPress(VK_RETURN);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(frame.initMenu, bar);
    ASSERT_GE(frame.selected.size(), 3u);
    EXPECT_EQ(frame.selected[0].item, UINT_PTR(::GetSubMenu(bar, 0)));
    EXPECT_EQ(frame.selected[0].flags, uint(MF_POPUP | MF_HILITE));
    EXPECT_EQ(frame.selected[0].menu, bar);
    EXPECT_EQ(frame.selected[1].item, UINT_PTR(kOpen));
    EXPECT_EQ(frame.selected.back().flags, 0xFFFFu);
    EXPECT_EQ(frame.selected.back().menu, nullptr);
    EXPECT_EQ(g_calls, std::vector<std::string>{"open"});
}

TEST_F(OwlTest, APopupMenuObjectTracksAtAPoint) {
    TWindow w(nullptr, "w");
    owltest::MakeTopLevel(w.Attr, 10, 10, 200, 200);
    w.Create();
    TPopupMenu popup;
    popup.AppendMenu(MF_STRING, 7, "&Seven");
    popup.AppendMenu(MF_STRING, 8, "&Eight");
    platform::input::KeyEvent('E', true);
    platform::input::TypedChar('e');
    platform::input::KeyEvent('E', false);
    EXPECT_TRUE(popup.TrackPopupMenu(TPM_LEFTBUTTON, TPoint(50, 50), 0, w));
    MSG m;
    bool command = false;
    while (::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        command = command || (m.message == WM_COMMAND && m.hwnd == w.GetHandle() &&
                              LOWORD(DWORD(m.wParam)) == 8);
        ::DispatchMessage(&m);
    }
    EXPECT_TRUE(command);
}

}  // namespace
