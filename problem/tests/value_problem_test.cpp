// The value problem window in an MDI frame on the headless screen: statements, answers typed
// and checked with the button or Enter, tolerance, tries, and the verdict line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "hostlink/environment.h"
#include "lab_testing/temp_dir.h"
#include "owl/button.h"
#include "owl/edit.h"
#include "owl/mdi.h"
#include "platform/cp1251.h"
#include "platform/harness.h"
#include "platform/test_desktop.h"
#include "problem/value_problem.h"

namespace {

namespace fs = std::filesystem;
using platform::Utf8ToCp1251;

std::string S(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

class ValueProblemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedStartPath_ = TEnvironment::startPath;
        TEnvironment::startPath = dir_.string() + "/";
        WriteStatements(
            S(".problem 1\nМяч брошен вверх со скоростью 9,81 м/с. Через сколько "
              "секунд он упадёт обратно?\n.problem 2\nВторая.\n"));

        client_ = new TMDIClient;
        frame_ = platform::harness::OpenTestDesktop("Lumetra", TResId(0), *client_, 800, 600);
    }
    void TearDown() override {
        frame_.reset();
        platform::harness::PumpUntilIdle();
        TEnvironment::startPath = savedStartPath_;
    }

    void WriteStatements(const std::string& bytes, const char* name = "PROBLEM.TXT") {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    TValueProblem* Open(std::int16_t p1, std::int16_t p2, std::int16_t p3, double r1, double r2,
                        std::int16_t p4) {
        auto* problem = new TValueProblem(*client_, S("Задача").c_str(), p1, p2, p3, r1, r2, p4);
        problem->Create();
        platform::harness::PumpUntilIdle();
        return problem;
    }

    // Types the answer into the box and clicks the button.
    std::string Answer(TValueProblem* problem, const char* text) {
        problem->SetAnswerText(text);
        HWND button = problem->GetDlgItem(TProblemBase::IDC_CHECK);
        RECT r{};
        ::GetClientRect(button, &r);
        platform::harness::Click(button, POINT{r.right / 2, r.bottom / 2});
        platform::harness::PumpUntilIdle();
        return problem->GetVerdict();
    }

    lab_testing::TempDir temp_{"problem"};
    const fs::path& dir_ = temp_.Path();
    std::string savedStartPath_;
    platform::harness::Session session_;
    TMDIClient* client_ = nullptr;
    std::unique_ptr<TMDIFrame> frame_;
};

TEST_F(ValueProblemTest, ShowsTheStatementInAFixedGreyWindow) {
    TValueProblem* problem = Open(1, 2, 0, 2.0, 0.02, 1);
    EXPECT_EQ(problem->GetStatement(), S("Мяч брошен вверх со скоростью 9,81 м/с. Через сколько "
                                         "секунд он упадёт обратно?"));
    char text[256] = {};
    ::GetWindowText(problem->GetDlgItem(TProblemBase::IDC_STATEMENT), text, sizeof text);
    EXPECT_EQ(std::string(text), problem->GetStatement());
    RECT client{};
    ::GetClientRect(problem->GetHandle(), &client);
    EXPECT_EQ(client.right, TProblemBase::kClientWidth);
    EXPECT_EQ(client.bottom, TProblemBase::kClientHeight);
    EXPECT_FALSE(problem->GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(problem->GetStyle() & WS_MAXIMIZEBOX);
    EXPECT_EQ(::GetParent(problem->GetHandle()), client_->GetHandle());
    // The face between the controls is grey.
    EXPECT_EQ(platform::harness::GetWindowPixel(problem->GetHandle(), 2, client.bottom - 2),
              ::GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(problem->GetVerdict().empty());
}

TEST_F(ValueProblemTest, RightAndWrongAnswersWithCommaOrPoint) {
    TValueProblem* problem = Open(1, 2, 0, 2.0, 0.02, 1);
    EXPECT_EQ(Answer(problem, "3"), S("Неверно, попробуйте ещё раз"));
    EXPECT_FALSE(problem->IsSolved());
    EXPECT_EQ(Answer(problem, "2,05"), S("Неверно, попробуйте ещё раз"));  // 2.5 % off
    EXPECT_EQ(Answer(problem, " 1,96 "), S("Верно!"));                     // exactly 2 % off
    EXPECT_TRUE(problem->IsSolved());
    // Solved: the box and the button take nothing more.
    EXPECT_FALSE(::IsWindowEnabled(problem->GetDlgItem(TProblemBase::IDC_ANSWER)));
    EXPECT_FALSE(::IsWindowEnabled(problem->GetDlgItem(TProblemBase::IDC_CHECK)));
    problem->SetAnswerText("100");
    problem->CmCheck();
    EXPECT_EQ(problem->GetVerdict(), S("Верно!"));
}

TEST_F(ValueProblemTest, ToleranceEdgeBothWays) {
    TValueProblem* problem = Open(2, 1, 0, 8.0, 0.25, 0);
    EXPECT_EQ(Answer(problem, "10.0001"), S("Неверно, попробуйте ещё раз"));
    EXPECT_EQ(Answer(problem, "5,9999"), S("Неверно, попробуйте ещё раз"));
    EXPECT_EQ(Answer(problem, "6"), S("Верно!"));
}

TEST_F(ValueProblemTest, EnterInTheAnswerBoxChecks) {
    TValueProblem* problem = Open(1, 2, 0, 2.0, 0.02, 1);
    HWND box = problem->GetDlgItem(TProblemBase::IDC_ANSWER);
    RECT r{};
    ::GetClientRect(box, &r);
    platform::harness::Click(box, POINT{r.right / 2, r.bottom / 2});
    platform::harness::TypeText("1,99");
    platform::harness::KeyPress(VK_RETURN);
    platform::harness::PumpUntilIdle();
    EXPECT_EQ(problem->GetAnswerText(), "1,99");
    EXPECT_EQ(problem->GetVerdict(), S("Верно!"));
}

TEST_F(ValueProblemTest, UnparsableInputSaysSoAndCostsNoTry) {
    TValueProblem* problem = Open(1, 2, 2, 2.0, 0.02, 1);
    EXPECT_EQ(Answer(problem, "два"), S("Не удалось прочитать число, введите ответ цифрами"));
    EXPECT_EQ(Answer(problem, "2,0,1"), S("Не удалось прочитать число, введите ответ цифрами"));
    EXPECT_EQ(Answer(problem, "  "), S("Введите ответ"));
    EXPECT_EQ(problem->GetTriesLeft(), 2);
    EXPECT_EQ(Answer(problem, "2"), S("Верно!"));
}

TEST_F(ValueProblemTest, TriesRunOutAndTheAnswerIsShownWhenAsked) {
    TValueProblem* shown = Open(1, 2, 3, 2.0, 0.02, 1);
    EXPECT_EQ(Answer(shown, "5"), S("Неверно, попробуйте ещё раз. Осталось попыток: 2"));
    EXPECT_EQ(Answer(shown, "5"), S("Неверно, попробуйте ещё раз. Осталось попыток: 1"));
    EXPECT_EQ(Answer(shown, "5"), S("Неверно. Попытки исчерпаны. Правильный ответ: 2,00"));
    EXPECT_EQ(shown->GetTriesLeft(), 0);
    EXPECT_FALSE(::IsWindowEnabled(shown->GetDlgItem(TProblemBase::IDC_ANSWER)));
    // The right answer after the tries are gone is not taken.
    shown->SetAnswerText("2");
    shown->CmCheck();
    EXPECT_FALSE(shown->IsSolved());

    TValueProblem* hidden = Open(1, 0, 1, 2.0, 0.02, 0);
    EXPECT_EQ(Answer(hidden, "5"), S("Неверно. Попытки исчерпаны."));
}

// Every verdict fits the verdict line's box as the static control wraps it in its font: the
// longest ones take two lines, and neither is cut at the box's bottom edge.
TEST_F(ValueProblemTest, EveryVerdictFitsItsBoxWhole) {
    TValueProblem* problem = Open(1, 2, 3, 20000.0, 0.02, 0);
    HWND verdict = problem->GetDlgItem(TProblemBase::IDC_VERDICT);
    RECT box{};
    ::GetClientRect(verdict, &box);
    const char* texts[] = {
        "Не удалось прочитать число, введите ответ цифрами",
        "Неверно, попробуйте ещё раз. Осталось попыток: 2",
        "Неверно. Попытки исчерпаны. Правильный ответ: 20000",
        "Неверно. Попытки исчерпаны. Правильный ответ: -123456,789",
    };
    HDC dc = ::GetDC(verdict);
    HFONT font = reinterpret_cast<HFONT>(::SendMessage(verdict, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    for (const char* utf8 : texts) {
        SCOPED_TRACE(utf8);
        const std::string text = S(utf8);
        RECT need{0, 0, box.right, 0};
        ::DrawText(dc, text.c_str(), int(text.size()), &need,
                   DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        EXPECT_LE(need.bottom, box.bottom);
        EXPECT_LE(need.right, box.right);
    }
    if (old) {
        ::SelectObject(dc, old);
    }
    ::ReleaseDC(verdict, dc);
    // The answer row stays above the verdict and below the statement.
    RECT answer{}, statement{}, shown{};
    ::GetWindowRect(problem->GetDlgItem(TProblemBase::IDC_ANSWER), &answer);
    ::GetWindowRect(problem->GetDlgItem(TProblemBase::IDC_STATEMENT), &statement);
    ::GetWindowRect(verdict, &shown);
    EXPECT_LE(statement.bottom, answer.top);
    EXPECT_LE(answer.bottom, shown.top);
}

TEST_F(ValueProblemTest, NotFiniteValuesNeverMakeAWrongAnswerRight) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TValueProblem* nanRight = Open(1, 2, 1, nan, 0.02, 1);
    EXPECT_EQ(Answer(nanRight, "0"), S("Неверно. Попытки исчерпаны."));  // no "nan" shown
    TValueProblem* infTolerance = Open(1, 2, 0, 2.0, inf, 1);
    EXPECT_EQ(Answer(infTolerance, "1000"), S("Неверно, попробуйте ещё раз"));
    EXPECT_EQ(Answer(infTolerance, "2"), S("Верно!"));
    TValueProblem* nanTolerance = Open(1, 2, 0, 2.0, nan, 1);
    EXPECT_EQ(Answer(nanTolerance, "2.1"), S("Неверно, попробуйте ещё раз"));
}

TEST_F(ValueProblemTest, MissingStatementOrFile) {
    TValueProblem* missing = Open(5, 2, 0, 2.0, 0.02, 1);
    EXPECT_EQ(missing->GetStatement(), S("Условие задачи не найдено"));
    fs::remove(dir_ / "PROBLEM.TXT");
    TValueProblem* noFile = Open(1, 2, 0, 2.0, 0.02, 1);
    EXPECT_EQ(noFile->GetStatement(), S("Условие задачи не найдено"));
    // The window still takes answers.
    EXPECT_EQ(Answer(noFile, "2"), S("Верно!"));
}

TEST_F(ValueProblemTest, FileNameCaseAndMalformedFile) {
    fs::remove(dir_ / "PROBLEM.TXT");
    WriteStatements(S(".problem 2\nстрочными буквами\n"), "problem.txt");
    EXPECT_EQ(Open(2, 2, 0, 1, 0, 0)->GetStatement(), S("строчными буквами"));
    fs::remove(dir_ / "problem.txt");
    WriteStatements(std::string("\x00\xFF.problem\n.problem -\n\x01\x02", 20));
    EXPECT_EQ(Open(1, 2, 0, 1, 0, 0)->GetStatement(), S("Условие задачи не найдено"));
}

TEST_F(ValueProblemTest, ClosesThroughTheClient) {
    TValueProblem* problem = Open(1, 2, 0, 2.0, 0.02, 1);
    HWND h = problem->GetHandle();
    EXPECT_TRUE(client_->CloseChildren());
    platform::harness::PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(h));
}

}  // namespace
