// Modal dialogs: the owner disabled while they run, WM_ENTERIDLE, EndDialog's result, input
// queued before they start, Close as Cancel, nested message boxes, what happens when nobody
// answers on the headless screen, and the dialog item helpers.
#include "ctl_fixture.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

struct Seen {
    LPARAM initParam = 0;
    int initFocusId = 0;
    std::vector<int> commands;
    bool endOnCommand = true;
    int boxAnswer = 0;
};
Seen g_seen;

INT_PTR CALLBACK ModalProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            g_seen.initParam = lp;
            g_seen.initFocusId = GetDlgCtrlID(reinterpret_cast<HWND>(wp));
            return TRUE;
        case WM_COMMAND: {
            if (HIWORD(DWORD(wp)) != BN_CLICKED) {
                return FALSE;  // edit notifications
            }
            int id = SHORT(LOWORD(DWORD(wp)));
            g_seen.commands.push_back(id);
            if (id == 50) {
                platform::msgbox::QueueAnswer(IDNO);
                bool enabledBefore = IsWindowEnabled(dlg) != 0;
                g_seen.boxAnswer = MessageBox(dlg, "inner", "t", MB_YESNO);
                if (!enabledBefore || !IsWindowEnabled(dlg))
                    g_seen.boxAnswer = -100;
                return TRUE;
            }
            if (g_seen.endOnCommand) {
                EndDialog(dlg, id);
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

std::vector<std::uint8_t> SimpleTemplate() {
    TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 20, 20, 160, 80, "Modal",
                      8, "MS Sans Serif");
    t.Item(0x81, "", 10, WS_TABSTOP | WS_BORDER, 5, 5, 60, 12)
        .Item(0x80, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 50, 40, 14)
        .Item(0x80, "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 50, 50, 40, 14)
        .Item(0x80, "Ask", 50, BS_PUSHBUTTON | WS_TABSTOP, 95, 50, 40, 14);
    return t.Bytes();
}

class ModalDialogTest : public CtlTest {
  protected:
    void SetUp() override {
        CtlTest::SetUp();
        g_seen = Seen{};
        bytes_ = SimpleTemplate();
    }
    INT_PTR Run(LPARAM param = 0) {
        return DialogBoxIndirectParam(nullptr, bytes_.data(), parent_, ModalProc, param);
    }
    std::vector<std::uint8_t> bytes_;
};

TEST_F(ModalDialogTest, OwnerIsDisabledWhileItRunsAndGetsEnterIdle) {
    HWND dlgSeen = nullptr;
    bool ownerEnabled = true, dialogActive = false, dialogVisible = false;
    TheHook() = [&](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_ENTERIDLE && wp == MSGF_DIALOGBOX && !dlgSeen) {
            dlgSeen = reinterpret_cast<HWND>(lp);
            ownerEnabled = IsWindowEnabled(parent_) != 0;
            dialogActive = GetActiveWindow() == dlgSeen;
            dialogVisible = IsWindowVisible(dlgSeen) != 0;
            EndDialog(dlgSeen, 42);
            return 0;
        }
        return std::nullopt;
    };
    EXPECT_EQ(Run(1234), 42);
    ASSERT_TRUE(dlgSeen);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(dialogActive);
    EXPECT_TRUE(dialogVisible);
    EXPECT_FALSE(IsWindow(dlgSeen));
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(GetActiveWindow(), parent_);
    EXPECT_EQ(g_seen.initParam, 1234);
    EXPECT_EQ(g_seen.initFocusId, 10);
    EXPECT_EQ(GetWindow(dlgSeen, GW_OWNER), nullptr);  // gone
}

TEST_F(ModalDialogTest, InputQueuedBeforeItStartsGoesToTheDialog) {
    h::TypeText("ab");
    h::KeyPress(VK_RETURN);
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(g_seen.commands, (std::vector<int>{IDOK}));
}

TEST_F(ModalDialogTest, CloseIsCancel) {
    TheHook() = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_ENTERIDLE) {
            PostMessage(reinterpret_cast<HWND>(lp), WM_CLOSE, 0, 0);
            return 0;
        }
        return std::nullopt;
    };
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(g_seen.commands, (std::vector<int>{IDCANCEL}));
}

TEST_F(ModalDialogTest, NobodyAnsweringOnTheHeadlessScreenCancels) {
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(g_seen.commands, (std::vector<int>{IDCANCEL}));
    // A dialog that does not end on Cancel is ended anyway instead of waiting forever.
    g_seen = Seen{};
    g_seen.endOnCommand = false;
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(g_seen.commands, (std::vector<int>{IDCANCEL}));
}

TEST_F(ModalDialogTest, MessageBoxInsideIsModalOverTheDialog) {
    int idle = 0;
    TheHook() = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (msg == WM_ENTERIDLE && idle++ == 0) {
            SendMessage(reinterpret_cast<HWND>(lp), WM_COMMAND, MAKEWPARAM(50, BN_CLICKED), 0);
            EndDialog(reinterpret_cast<HWND>(lp), 7);
            return 0;
        }
        return std::nullopt;
    };
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(g_seen.boxAnswer, IDNO);
    ASSERT_EQ(platform::msgbox::ShownBoxes().size(), 1u);
    EXPECT_NE(platform::msgbox::ShownBoxes()[0].owner, parent_);  // the dialog owned it
    EXPECT_TRUE(IsWindowEnabled(parent_));
}

TEST_F(ModalDialogTest, EndDialogOfAWindowThatIsNoDialogFails) {
    EXPECT_FALSE(EndDialog(parent_, 1));
    EXPECT_FALSE(EndDialog(nullptr, 1));
}

TEST_F(ModalDialogTest, ItemHelpersReadAndWriteTheControls) {
    HWND dlg = CreateDialogIndirect(nullptr, bytes_.data(), parent_, ModalProc);
    ASSERT_TRUE(dlg);
    struct Case {
        const char* text;
        BOOL isSigned;
        BOOL ok;
        UINT value;
    };
    const Case cases[] = {
        {"42", FALSE, TRUE, 42},
        {" -7 ", TRUE, TRUE, UINT(-7)},
        {"-7", FALSE, FALSE, 0},
        {"12x", TRUE, FALSE, 0},
        {"", TRUE, FALSE, 0},
        {"4294967295", FALSE, TRUE, 4294967295u},
        {"4294967296", FALSE, FALSE, 0},
        {"2147483648", TRUE, FALSE, 0},
    };
    for (const Case& c : cases) {
        SetDlgItemText(dlg, 10, c.text);
        BOOL ok = -1;
        EXPECT_EQ(GetDlgItemInt(dlg, 10, &ok, c.isSigned), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
    SetDlgItemInt(dlg, 10, UINT(-15), TRUE);
    char text[16] = {};
    EXPECT_EQ(GetDlgItemText(dlg, 10, text, sizeof text), 3u);
    EXPECT_EQ(std::string(text), "-15");
    EXPECT_EQ(GetDlgItemText(dlg, 999, text, sizeof text), 0u);
    EXPECT_EQ(text[0], '\0');
    EXPECT_FALSE(SetDlgItemText(dlg, 999, "x"));
    DestroyWindow(dlg);
}

TEST_F(ModalDialogTest, CheckRadioButtonChecksOneOfARange) {
    HWND r1 = Child("BUTTON", "1", BS_RADIOBUTTON, 0, 0, 50, 20, 31);
    HWND r2 = Child("BUTTON", "2", BS_RADIOBUTTON, 0, 20, 50, 20, 32);
    HWND r3 = Child("BUTTON", "3", BS_RADIOBUTTON, 0, 40, 50, 20, 33);
    CheckDlgButton(parent_, 31, BST_CHECKED);
    CheckRadioButton(parent_, 31, 33, 32);
    EXPECT_EQ(IsDlgButtonChecked(parent_, 31), 0u);
    EXPECT_EQ(IsDlgButtonChecked(parent_, 32), 1u);
    EXPECT_EQ(IsDlgButtonChecked(parent_, 33), 0u);
    EXPECT_EQ(IsDlgButtonChecked(parent_, 34), 0u);
    (void)r1;
    (void)r2;
    (void)r3;
}

}  // namespace
