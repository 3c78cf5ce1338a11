/*
 * Reads a typed number and compares two numbers within a tolerance. The parser trims the text and
 * copies it, checked piece by piece, into a buffer in the one form std::from_chars accepts, so the
 * result does not depend on the locale. The comparison keeps no state and does not need the parser
 * to have run.
 */
#include "problem/answer_parser.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0;  // 0xA0: no-break space
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParseAnswer(std::string_view text) {
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // [sign] digits [separator digits] [e [sign] digits], at least one mantissa digit.
    std::string number;
    std::size_t i = 0;
    auto take = [&](char c) {
        number.push_back(c);
        ++i;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // Only a minus is copied, because std::from_chars rejects a leading plus.
        if (text[i] == '-') {
            number.push_back('-');
        }
        ++i;
    }
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        take(text[i]);
        ++digits;
    }
    if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
        take('.');
        while (i < text.size() && IsDigit(text[i])) {
            take(text[i]);
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        take('e');
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            take(text[i]);
        }
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            take(text[i]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    // Leftover characters reject the whole text: "1,2,3" stops at the second comma and "5 m" at
    // the space.
    if (i != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const char* first = number.data();
    const char* last = first + number.size();
    auto [end, error] = std::from_chars(first, last, value);
    // A number too large for a double, such as 1e999, comes back as an error here.
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool AnswerIsRight(double answer, double right, double tolerance) {
    if (!std::isfinite(answer) || !std::isfinite(right)) {
        return false;
    }
    if (!std::isfinite(tolerance) || !(tolerance > 0)) {
        tolerance = 1e-9;
    }
    // For a right value of 200 and a tolerance of 0.02 the bound is 4, so answers from 196 to 204
    // pass.
    double bound = right == 0 ? tolerance : tolerance * std::fabs(right);
    // The product can overflow, and an infinite bound would accept every finite answer.
    if (!std::isfinite(bound)) {
        return false;
    }
    // A little slack, so that an answer typed exactly at the edge is not lost to rounding.
    bound += bound * 1e-12;
    return std::fabs(answer - right) <= bound;
}
