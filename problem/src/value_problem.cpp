/*
 * Judges the answers to a numeric problem and counts the tries. Judge parses the text and compares
 * the number with the right value; a right answer or the last wrong one closes the answers. Text
 * that is not a number costs no try. A negative TriesLeft is never counted down, while zero and
 * Solved are both final.
 */
#include "problem/value_problem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "problem/answer_parser.h"
#include "problem_ids.h"
#include "problem_strings.h"

namespace {

constexpr int kMaxDecimals = 15;

// The right value with that many decimals and a decimal comma.
std::string FormatValue(double value, int decimals) {
    // The largest double has 309 digits before the point; with sign, point and 15 decimals that
    // makes 326 characters.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace

TValueProblem::TValueProblem(TMDIClient& parent, const char* caption, std::int16_t p1,
                             std::int16_t p2, std::int16_t p3, double r1, double r2,
                             std::int16_t p4)
    : TProblemBase(parent, caption, p1),
      Decimals(std::clamp<int>(p2, 0, kMaxDecimals)),
      TriesLeft(p3 > 0 ? p3 : -1),
      RightValue(r1),
      Tolerance(r2),
      ShowAnswer(p4 == 1) {}

TValueProblem::~TValueProblem() = default;

std::string TValueProblem::Judge(const std::string& answer) {
    if (Solved || TriesLeft == 0) {
        // Returning the line already shown leaves it unchanged.
        return GetVerdict();
    }
    const std::optional<double> value = ParseAnswer(answer);
    if (!value) {
        bool blank = answer.find_first_not_of(" \t") == std::string::npos;
        return ProblemString(blank ? IDS_EMPTYANSWER : IDS_NOTANUMBER);
    }
    if (AnswerIsRight(*value, RightValue, Tolerance)) {
        Solved = true;
        CloseAnswers();
        return ProblemString(IDS_RIGHT);
    }
    if (TriesLeft < 0) {
        return ProblemString(IDS_WRONG);
    }
    // With three tries, the first wrong answer reports 2 left, the second 1, and the third reaches
    // 0 and goes on to the closing verdict.
    if (--TriesLeft > 0) {
        return ProblemString(IDS_WRONGTRIESLEFT) + std::to_string(TriesLeft);
    }
    CloseAnswers();
    std::string verdict = ProblemString(IDS_TRIESUSEDUP);
    if (ShowAnswer && std::isfinite(RightValue)) {
        verdict += ProblemString(IDS_RIGHTANSWERWAS) + FormatValue(RightValue, Decimals);
    }
    return verdict;
}
