// Reading a number the user typed: optional spaces, sign, digits with a decimal comma or point,
// an optional exponent (e or E), optional spaces.
#pragma once

#include <optional>
#include <string_view>

// Nothing when the text is not one finite number.
std::optional<double> ParseAnswer(std::string_view text);
// Whether an answer is the right value within a relative tolerance (absolute when the right
// value is 0). Never true when any of them is not finite.
bool AnswerIsRight(double answer, double right, double tolerance);
