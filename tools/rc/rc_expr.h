// Integer expressions of the resource compiler (C operators and precedence).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "rc_lexer.h"

namespace labrc {

// Evaluates integer expressions straight from a token stream, computing as it reads instead of
// building a tree. ExprParser climbs precedence: Binary gets an operand through Unary and Primary,
// then folds in operators with Apply while they bind tightly enough. Parsing stops at the first
// token that cannot continue the expression and leaves it in the source, so the caller must check
// for leftovers. VectorSource feeds the parser from a ready list and, once that runs out, keeps
// returning one token that carries the given file and line. Errors are reported through Fail.
class VectorSource : public TokenSource {
  public:
    VectorSource(std::vector<Token> tokens, const Token& at) : tokens_(std::move(tokens)) {
        end_.file = at.file;
        end_.line = at.line;
    }
    const Token& Peek(std::size_t ahead = 0) override {
        return pos_ + ahead < tokens_.size() ? tokens_[pos_ + ahead] : end_;
    }
    Token Next() override { return pos_ < tokens_.size() ? tokens_[pos_++] : end_; }

  private:
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    Token end_;
};

struct Value {
    std::int64_t value = 0;
    // Comes from an L suffix and spreads through operators, so 1L + 2 is long; a resolved
    // identifier does not set it.
    bool isLong = false;
};

// Resolves an identifier to its value, or nullopt for an unknown one.
using Resolver = std::function<std::optional<std::int64_t>(const Token&)>;

class ExprParser {
  public:
    ExprParser(TokenSource& src, Resolver resolve) : src_(src), resolve_(std::move(resolve)) {}

    Value Parse() { return Binary(0); }
    // An operand of '|': everything binding tighter than it.
    Value ParseTerm() { return Binary(2); }

  private:
    static int Precedence(const Token& t) {
        if (t.kind != Tok::Punct) {
            return -1;
        }
        // Higher numbers bind tighter. An operator added here also needs its own branch in Apply,
        // whose last else treats whatever is left as %.
        static const std::pair<const char*, int> kOps[] = {
            {"||", 0}, {"&&", 1}, {"|", 2}, {"^", 3},  {"&", 4},  {"==", 5},
            {"!=", 5}, {"<", 6},  {">", 6}, {"<=", 6}, {">=", 6}, {"<<", 7},
            {">>", 7}, {"+", 8},  {"-", 8}, {"*", 9},  {"/", 9},  {"%", 9}};
        for (auto& [op, p] : kOps) {
            if (t.text == op) {
                return p;
            }
        }
        return -1;
    }

    Value Binary(int minPrec) {
        Value lhs = Unary();
        for (;;) {
            const Token& op = src_.Peek();
            int p = Precedence(op);
            if (p < minPrec) {
                return lhs;
            }
            // Taken as a copy, since op refers into the source and may go stale once tokens are
            // consumed, while Apply needs the operator after the right operand is parsed.
            Token o = src_.Next();
            // p + 1 makes equal operators group from the left: in 10 - 4 - 3 this call returns
            // just 4, the loop makes 6 and then 3.
            Value rhs = Binary(p + 1);
            lhs = Apply(o, lhs, rhs);
        }
    }

    Value Apply(const Token& op, Value a, Value b) {
        const std::string& s = op.text;
        std::int64_t x = a.value, y = b.value, r = 0;
        if ((s == "/" || s == "%") && y == 0) {
            Fail(op, "division by zero");
        }
        // Left shift and multiplication run on unsigned values, where overflow wraps instead of
        // being undefined. The narrowing at the end turns 1 << 31 into -2147483648.
        if (s == "||")
            r = x || y;
        else if (s == "&&")
            r = x && y;
        else if (s == "|")
            r = x | y;
        else if (s == "^")
            r = x ^ y;
        else if (s == "&")
            r = x & y;
        else if (s == "==")
            r = x == y;
        else if (s == "!=")
            r = x != y;
        else if (s == "<")
            r = x < y;
        else if (s == ">")
            r = x > y;
        else if (s == "<=")
            r = x <= y;
        else if (s == ">=")
            r = x >= y;
        else if (s == "<<")
            r = (y < 0 || y > 32) ? 0
                                  : static_cast<std::int64_t>(static_cast<std::uint64_t>(x) << y);
        else if (s == ">>")
            r = (y < 0 || y > 32) ? 0 : x >> y;
        else if (s == "+")
            r = x + y;
        else if (s == "-")
            r = x - y;
        else if (s == "*")
            r = static_cast<std::int64_t>(static_cast<std::uint64_t>(x) *
                                          static_cast<std::uint64_t>(y));
        else if (s == "/")
            r = x / y;
        else
            r = x % y;
        // Values wrap to 32 bits, as the compiler's arithmetic does.
        r = static_cast<std::int32_t>(static_cast<std::uint32_t>(r & 0xFFFFFFFF));
        return {r, a.isLong || b.isLong};
    }

    // The operand is parsed by recursion, so prefix operators stack: -~1 takes ~1 as -2 and gives
    // 2.
    Value Unary() {
        const Token& t = src_.Peek();
        if (t.Is("-") || t.Is("~") || t.Is("!") || t.Is("+")) {
            Token op = src_.Next();
            Value v = Unary();
            if (op.text == "-")
                v.value = -v.value;
            else if (op.text == "~")
                v.value = static_cast<std::int32_t>(~static_cast<std::uint32_t>(v.value));
            else if (op.text == "!")
                v.value = !v.value;
            return v;
        }
        return Primary();
    }

    Value Primary() {
        Token t = src_.Next();
        if (t.kind == Tok::Number) {
            return {t.value, t.isLong};
        }
        if (t.Is("(")) {
            Value v = Binary(0);
            if (!src_.Next().Is(")")) {
                Fail(t, "missing )");
            }
            return v;
        }
        if (t.kind == Tok::Ident) {
            if (auto v = resolve_(t)) {
                return {*v, false};
            }
            Fail(t, "undefined symbol " + t.text);
        }
        if (t.kind == Tok::End) {
            Fail(t, "number expected at end of input");
        }
        Fail(t, "number expected before '" + t.text + "'");
    }

    // Must outlive the parser, which keeps only a reference.
    TokenSource& src_;
    Resolver resolve_;
};

}  // namespace labrc
