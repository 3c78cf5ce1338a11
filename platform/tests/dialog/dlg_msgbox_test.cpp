// Message boxes: buttons by type, scripted answers, the default answer, Esc, mouse answers, the
// "Error" caption, modality over the owner and the icon.
#include "ctl_fixture.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;
namespace mb = platform::msgbox;

class MessageBoxTest : public CtlTest {
  protected:
    // Runs `inBox` once, in the owner's WM_ENTERIDLE, with the box's window.
    void OnceInBox(std::function<void(HWND box)> inBox) {
        auto done = std::make_shared<bool>(false);
        TheHook() = [done, inBox](HWND, UINT msg, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
            if (msg == WM_ENTERIDLE && wp == MSGF_MESSAGEBOX && !*done) {
                *done = true;
                inBox(reinterpret_cast<HWND>(lp));
                return 0;
            }
            return std::nullopt;
        };
    }
};

TEST_F(MessageBoxTest, ScriptedAnswersAreTakenInOrderAndRecorded) {
    mb::QueueAnswers({IDNO, IDCANCEL, IDRETRY});
    EXPECT_EQ(MessageBox(parent_, "Save?", "Editor", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(parent_, "Go on?", "Editor", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBox(nullptr, "Disk", "Drive", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(mb::PendingAnswers(), 0u);
    ASSERT_EQ(mb::ShownBoxes().size(), 3u);
    const mb::ShownBox& first = mb::ShownBoxes()[0];
    EXPECT_EQ(first.owner, parent_);
    EXPECT_EQ(first.text, "Save?");
    EXPECT_EQ(first.caption, "Editor");
    EXPECT_EQ(first.type, UINT(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(first.answer, IDNO);
    EXPECT_TRUE(first.scripted);
    EXPECT_FALSE(first.refusedAnswer);
    // The owner is usable again and active.
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(GetActiveWindow(), parent_);
}

TEST_F(MessageBoxTest, AnAnswerThatIsNotAButtonOfTheBoxIsRefused) {
    mb::QueueAnswer(IDYES);
    EXPECT_EQ(MessageBox(parent_, "Done.", "Info", MB_OK), IDOK);
    ASSERT_EQ(mb::ShownBoxes().size(), 1u);
    EXPECT_TRUE(mb::ShownBoxes()[0].refusedAnswer);
}

TEST_F(MessageBoxTest, WithoutAnswerTheDefaultButtonAnswers) {
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, IDNO},  // beyond the last button: the last one
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageBox(parent_, "q", "t", c.type), c.answer) << "type " << c.type;
    }
}

TEST_F(MessageBoxTest, NullCaptionReadsErrorAndTheBoxIsModalOverItsOwner) {
    std::string caption;
    bool ownerEnabled = true;
    HWND focusOwner = nullptr;
    std::vector<int> buttons;
    OnceInBox([&](HWND box) {
        char text[64] = {};
        GetWindowText(box, text, sizeof text);
        caption = text;
        ownerEnabled = IsWindowEnabled(parent_) != 0;
        focusOwner = GetParent(GetFocus());
        for (int id : {IDOK, IDCANCEL, IDYES, IDNO}) {
            if (GetDlgItem(box, id))
                buttons.push_back(id);
        }
        mb::QueueAnswer(IDNO);
    });
    EXPECT_EQ(MessageBox(parent_, "Terminate?", nullptr, MB_YESNO), IDNO);
    EXPECT_EQ(caption, "Error");
    EXPECT_FALSE(ownerEnabled);
    EXPECT_NE(focusOwner, nullptr);  // a button of the box has the focus
    EXPECT_EQ(buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(mb::ShownBoxes().back().caption, "Error");
    EXPECT_TRUE(IsWindowEnabled(parent_));
}

TEST_F(MessageBoxTest, TheUserAnswersWithTheMouseOrTheKeyboard) {
    OnceInBox([](HWND box) {
        HWND no = GetDlgItem(box, IDNO);
        RECT r{};
        GetClientRect(no, &r);
        h::Click(no, POINT{r.right / 2, r.bottom / 2});
    });
    EXPECT_EQ(MessageBox(parent_, "q", "t", MB_YESNOCANCEL), IDNO);
    EXPECT_FALSE(mb::ShownBoxes().back().scripted);

    h::KeyPress(VK_ESCAPE);
    EXPECT_EQ(MessageBox(parent_, "q", "t", MB_OKCANCEL), IDCANCEL);
    h::KeyPress(VK_ESCAPE);
    EXPECT_EQ(MessageBox(parent_, "q", "t", MB_OK), IDOK);  // Esc closes an OK box
    // Esc means nothing to a Yes/No box; the next key answers it.
    h::KeyPress(VK_ESCAPE);
    h::KeyPress(VK_RIGHT);
    h::KeyPress(VK_TAB);
    h::KeyPress(VK_RETURN);
    EXPECT_EQ(MessageBox(parent_, "q", "t", MB_YESNO), IDYES);
    h::TypeText("n");  // the mnemonic of "&No"
    EXPECT_EQ(MessageBox(parent_, "q", "t", MB_YESNO), IDNO);
}

TEST_F(MessageBoxTest, IconFlagsShowAnIcon) {
    bool hasIcon = false;
    auto probe = [&](HWND box) {
        hasIcon = false;
        for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[16] = {};
            GetClassName(c, cls, sizeof cls);
            if (std::string(cls) == "STATIC" &&
                (GetWindowLong(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                hasIcon = SendMessage(c, STM_GETICON, 0, 0) != 0;
            }
        }
    };
    OnceInBox(probe);
    MessageBox(parent_, "i", "t", MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(hasIcon);
    OnceInBox(probe);
    MessageBox(parent_, "i", "t", MB_OK);
    EXPECT_FALSE(hasIcon);
}

TEST_F(MessageBoxTest, TaskModalBoxWithoutOwnerDisablesTheTopLevelWindows) {
    EXPECT_EQ(MessageBox(nullptr, "stop", "t", MB_OK | MB_TASKMODAL), IDOK);
    std::vector<WPARAM> enables;
    for (const Logged& l : Of(WM_ENABLE)) {
        if (l.hwnd == parent_)
            enables.push_back(l.wp);
    }
    EXPECT_EQ(enables, (std::vector<WPARAM>{FALSE, TRUE}));
    // Without the flag a box without owner leaves the other windows alone.
    Log().clear();
    MessageBox(nullptr, "note", "t", MB_OK);
    EXPECT_TRUE(Of(WM_ENABLE).empty());
}

}  // namespace
