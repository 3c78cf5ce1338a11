// The dialog manager's keyboard interface: tab order, arrows in groups, the default push button
// with Enter, Esc, and mnemonics matched in code page 1251.
#include "ctl_fixture.h"
#include "platform/cp1251.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

std::vector<int>& Commands() {
    static std::vector<int> c;
    return c;
}

INT_PTR CALLBACK LoggingDlgProc(HWND, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_COMMAND && HIWORD(DWORD(wp)) == BN_CLICKED) {
        Commands().push_back(SHORT(LOWORD(DWORD(wp))));
        return TRUE;
    }
    return msg == WM_INITDIALOG;
}

std::string Cp(const char* utf8) {
    return platform::Utf8ToCp1251(utf8);
}

enum : int {
    kEdit = 10,
    kLabel = 11,
    kNameEdit = 12,
    kApply = 13,
    kHidden = 14,
    kDisabled = 15,
    kNoTab = 16,
    kYellow = 17,
    kR1 = 20,
    kR2 = 21,
    kR3 = 22,
    kAfter = 23
};

class DialogKeyboardTest : public CtlTest {
  protected:
    void SetUp() override {
        CtlTest::SetUp();
        Commands().clear();
        TemplateBuilder t(WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 200, 160, "Keys", 8,
                          "MS Sans Serif");
        t.Item(0x81, "", kEdit, WS_TABSTOP | WS_BORDER, 5, 5, 80, 12)
            .Item(0x82, Cp("&Имя:"), kLabel, SS_LEFT, 5, 20, 30, 10)
            .Item(0x81, "", kNameEdit, WS_TABSTOP | WS_BORDER, 40, 20, 80, 12)
            .Item(0x80, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 40, 40, 14)
            .Item(0x80, "Apply", kApply, BS_PUSHBUTTON | WS_TABSTOP, 50, 40, 40, 14)
            .Item(0x80, "Hidden", kHidden, BS_PUSHBUTTON | WS_TABSTOP, 95, 40, 40, 14)
            .Item(0x80, "Off", kDisabled, BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 140, 40, 40, 14)
            .Item(0x80, "NoTab", kNoTab, BS_PUSHBUTTON, 5, 60, 40, 14)
            .Item(0x80, Cp("&Жара"), kYellow, BS_PUSHBUTTON | WS_TABSTOP, 50, 60, 40, 14)
            .Item(0x80, "r1", kR1, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 5, 80, 40, 10)
            .Item(0x80, "r2", kR2, BS_AUTORADIOBUTTON, 5, 92, 40, 10)
            .Item(0x80, "r3", kR3, BS_AUTORADIOBUTTON, 5, 104, 40, 10)
            .Item(0x80, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 50, 120, 40, 14);
        bytes_ = t.Bytes();
        dlg_ = CreateDialogIndirectParam(nullptr, bytes_.data(), parent_, LoggingDlgProc, 0);
        ASSERT_TRUE(dlg_);
        ShowWindow(GetDlgItem(dlg_, kHidden), SW_HIDE);
        Pump(dlg_);
    }
    HWND Item(int id) const { return GetDlgItem(dlg_, id); }
    void Key(UINT vk) {
        h::KeyPress(vk);
        Pump(dlg_);
    }
    void ShiftTab() {
        h::KeyDown(VK_SHIFT);
        h::KeyPress(VK_TAB);
        h::KeyUp(VK_SHIFT);
        Pump(dlg_);
    }
    static bool LooksDefault(HWND b) {
        return (GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    std::vector<std::uint8_t> bytes_;
    HWND dlg_ = nullptr;
};

TEST_F(DialogKeyboardTest, FocusStartsOnTheFirstTabStopAndTabSkipsHiddenDisabledAndNonTabStops) {
    EXPECT_EQ(GetFocus(), Item(kEdit));
    std::vector<int> order;
    for (int i = 0; i < 7; ++i) {
        Key(VK_TAB);
        order.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(order, (std::vector<int>{kNameEdit, IDOK, kApply, kYellow, kR1, IDCANCEL, kEdit}));
    std::vector<int> back;
    for (int i = 0; i < 3; ++i) {
        ShiftTab();
        back.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(back, (std::vector<int>{IDCANCEL, kR1, kYellow}));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, nullptr, FALSE), Item(kEdit));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, nullptr, TRUE), Item(IDCANCEL));
}

TEST_F(DialogKeyboardTest, TabIntoAnEditSelectsItsText) {
    SetWindowText(Item(kNameEdit), "abc");
    Key(VK_TAB);
    ASSERT_EQ(GetFocus(), Item(kNameEdit));
    EXPECT_EQ(SendMessage(Item(kNameEdit), EM_GETSEL, 0, 0), MAKELRESULT(0, 3));
}

TEST_F(DialogKeyboardTest, EnterPressesTheDefaultButtonOrTheFocusedPushButton) {
    EXPECT_EQ(SendMessage(dlg_, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    Key(VK_RETURN);  // focus in the edit
    EXPECT_EQ(Commands(), (std::vector<int>{IDOK}));
    EXPECT_TRUE(LooksDefault(Item(IDOK)));

    // Focus on another push button: it is drawn as the default and Enter presses it.
    SetFocus(Item(kApply));
    Pump(dlg_);
    EXPECT_TRUE(LooksDefault(Item(kApply)));
    EXPECT_FALSE(LooksDefault(Item(IDOK)));
    Key(VK_RETURN);
    EXPECT_EQ(Commands().back(), kApply);

    // Focus leaves the push buttons: the default one is the default again.
    Key(VK_TAB);  // to the Cyrillic button (push button too)
    Key(VK_TAB);  // to the radio button
    EXPECT_EQ(GetFocus(), Item(kR1));
    EXPECT_TRUE(LooksDefault(Item(IDOK)));
    EXPECT_FALSE(LooksDefault(Item(kApply)));
    EXPECT_FALSE(LooksDefault(Item(kYellow)));

    // DM_SETDEFID moves the default; a disabled default button makes Enter do nothing.
    SendMessage(dlg_, DM_SETDEFID, kApply, 0);
    EXPECT_TRUE(LooksDefault(Item(kApply)));
    EXPECT_FALSE(LooksDefault(Item(IDOK)));
    EnableWindow(Item(kApply), FALSE);
    Commands().clear();
    Key(VK_RETURN);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(DialogKeyboardTest, EscapeIsCancel) {
    Key(VK_ESCAPE);
    EXPECT_EQ(Commands(), (std::vector<int>{IDCANCEL}));
    // A disabled Cancel button is not pressed.
    EnableWindow(Item(IDCANCEL), FALSE);
    Key(VK_ESCAPE);
    EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(DialogKeyboardTest, ArrowsMoveInsideTheGroupAndCheckRadioButtons) {
    SetFocus(Item(kR1));
    Pump(dlg_);
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(kR2));
    EXPECT_EQ(SendMessage(Item(kR2), BM_GETCHECK, 0, 0), 1);
    Key(VK_DOWN);
    Key(VK_DOWN);  // wraps inside the group, not onto Cancel
    EXPECT_EQ(GetFocus(), Item(kR1));
    EXPECT_EQ(SendMessage(Item(kR1), BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessage(Item(kR2), BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessage(Item(kR3), BM_GETCHECK, 0, 0), 0);
    Key(VK_UP);
    EXPECT_EQ(GetFocus(), Item(kR3));
    EXPECT_EQ(GetNextDlgGroupItem(dlg_, Item(kR3), FALSE), Item(kR1));
    EXPECT_EQ(GetNextDlgGroupItem(dlg_, Item(kR1), TRUE), Item(kR3));
    // An edit control wants the arrows: they move its caret, not the focus.
    SetFocus(Item(kEdit));
    Pump(dlg_);
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(kEdit));
}

// A radio set framed by its group box and followed by windows of no group of their own, as a
// simulation lays out its controls: the arrows go round the radio buttons only, never onto the
// frame or the windows after the set.
TEST_F(DialogKeyboardTest, ArrowsStayOnTheRadioButtonsOfAFramedSet) {
    TemplateBuilder t(WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 200, 160, "Set", 8,
                      "MS Sans Serif");
    t.Item(0x80, "Set", 30, BS_GROUPBOX | WS_GROUP, 5, 5, 90, 50)
        .Item(0x80, "a", 31, BS_AUTORADIOBUTTON | WS_TABSTOP, 10, 15, 40, 10)
        .Item(0x80, "b", 32, BS_AUTORADIOBUTTON, 10, 27, 40, 10)
        .Item(0x80, "Next", 33, BS_PUSHBUTTON, 5, 60, 40, 14)
        .Item(0x82, "label", 34, SS_LEFT, 5, 80, 40, 10);
    std::vector<std::uint8_t> bytes = t.Bytes();
    HWND set = CreateDialogIndirectParam(nullptr, bytes.data(), parent_, LoggingDlgProc, 0);
    ASSERT_TRUE(set);
    SetFocus(GetDlgItem(set, 31));
    Pump(set);
    const struct {
        UINT key;
        int focus;
    } steps[] = {{VK_RIGHT, 32}, {VK_DOWN, 31}, {VK_UP, 32}, {VK_LEFT, 31}, {VK_LEFT, 32}};
    for (const auto& s : steps) {
        h::KeyPress(s.key);
        Pump(set);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), s.focus) << "after key " << s.key;
        EXPECT_EQ(SendMessage(GetDlgItem(set, s.focus), BM_GETCHECK, 0, 0), 1);
    }
    DestroyWindow(set);
}

TEST_F(DialogKeyboardTest, CyrillicMnemonicMatchesEitherCase) {
    SetFocus(Item(IDOK));
    Pump(dlg_);
    h::TypeText(Cp("ж"));  // lower case of the Ж in "&Жара"
    Pump(dlg_);
    EXPECT_EQ(Commands(), (std::vector<int>{kYellow}));
    EXPECT_EQ(GetFocus(), Item(kYellow));

    // A label's mnemonic moves the focus to the control after it.
    h::TypeText(Cp("И"));
    Pump(dlg_);
    EXPECT_EQ(GetFocus(), Item(kNameEdit));
    EXPECT_EQ(Commands().size(), 1u);

    // In an edit the characters are text; Alt makes them mnemonics again.
    h::TypeText(Cp("жж"));
    Pump(dlg_);
    EXPECT_EQ(Commands().size(), 1u);
    char text[16] = {};
    GetWindowText(Item(kNameEdit), text, sizeof text);
    EXPECT_EQ(std::string(text), Cp("жж"));
    h::KeyDown(VK_MENU);
    h::KeyDown('F');
    h::TypeText(Cp("Ж"));
    h::KeyUp('F');
    h::KeyUp(VK_MENU);
    Pump(dlg_);
    EXPECT_EQ(Commands(), (std::vector<int>{kYellow, kYellow}));
}

TEST_F(DialogKeyboardTest, NoMnemonicForDisabledControlsOrUnknownLetters) {
    SetDlgItemText(dlg_, kDisabled, "&Off");
    SetFocus(Item(IDOK));
    Pump(dlg_);
    h::TypeText("oq");
    Pump(dlg_);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(GetFocus(), Item(IDOK));
}

}  // namespace
