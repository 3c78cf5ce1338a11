/*
 * Builds the controls of a problem window and runs its check cycle. The constructor loads the
 * statement and lays the controls out. A click on the button, or the same command sent by the
 * answer box on Enter, reaches CmCheck, which passes the text to the subclass's Judge and shows
 * the string it returns. Judge may close the answers during that call, and the disabled answer box
 * then makes later checks do nothing.
 */
#include "problem/problem_base.h"

#include "answer_edit.h"
#include "owl/button.h"
#include "owl/static.h"
#include "problem/statements_file.h"
#include "problem_ids.h"
#include "problem_strings.h"

DEFINE_RESPONSE_TABLE1(TProblemBase, TMDIChild)
    EV_COMMAND(IDC_CHECK, CmCheck)
    EV_WM_CTLCOLOR
END_RESPONSE_TABLE;

namespace {

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                         WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
constexpr int kMargin = 10;
constexpr int kLineHeight = 24;
constexpr int kVerdictLines = 2;

// The height of a line of text in the font the static controls draw with (they are given none).
int TextLineHeight() {
    // A fresh screen DC has the system font selected, so its metrics fit controls without a font
    // of their own; 16 pixels stands in when measuring fails.
    HDC dc = ::GetDC(nullptr);
    TEXTMETRIC tm{};
    const bool measured = dc && ::GetTextMetrics(dc, &tm);
    if (dc) {
        ::ReleaseDC(nullptr, dc);
    }
    return measured ? tm.tmHeight + tm.tmExternalLeading : 16;
}

}  // namespace

TProblemBase::TProblemBase(TMDIClient& parent, const char* caption, std::int16_t statementNumber)
    : TMDIChild(parent, caption), Statement(LoadStatement(statementNumber)) {
    Attr.Style = kStyle;
    // Attr.W and Attr.H are outer sizes, so the client size is grown by the caption and borders
    // first.
    RECT r{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&r, Attr.Style, FALSE, Attr.ExStyle);
    Attr.W = r.right - r.left;
    Attr.H = r.bottom - r.top;

    const int width = kClientWidth - 2 * kMargin;
    // From the bottom up: the verdict's lines, the answer row, the statement above it.
    const int verdictHeight = kVerdictLines * TextLineHeight();
    const int verdictTop = kClientHeight - kMargin - verdictHeight;
    // With 16-pixel text lines the verdict is 32 high and starts at 260 - 10 - 32 = 218, the
    // answer row starts at 218 - 12 - 24 = 182, and the statement gets 182 - 20 = 162. A taller
    // font takes its room from the statement.
    const int answerTop = verdictTop - 12 - kLineHeight;
    StatementText = new TStatic(this, IDC_STATEMENT, Statement.c_str(), kMargin, kMargin, width,
                                answerTop - 2 * kMargin);
    // Without this style an ampersand in the text would vanish and underline the next character.
    StatementText->Attr.Style |= SS_NOPREFIX;
    const std::string label = ProblemString(IDS_ANSWERLABEL);
    new TStatic(this, IDC_ANSWERLABEL, label.c_str(), kMargin, answerTop + 4, 60, kLineHeight - 4);
    AnswerBox =
        new TAnswerEdit(this, IDC_ANSWER, IDC_CHECK, kMargin + 64, answerTop, 190, kLineHeight);
    const std::string check = ProblemString(IDS_CHECK);
    CheckButton = new TButton(this, IDC_CHECK, check.c_str(), kMargin + 270, answerTop - 2,
                              width - 270, kLineHeight + 4, true);
    VerdictText = new TStatic(this, IDC_VERDICT, "", kMargin, verdictTop, width, verdictHeight);
    VerdictText->Attr.Style |= SS_NOPREFIX;
}

// The controls are not deleted here, since in OWL a parent window deletes its children.
TProblemBase::~TProblemBase() = default;

const char* TProblemBase::GetClassName() {
    return "ProblemWindow";
}

void TProblemBase::GetWindowClass(WNDCLASS& wndClass) {
    TMDIChild::GetWindowClass(wndClass);
    wndClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
}

void TProblemBase::SetupWindow() {
    // The base call creates the child controls, so the answer box has no handle to pass on before
    // it.
    TMDIChild::SetupWindow();
    SetHWndRestoreFocus(AnswerBox->GetHandle());
}

HBRUSH TProblemBase::EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType) {
    if (ctlType == CTLCOLOR_STATIC) {
        ::SetBkColor(hDC, ::GetSysColor(COLOR_BTNFACE));
        // System colour brushes belong to Windows and must not be deleted, so returning one on
        // every call leaks nothing.
        return ::GetSysColorBrush(COLOR_BTNFACE);
    }
    return TMDIChild::EvCtlColor(hDC, hWndChild, ctlType);
}

std::string TProblemBase::GetVerdict() const {
    return VerdictText->GetText();
}

std::string TProblemBase::GetAnswerText() const {
    return AnswerBox->GetText();
}

void TProblemBase::SetAnswerText(const char* text) {
    AnswerBox->SetText(text);
}

void TProblemBase::CmCheck() {
    if (!AnswerBox->IsWindowEnabled()) {
        return;  // answers are closed
    }
    // The old verdict stays on the line until Judge returns, so Judge can still read it through
    // GetVerdict.
    const std::string verdict = Judge(AnswerBox->GetText());
    VerdictText->SetText(verdict.c_str());
}

void TProblemBase::CloseAnswers() {
    AnswerBox->EnableWindow(false);
    CheckButton->EnableWindow(false);
}
