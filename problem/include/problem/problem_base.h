// TProblemBase: the window of one problem, an MDI child of the desktop of fixed size with a grey
// face. It shows the statement wrapped, an edit box for the answer, the check button and a line
// with the verdict; Enter in the answer box checks as the button does. What the answer means is
// the subclass's: it judges the text and answers the verdict line.
#pragma once

#include <cstdint>
#include <string>

#include "owl/mdichild.h"

class TEdit;
class TButton;
class TStatic;

class TProblemBase : public TMDIChild {
  public:
    // Child ids of the window's controls.
    enum {
        IDC_STATEMENT = 101,
        IDC_ANSWERLABEL = 102,
        IDC_ANSWER = 103,
        IDC_CHECK = 104,
        IDC_VERDICT = 105,
    };
    // Client size of every problem window.
    static constexpr int kClientWidth = 420;
    static constexpr int kClientHeight = 260;

    // statementNumber: the statement of the statements file of the start directory to show.
    TProblemBase(TMDIClient& parent, const char* caption, std::int16_t statementNumber);
    ~TProblemBase() override;

    // The statement shown (code page 1251), or the text saying it was not found.
    const std::string& GetStatement() const { return Statement; }
    // The verdict line now shown (empty before the first check).
    std::string GetVerdict() const;
    // The text of the answer box.
    std::string GetAnswerText() const;
    void SetAnswerText(const char* text);

    // Judges the answer box and shows the verdict (the button, Enter).
    void CmCheck();

  protected:
    // The verdict for an answer text (code page 1251); called once per check.
    virtual std::string Judge(const std::string& answer) = 0;
    // Disables the answer box and the button (no more answers are taken).
    void CloseAnswers();

    void SetupWindow() override;
    HBRUSH EvCtlColor(HDC hDC, HWND hWndChild, uint ctlType);
    void GetWindowClass(WNDCLASS& wndClass) override;
    const char* GetClassName() override;

  private:
    std::string Statement;
    TStatic* StatementText = nullptr;
    TEdit* AnswerBox = nullptr;
    TButton* CheckButton = nullptr;
    TStatic* VerdictText = nullptr;

    DECLARE_RESPONSE_TABLE(TProblemBase);
};
