// Tokens and the preprocessor of the resource compiler.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rc_compiler.h"

namespace labrc {

struct CompileError {
    std::string file;
    int line = 0;
    std::string message;
};

enum class Tok { End, Ident, Number, String, Punct };

struct Token {
    Tok kind = Tok::End;
    std::string text;  // identifier, punctuator, or the string's cp1251 bytes
    std::int64_t value = 0;
    bool isLong = false;  // a number written with an L suffix
    std::string file;
    int line = 0;

    bool Is(std::string_view punct) const { return kind == Tok::Punct && text == punct; }
    bool IsKeyword(std::string_view word) const;  // identifier, compared without case
};

[[noreturn]] void Fail(const Token& at, const std::string& message);

class TokenSource {
  public:
    virtual ~TokenSource() = default;
    virtual const Token& Peek(std::size_t ahead = 0) = 0;
    virtual Token Next() = 0;
};

// Reads the script and the files it includes, handling directives, comments and object-like
// macros. Header files (.h, .hpp, .c) contribute only their directives.
class Preprocessor : public TokenSource {
  public:
    Preprocessor(const Options& options, std::vector<std::string>& dependencies);
    ~Preprocessor() override;

    void Open(const std::string& path);
    const Token& Peek(std::size_t ahead = 0) override;
    Token Next() override;

    // A file named by the script, searched beside the file at `from`, beside the script and in
    // the include directories. Returns the path found, or an empty string.
    std::string FindFile(const std::string& name, const Token& from, bool besideFirst) const;
    std::optional<std::string> ReadFile(const std::string& path) const;

  private:
    struct File;
    struct Macro {
        bool functionLike = false;
        std::vector<Token> body;
    };
    struct Cond {
        bool parentActive;
        bool active;
        bool taken;
        bool seenElse;
    };

    Token Raw();  // the next token of the current file, after directives
    void Directive(File& f);
    bool Active() const { return conds_.empty() || conds_.back().active; }
    void Expand(const Token& tok, std::vector<Token>& out, std::vector<std::string>& expanding);
    std::int64_t EvalCondition(std::vector<Token> tokens, const Token& at);
    void PushFile(const std::string& path, const Token* from);

    const Options& options_;
    std::vector<std::string>& deps_;
    std::vector<std::unique_ptr<File>> files_;
    std::vector<Cond> conds_;
    std::map<std::string, Macro> macros_;
    std::deque<Token> ahead_;
    std::string scriptDir_;
    std::string endFile_;
    int endLine_ = 0;
    int opened_ = 0;
    Token end_;
};

// Lexes one token of text at pos (after whitespace); used for files, directives and macros.
// Returns false at the end of the text.
bool LexToken(std::string_view text, std::size_t& pos, const std::string& file, int line,
              Token& out);

}  // namespace labrc
