// Single-line edit controls: typing in code page 1251, the caret and the selection, EN_CHANGE,
// the text limit, read-only controls and the selection messages.
#include <cstring>

#include "ctl_fixture.h"
#include "platform/cp1251.h"

namespace {

using namespace ctltest;
namespace h = platform::harness;

class EditTest : public CtlTest {
  protected:
    void SetUp() override {
        CtlTest::SetUp();
        edit_ = Child("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, 10, 10, 120, 24, 30);
        SetFocus(edit_);
        Pump();
        Log().clear();
    }
    std::string Text() const {
        char buf[256] = {};
        GetWindowText(edit_, buf, sizeof buf);
        return buf;
    }
    int Changes() const {
        int n = 0;
        for (UINT code : Notifications(edit_)) n += code == EN_CHANGE;
        return n;
    }
    DWORD Sel() const { return DWORD(SendMessage(edit_, EM_GETSEL, 0, 0)); }
    static void Key(UINT vk, bool shift = false) {
        if (shift)
            h::KeyDown(VK_SHIFT);
        h::KeyPress(vk);
        if (shift)
            h::KeyUp(VK_SHIFT);
    }

    HWND edit_ = nullptr;
};

TEST_F(EditTest, TypingCyrillicInsertsItAtTheCaretAndReportsEachChange) {
    std::string word = platform::Utf8ToCp1251("Привет");
    h::TypeText(word);
    Pump();
    EXPECT_EQ(Text(), word);
    EXPECT_EQ(Changes(), 6);
    EXPECT_EQ(Sel(), MAKELONG(6, 6));
    EXPECT_EQ(SendMessage(edit_, EM_GETMODIFY, 0, 0), TRUE);
    // The caret follows the text.
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_GT(caret.x, 20);
    Key(VK_HOME);
    Pump();
    POINT home{};
    GetCaretPos(&home);
    EXPECT_LT(home.x, caret.x);
    h::TypeText("(");
    Key(VK_END);
    h::TypeText(")");
    Key(VK_BACK);
    Key(VK_BACK);
    Pump();
    EXPECT_EQ(Text(), "(" + word.substr(0, 5));
}

TEST_F(EditTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    SetWindowText(edit_, "abcdef");
    Key(VK_END);
    Key(VK_LEFT, true);
    Key(VK_LEFT, true);
    Pump();
    EXPECT_EQ(Sel(), MAKELONG(4, 6));
    h::TypeText("X");
    Pump();
    EXPECT_EQ(Text(), "abcdX");
    Key(VK_HOME);
    Key(VK_RIGHT, true);
    Key(VK_DELETE);
    Pump();
    EXPECT_EQ(Text(), "bcdX");
    // Left without Shift collapses a selection to its start.
    SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(1, 3));
    Key(VK_LEFT);
    Pump();
    EXPECT_EQ(Sel(), MAKELONG(1, 1));
}

TEST_F(EditTest, SelectionMessagesClampToTheText) {
    SetWindowText(edit_, "hello");
    struct Case {
        int start, end;
        DWORD sel;
    };
    const Case cases[] = {
        {0, -1, MAKELONG(0, 5)}, {2, 4, MAKELONG(2, 4)}, {4, 2, MAKELONG(2, 4)},
        {3, 99, MAKELONG(3, 5)}, {9, 9, MAKELONG(5, 5)},
    };
    for (const Case& c : cases) {
        SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(WORD(c.start), WORD(c.end)));
        EXPECT_EQ(Sel(), c.sel) << c.start << ".." << c.end;
    }
    SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(1, 4));
    SendMessage(edit_, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("ipp"));
    EXPECT_EQ(Text(), "hippo");
    EXPECT_EQ(SendMessage(edit_, EM_GETMODIFY, 0, 0), FALSE);  // a change by the program
}

TEST_F(EditTest, SetTextReportsAChangeAndClearsTheModifiedFlag) {
    h::TypeText("x");
    Pump();
    Log().clear();
    SetWindowText(edit_, "new");
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(SendMessage(edit_, EM_GETMODIFY, 0, 0), FALSE);
    EXPECT_EQ(GetWindowTextLength(edit_), 3);
}

TEST_F(EditTest, TextLimitAndReadOnly) {
    SendMessage(edit_, EM_LIMITTEXT, 4, 0);
    h::TypeText("abcdef");
    Pump();
    EXPECT_EQ(Text(), "abcd");
    bool maxText = false;
    for (UINT code : Notifications(edit_)) maxText = maxText || code == EN_MAXTEXT;
    EXPECT_TRUE(maxText);
    EXPECT_EQ(Changes(), 4);

    SendMessage(edit_, EM_SETREADONLY, TRUE, 0);
    Log().clear();
    Key(VK_BACK);
    h::TypeText("z");
    Pump();
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(Changes(), 0);
}

TEST_F(EditTest, WithoutAutoScrollTheTextStopsAtTheRightEdge) {
    HWND narrow = Child("EDIT", "", WS_BORDER, 10, 60, 40, 24, 31);
    SetFocus(narrow);
    h::TypeText(std::string(40, 'W'));
    Pump();
    int n = GetWindowTextLength(narrow);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, 40);
    // With ES_AUTOHSCROLL it all goes in.
    SetFocus(edit_);
    h::TypeText(std::string(40, 'W'));
    Pump();
    EXPECT_EQ(GetWindowTextLength(edit_), 40);
}

TEST_F(EditTest, ClickPlacesTheCaretAndDragSelects) {
    SetWindowText(edit_, "abcdefgh");
    h::Click(edit_, POINT{2, 12});
    Pump();
    EXPECT_EQ(Sel(), MAKELONG(0, 0));
    h::AdvanceTime(1000);
    h::MouseDown(edit_, POINT{2, 12});
    h::MouseMove(edit_, POINT{118, 12});
    h::MouseUp(edit_, POINT{118, 12});
    Pump();
    EXPECT_EQ(Sel(), MAKELONG(0, 8));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, TextAndLineMessagesInTurn) {
    SetWindowText(edit_, "hello world");
    char out[16] = {};
    char line[16] = {};
    WORD size = 5;
    std::memcpy(line, &size, sizeof size);
    ExpectAnswers(edit_,
                  {
                      {WM_GETTEXT, 4, reinterpret_cast<LPARAM>(out), 3},
                      {WM_GETTEXT, 0, reinterpret_cast<LPARAM>(out), 0},
                      {WM_GETTEXT, 4, 0, 0},
                      {WM_GETTEXTLENGTH, 0, 0, 11},
                      {EM_GETLINECOUNT, 0, 0, 1},
                      {EM_LINEINDEX, 0, 0, 0},
                      {EM_LINELENGTH, 0, 0, 11},
                      {EM_GETLINE, 0, reinterpret_cast<LPARAM>(line), 5},
                      {EM_GETLINE, 0, 0, 0},
                      {EM_CANUNDO, 0, 0, FALSE},
                      {EM_UNDO, 0, 0, FALSE},
                      {EM_EMPTYUNDOBUFFER, 0, 0, 0},
                      {EM_GETMODIFY, 0, 0, FALSE},
                      {EM_SETMODIFY, TRUE, 0, 0},
                      {EM_GETMODIFY, 0, 0, TRUE},
                      {EM_SETREADONLY, TRUE, 0, TRUE},
                      {EM_SETREADONLY, FALSE, 0, TRUE},
                      {WM_GETDLGCODE, 0, 0, DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS},
                      {WM_GETFONT, 0, 0, 0},
                      {WM_ERASEBKGND, 0, 0, 1},
                  });
    EXPECT_EQ(std::string(out), "hel");
    EXPECT_EQ(std::string(line, 5), "hello");
    EXPECT_FALSE(GetWindowLong(edit_, GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, CaseStylesConvertWhatIsTypedInCodePage1251) {
    struct Case {
        DWORD style;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {ES_UPPERCASE, "abЖв1", "ABЖВ1"},
        {ES_LOWERCASE, "ABжВ1", "abжв1"},
        {0, "aBжВ", "aBжВ"},
    };
    for (const Case& c : cases) {
        HWND e = Child("EDIT", "", ES_AUTOHSCROLL | c.style, 10, 60, 200, 24, 32);
        SetFocus(e);
        h::TypeText(platform::Utf8ToCp1251(c.typed));
        Pump();
        char buf[32] = {};
        GetWindowText(e, buf, sizeof buf);
        EXPECT_EQ(std::string(buf), platform::Utf8ToCp1251(c.kept)) << c.typed;
        DestroyWindow(e);
    }
}

TEST_F(EditTest, APasswordControlShowsItsCharacterForEachOne) {
    auto caretAfter = [&](DWORD style, WPARAM passwordChar, const char* typed) {
        HWND e = Child("EDIT", "", ES_AUTOHSCROLL | style, 10, 60, 200, 24, 33);
        if (passwordChar)
            SendMessage(e, EM_SETPASSWORDCHAR, passwordChar, 0);
        SetFocus(e);
        h::TypeText(typed);
        Pump();
        char buf[32] = {};
        GetWindowText(e, buf, sizeof buf);
        EXPECT_EQ(std::string(buf), typed);
        POINT p{};
        GetCaretPos(&p);
        DestroyWindow(e);
        return p.x;
    };
    EXPECT_EQ(caretAfter(ES_PASSWORD, 0, "iiii"), caretAfter(0, 0, "****"));
    EXPECT_EQ(caretAfter(0, 'W', "iiii"), caretAfter(0, 0, "WWWW"));
    EXPECT_NE(caretAfter(0, 0, "iiii"), caretAfter(0, 0, "WWWW"));
}

TEST_F(EditTest, DoubleClickSelectsTheWordAtThePoint) {
    SetWindowText(edit_, "ab cd ef");
    // The caret after "ab c" lies inside the second word.
    SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(4, 4));
    POINT inside{};
    GetCaretPos(&inside);
    h::DoubleClick(edit_, POINT{inside.x, 12});
    Pump();
    EXPECT_EQ(Sel(), MAKELONG(3, 5));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, FocusIsReportedAndTheFontKept) {
    SetFocus(parent_);
    SetFocus(edit_);
    EXPECT_EQ(Notifications(edit_), (std::vector<UINT>{EN_KILLFOCUS, EN_SETFOCUS}));
    HFONT font = CreateFont(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    SendMessage(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessage(edit_, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    DestroyWindow(edit_);
    DeleteObject(font);
}

TEST_F(EditTest, LimitZeroMeansTheLargestLimit) {
    SendMessage(edit_, EM_LIMITTEXT, 2, 0);
    SendMessage(edit_, EM_LIMITTEXT, 0, 0);
    h::TypeText("abcdef");
    Pump();
    EXPECT_EQ(Text(), "abcdef");
}

}  // namespace
