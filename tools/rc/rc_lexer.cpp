// The preprocessor and tokenizer of the resource compiler.
#include "rc_lexer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/cp1251.h"
#include "rc_expr.h"

namespace labrc {

namespace {

// Turns script text into tokens and carries out preprocessor directives on the way. Preprocessor
// keeps a stack of open files: Raw scans the top one, gives '#' lines to Directive, which may push
// an included file, and cuts the remaining text into tokens with LexToken. Peek expands macros in
// those tokens into a lookahead queue, and Next takes from its front. Macros and the condition
// stack are shared by the open files, so an include can define names for the text after it. Open
// comes first, as it sets the script's folder and pushes the first file. Errors are thrown as
// CompileError.
bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "res/app.rc" gives "res" and a bare "app.rc" gives ".". For "/app.rc" the result is empty, which
// still works in FindFile because it adds the slash itself.
std::string DirOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Files with these extensions are read for their directives alone; Raw drops the rest of their
// text. The extension is compared in lower case, so "RES.H" counts too.
bool IsHeaderName(const std::string& path) {
    auto dot = path.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == "h" || ext == "hpp" || ext == "hh" || ext == "c";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the body of a quoted string: escapes, doubled quotes, UTF-8 to cp1251.
std::string DecodeString(std::string_view body, const Token& at) {
    std::string out;
    std::size_t i = 0;
    while (i < body.size()) {
        char c = body[i];
        // LexToken ends a string at a single quote, so a bare one in its body is the first of a
        // pair. In a character constant it can stand alone; stepping past the end then just ends
        // the loop.
        if (c == '"') {  // a doubled quote
            out += '"';
            i += 2;
            continue;
        }
        if (c == '\\') {
            if (i + 1 >= body.size()) {
                Fail(at, "bad escape at end of string");
            }
            char e = body[i + 1];
            i += 2;
            switch (e) {
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'a':
                    out += '\x08';
                    break;  // right-aligned menu text, as resource scripts use it
                case '\\':
                    out += '\\';
                    break;
                case '"':
                    out += '"';
                    break;
                case '\'':
                    out += '\'';
                    break;
                case 'x':
                case 'X': {
                    // At most two digits are taken, so \x41B is the byte 65 followed by the letter
                    // B.
                    int v = 0, n = 0;
                    while (n < 2 && i < body.size() && HexDigit(body[i]) >= 0) {
                        v = v * 16 + HexDigit(body[i++]);
                        ++n;
                    }
                    if (n == 0) {
                        Fail(at, "\\x without hex digits");
                    }
                    // Escaped values are stored as code page bytes directly and skip the UTF-8
                    // conversion below.
                    out += static_cast<char>(v);
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        // Up to three octal digits, the first already in e: \101 goes 1, 8, 65.
                        int v = e - '0', n = 1;
                        while (n < 3 && i < body.size() && body[i] >= '0' && body[i] <= '7') {
                            v = v * 8 + (body[i++] - '0');
                            ++n;
                        }
                        // Three digits can exceed a byte: \400 gives 256.
                        if (v > 255) {
                            Fail(at, "octal escape out of range");
                        }
                        out += static_cast<char>(v);
                    } else {
                        Fail(at, std::string("unknown escape \\") + e);
                    }
            }
            continue;
        }
        // The loop relies on this call moving i past the character, as nothing else on this path
        // does.
        auto cp = platform::DecodeUtf8(body, i);
        if (!cp) {
            Fail(at, "text is not valid UTF-8");
        }
        auto b = platform::UnicodeToCp1251(*cp);
        if (!b) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(*cp));
            Fail(at, std::string("character ") + buf + " has no code page 1251 form");
        }
        out += static_cast<char>(*b);
    }
    return out;
}

}  // namespace

// The word must be given in upper case, since only the token's text is converted: "begin" and
// "Begin" both match "BEGIN".
bool Token::IsKeyword(std::string_view word) const {
    if (kind != Tok::Ident || text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// Always throws. Callers depend on that and carry on after the call as if their check had passed.
void Fail(const Token& at, const std::string& message) {
    throw CompileError{at.file, at.line, message};
}

// Reads one token at pos and leaves pos just behind it. False means that only white space was
// left, and out is then unchanged. Newlines skipped here are not counted, so the caller keeps
// track of the line.
bool LexToken(std::string_view text, std::size_t& pos, const std::string& file, int line,
              Token& out) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) {
        ++pos;
    }
    if (pos >= text.size()) {
        return false;
    }
    // Callers reuse one Token in a loop, so the value and the suffix flag of the previous token
    // must be cleared.
    out = Token{};
    out.file = file;
    out.line = line;
    char c = text[pos];
    // Only an L directly before the quote is a prefix; otherwise it starts an ordinary identifier.
    if ((c == 'L' || c == 'l') && pos + 1 < text.size() && text[pos + 1] == '"') {
        ++pos;  // wide string literals are stored as their cp1251 bytes too
        c = '"';
    }
    if (IsIdentStart(c)) {
        std::size_t s = pos;
        while (pos < text.size() && IsIdentChar(text[pos])) {
            ++pos;
        }
        out.kind = Tok::Ident;
        out.text = std::string(text.substr(s, pos - s));
        return true;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) {
        std::size_t s = pos;
        std::uint64_t v = 0;
        bool overflow = false;
        if (c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
            pos += 2;
            std::size_t digits = pos;
            while (pos < text.size() && HexDigit(text[pos]) >= 0) {
                // Tested before each multiplication, so v is flagged long before it could wrap at
                // 64 bits. A last digit can still push it over unflagged, as in 0x1FFFFFFFF, which
                // is why v is compared once more after the suffix.
                overflow |= v > 0xFFFFFFFFull;
                v = v * 16 + HexDigit(text[pos++]);
            }
            if (pos == digits) {
                Fail(out, "hex number without digits");
            }
        } else {
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                overflow |= v > 0xFFFFFFFFull;
                v = v * 10 + (text[pos++] - '0');
            }
        }
        // Suffix letters may come in any order and number; U is accepted but has no effect on the
        // token.
        while (pos < text.size() &&
               (text[pos] == 'L' || text[pos] == 'l' || text[pos] == 'U' || text[pos] == 'u')) {
            if (text[pos] == 'L' || text[pos] == 'l') {
                out.isLong = true;
            }
            ++pos;
        }
        // Catches text glued to a number, such as 12ab. The extra character in the message is the
        // one that did not fit.
        if (pos < text.size() && IsIdentChar(text[pos])) {
            Fail(out, "bad number '" + std::string(text.substr(s, pos - s + 1)) + "'");
        }
        if (overflow || v > 0xFFFFFFFFull) {
            Fail(out, "number too large");
        }
        out.kind = Tok::Number;
        out.value = static_cast<std::int64_t>(v);
        out.text = std::string(text.substr(s, pos - s));
        return true;
    }
    if (c == '"') {
        std::size_t s = ++pos;
        for (;;) {
            if (pos >= text.size() || text[pos] == '\n') {
                Fail(out, "unterminated string");
            }
            // An escaped character is skipped as a pair, so \" does not end the string. A
            // backslash before a newline is not skipped, and the newline then reports the string
            // as unterminated.
            if (text[pos] == '\\' && pos + 1 < text.size() && text[pos + 1] != '\n') {
                pos += 2;
                continue;
            }
            // Two quotes in a row stay in the body for DecodeString to reduce to one: "a""b"
            // becomes a"b.
            if (text[pos] == '"') {
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    pos += 2;
                    continue;
                }
                break;
            }
            ++pos;
        }
        std::string_view body = text.substr(s, pos - s);
        ++pos;
        out.kind = Tok::String;
        out.text = DecodeString(body, out);
        return true;
    }
    if (c == '\'') {
        std::size_t s = ++pos;
        while (pos < text.size() && text[pos] != '\'' && text[pos] != '\n') {
            // The double step can jump past the end of the text, so the check after the loop tests
            // pos before it reads a character.
            pos += text[pos] == '\\' ? 2 : 1;
        }
        if (pos >= text.size() || text[pos] != '\'') {
            Fail(out, "unterminated character constant");
        }
        std::string bytes = DecodeString(text.substr(s, pos - s), out);
        ++pos;
        // Counted after conversion to the code page, so a Cyrillic letter of two UTF-8 bytes still
        // passes as one. An empty constant fails here too.
        if (bytes.size() != 1) {
            Fail(out, "character constant must hold one character");
        }
        out.kind = Tok::Number;
        // Going through unsigned char keeps bytes above 127 positive: '\xFF' is 255, not -1.
        out.value = static_cast<unsigned char>(bytes[0]);
        out.text = "'" + bytes + "'";
        return true;
    }
    // Tried before the single characters, or << would come out as two < tokens.
    static constexpr std::string_view kTwo[] = {"==", "!=", "<=", ">=", "&&", "||", "<<", ">>"};
    out.kind = Tok::Punct;
    for (auto two : kTwo) {
        if (text.substr(pos, 2) == two) {
            out.text = std::string(two);
            pos += 2;
            return true;
        }
    }
    if (std::string_view(",{}()|+-~!&*/%<>=;^:?").find(c) == std::string_view::npos) {
        Fail(out, std::string("unexpected character '") + c + "'");
    }
    out.text = std::string(1, c);
    ++pos;
    return true;
}

// The read position of one open file on the include stack.
struct Preprocessor::File {
    std::string path;
    std::string text;
    std::size_t pos = 0;
    int line = 1;
    bool header = false;
    // True while only blanks and comments have been seen on the line; a '#' starts a directive
    // only then.
    bool atLineStart = true;
    // Depth of the condition stack when the file was opened. Entries above it belong to this file,
    // which must close them itself and cannot touch those below.
    std::size_t condBase = 0;
};

Preprocessor::Preprocessor(const Options& options, std::vector<std::string>& dependencies)
    : options_(options), deps_(dependencies) {}

// Defined here because File is an incomplete type outside this source, and destroying files_ needs
// its full definition.
Preprocessor::~Preprocessor() = default;

std::optional<std::string> Preprocessor::ReadFile(const std::string& path) const {
    if (options_.readFile) {
        return options_.readFile(path);
    }
    // Binary mode keeps the bytes as they are, so carriage returns reach the lexer, which treats
    // them as white space.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return ss.str();
}

// Returns the first path that exists, or an empty string. The quoted form looks beside the
// including file, then in the script's folder, then in the include directories; the <> form uses
// the include directories alone.
std::string Preprocessor::FindFile(const std::string& rawName, const Token& from,
                                   bool besideFirst) const {
    std::string name = rawName;
    std::replace(name.begin(), name.end(), '\\', '/');
    auto exists = [&](const std::string& p) {
        // A replaced reader has no separate existence test, so the file is read here and again by
        // PushFile.
        if (options_.readFile) {
            return options_.readFile(p).has_value();
        }
        std::ifstream in(p, std::ios::binary);
        return static_cast<bool>(in);
    };
    if (!name.empty() && name[0] == '/') {
        return exists(name) ? name : std::string();
    }
    std::vector<std::string> dirs;
    if (besideFirst) {
        dirs.push_back(DirOf(from.file));
        dirs.push_back(scriptDir_);
    }
    dirs.insert(dirs.end(), options_.includeDirs.begin(), options_.includeDirs.end());
    for (const auto& d : dirs) {
        std::string p = d == "." ? name : d + "/" + name;
        if (exists(p)) {
            return p;
        }
    }
    return {};
}

void Preprocessor::Open(const std::string& path) {
    scriptDir_ = DirOf(path);
    PushFile(path, nullptr);
}

// from is the #include line to blame and is null for the script itself. The two limits dereference
// it without a test, which holds because neither can be reached by the first file.
void Preprocessor::PushFile(const std::string& path, const Token* from) {
    // Stops a file that includes itself without a guard.
    if (files_.size() > 64) {
        Fail(*from, "#include nested too deeply");
    }
    // Bounds the total as well: files that each include others twice multiply quickly while the
    // nesting stays shallow.
    if (++opened_ > 4096) {
        Fail(*from, "too many #include files");
    }
    auto text = ReadFile(path);
    if (!text) {
        if (from) {
            Fail(*from, "cannot read " + path);
        }
        throw CompileError{path, 0, "cannot read the script"};
    }
    auto f = std::make_unique<File>();
    f->path = path;
    f->text = std::move(*text);
    f->header = IsHeaderName(path);
    // Must be taken before any directive of the new file runs, as it marks which conditions are
    // its own.
    f->condBase = conds_.size();
    if (f->text.size() >= 3 && f->text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        f->pos = 3;  // byte order mark
    }
    files_.push_back(std::move(f));
    deps_.push_back(path);
}

const Token& Preprocessor::Peek(std::size_t ahead) {
    // A loop, because one raw token can expand to several tokens or, for a macro with an empty
    // body, to none.
    while (ahead_.size() <= ahead) {
        Token t = Raw();
        if (t.kind == Tok::End) {
            // The end is kept outside the queue, so it can be peeked and taken any number of
            // times.
            end_ = t;
            if (ahead_.size() == ahead) {
                return end_;
            }
            return ahead_.size() > ahead ? ahead_[ahead] : end_;
        }
        std::vector<std::string> expanding;
        std::vector<Token> out;
        Expand(t, out, expanding);
        ahead_.insert(ahead_.end(), out.begin(), out.end());
    }
    return ahead_[ahead];
}

Token Preprocessor::Next() {
    Peek(0);
    if (ahead_.empty()) {
        return end_;
    }
    Token t = std::move(ahead_.front());
    ahead_.pop_front();
    return t;
}

// Appends the full expansion of tok to out. expanding holds the macros currently being replaced,
// and a name found in it is left alone: with A defined as B and B as A, A expands to A instead of
// recursing forever. Function-like macros pass through as plain identifiers.
void Preprocessor::Expand(const Token& tok, std::vector<Token>& out,
                          std::vector<std::string>& expanding) {
    if (tok.kind == Tok::Ident) {
        auto it = macros_.find(tok.text);
        if (it != macros_.end() && !it->second.functionLike &&
            std::find(expanding.begin(), expanding.end(), tok.text) == expanding.end()) {
            // Nested macros can double at every level, so about twenty short definitions could
            // otherwise yield a million tokens.
            if (out.size() > (1u << 20)) {
                Fail(tok, "macro " + tok.text + " expands too far");
            }
            expanding.push_back(tok.text);
            for (Token b : it->second.body) {
                // Expanded tokens take the place of use, so errors point at the script line and
                // not at the #define. b is a copy, and the stored body keeps its own positions.
                b.file = tok.file;
                b.line = tok.line;
                Expand(b, out, expanding);
            }
            expanding.pop_back();
            return;
        }
    }
    out.push_back(tok);
}

// Gives the next token before macro expansion. When a file ends, reading resumes in the one that
// included it, right after the #include line; once the stack is empty, each call returns an end
// token.
Token Preprocessor::Raw() {
    while (!files_.empty()) {
        File& f = *files_.back();
        const std::string& s = f.text;
        // Whitespace and comments.
        if (f.pos < s.size()) {
            char c = s[f.pos];
            if (c == '\n') {
                ++f.line;
                ++f.pos;
                f.atLineStart = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++f.pos;
                continue;
            }
            if (c == '/' && f.pos + 1 < s.size() && s[f.pos + 1] == '/') {
                while (f.pos < s.size() && s[f.pos] != '\n') {
                    ++f.pos;
                }
                continue;
            }
            if (c == '/' && f.pos + 1 < s.size() && s[f.pos + 1] == '*') {
                Token at{Tok::End, "", 0, false, f.path, f.line};
                std::size_t e = s.find("*/", f.pos + 2);
                if (e == std::string::npos) {
                    Fail(at, "unterminated comment");
                }
                // Newlines inside the comment are counted here, as the jump below bypasses the
                // newline branch.
                f.line += static_cast<int>(std::count(s.begin() + f.pos, s.begin() + e, '\n'));
                f.pos = e + 2;
                continue;
            }
            // Handled before the skip test, because directives must be seen in inactive text too:
            // a nested #if has to be matched with its #endif, and #else can switch the text back
            // on.
            if (c == '#' && f.atLineStart) {
                ++f.pos;
                Directive(f);  // may push a file
                continue;
            }
            // Stopping at comment openers lets the branches above consume a whole comment, so a
            // '#' on a later line of it is not taken for a directive.
            if (!Active() || f.header) {
                // Skipped text: everything up to the end of the line except comments.
                while (f.pos < s.size() && s[f.pos] != '\n' &&
                       !(s[f.pos] == '/' && f.pos + 1 < s.size() &&
                         (s[f.pos + 1] == '*' || s[f.pos + 1] == '/'))) {
                    ++f.pos;
                }
                f.atLineStart = false;
                continue;
            }
            Token t;
            // The result needs no check: white space is already skipped and a character remains,
            // so a token is produced or an error thrown.
            LexToken(s, f.pos, f.path, f.line, t);
            f.atLineStart = false;
            return t;
        }
        // End of the file.
        if (conds_.size() > f.condBase) {
            Token at{Tok::End, "", 0, false, f.path, f.line};
            Fail(at, "#if without #endif");
        }
        // The script is the last file left, and its final position becomes the place of the end
        // token.
        if (files_.size() == 1) {
            endFile_ = f.path;
            endLine_ = f.line;
        }
        files_.pop_back();
    }
    Token e;
    e.kind = Tok::End;
    e.file = endFile_;
    e.line = endLine_;
    return e;
}

void Preprocessor::Directive(File& f) {
    // Fixed before the line is read, so errors name the first line of a directive that continues
    // over several.
    Token at{Tok::End, "", 0, false, f.path, f.line};
    // The directive's line, with continuations joined and comments removed.
    std::string line;
    const std::string& s = f.text;
    while (f.pos < s.size() && s[f.pos] != '\n') {
        char c = s[f.pos];
        if (c == '\\' && f.pos + 1 < s.size() && (s[f.pos + 1] == '\n' || s[f.pos + 1] == '\r')) {
            std::size_t nl = s.find('\n', f.pos);
            f.pos = nl == std::string::npos ? s.size() : nl + 1;  // a last line has no newline
            ++f.line;
            // The space keeps the words on both sides of the join apart.
            line += ' ';
            continue;
        }
        if (c == '/' && f.pos + 1 < s.size() && s[f.pos + 1] == '/') {
            while (f.pos < s.size() && s[f.pos] != '\n') {
                ++f.pos;
            }
            break;
        }
        if (c == '/' && f.pos + 1 < s.size() && s[f.pos + 1] == '*') {
            std::size_t e = s.find("*/", f.pos + 2);
            if (e == std::string::npos) {
                Fail(at, "unterminated comment");
            }
            f.line += static_cast<int>(std::count(s.begin() + f.pos, s.begin() + e, '\n'));
            f.pos = e + 2;
            line += ' ';
            continue;
        }
        // Without this, the // in an include name such as "a//b.h" would cut the line off as a
        // comment.
        if (c == '"' || c == '\'') {  // keep quoted text whole
            std::size_t e = f.pos + 1;
            while (e < s.size() && s[e] != c && s[e] != '\n') {
                e += s[e] == '\\' ? 2 : 1;
            }
            e = std::min(e + 1, s.size());
            line.append(s, f.pos, e - f.pos);
            f.pos = e;
            continue;
        }
        line += c;
        ++f.pos;
    }
    std::size_t p = 0;
    while (p < line.size() && std::isspace(static_cast<unsigned char>(line[p]))) {
        ++p;
    }
    std::size_t ws = p;
    while (p < line.size() && IsIdentChar(line[p])) {
        ++p;
    }
    std::string name = line.substr(ws, p - ws);
    std::string rest = line.substr(p);
    // Taken before the condition stack changes; a new #if needs it as the state of the surrounding
    // text.
    bool active = Active();

    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool value = false;
        // In inactive text the condition is not even tokenized, so its contents cannot cause an
        // error; the entry is still pushed to pair with the #endif.
        if (active) {
            if (name == "if") {
                std::vector<Token> toks;
                std::size_t q = 0;
                Token t;
                while (LexToken(rest, q, f.path, f.line, t)) {
                    toks.push_back(t);
                }
                value = EvalCondition(std::move(toks), at) != 0;
            } else {
                std::size_t q = 0;
                Token t;
                if (!LexToken(rest, q, f.path, f.line, t) || t.kind != Tok::Ident) {
                    Fail(at, "#" + name + " needs a name");
                }
                // Picks the directive that the macro's state makes true: a defined name satisfies
                // #ifdef, an unknown one #ifndef.
                value = macros_.count(t.text) ? name == "ifdef" : name == "ifndef";
            }
        }
        conds_.push_back({active, active && value, active && value, false});
        return;
    }
    if (name == "elif" || name == "else" || name == "endif") {
        // Keeps an included file from closing or switching a condition opened by the file that
        // includes it.
        if (conds_.size() <= f.condBase) {
            Fail(at, "#" + name + " without #if");
        }
        Cond& c = conds_.back();
        if (name == "endif") {
            // c refers to the removed entry from here on, so nothing may use it before the return.
            conds_.pop_back();
            return;
        }
        if (c.seenElse) {
            Fail(at, "#" + name + " after #else");
        }
        if (name == "else") {
            c.seenElse = true;
            // Active only when no earlier branch was: after #if 0 and #elif 1, taken is set and
            // the #else text stays off.
            c.active = c.parentActive && !c.taken;
            c.taken = c.taken || c.active;
            return;
        }
        bool value = false;
        // Once a branch was taken, later #elif conditions are not evaluated and value stays false,
        // which turns their text off.
        if (c.parentActive && !c.taken) {
            std::vector<Token> toks;
            std::size_t q = 0;
            Token t;
            while (LexToken(rest, q, f.path, f.line, t)) {
                toks.push_back(t);
            }
            value = EvalCondition(std::move(toks), at) != 0;
        }
        c.active = value;
        c.taken = c.taken || value;
        return;
    }
    // Conditions are done, so inactive text needs nothing further. A lone '#' is allowed and does
    // nothing.
    if (!active || name.empty()) {
        return;
    }
    if (name == "define") {
        std::size_t q = 0;
        while (q < rest.size() && std::isspace(static_cast<unsigned char>(rest[q]))) {
            ++q;
        }
        std::size_t ns = q;
        while (q < rest.size() && IsIdentChar(rest[q])) {
            ++q;
        }
        if (q == ns || !IsIdentStart(rest[ns])) {
            Fail(at, "#define needs a name");
        }
        Macro m;
        std::string mname = rest.substr(ns, q - ns);
        // The parenthesis must touch the name: A(x) is function-like, while A (1) is a plain macro
        // with the body ( 1 ).
        if (q < rest.size() && rest[q] == '(') {
            m.functionLike = true;  // known to #ifdef, never expanded
        } else {
            Token t;
            try {
                while (LexToken(rest, q, f.path, f.line, t)) {
                    m.body.push_back(t);
                }
            } catch (const CompileError&) {
                // In the script itself the error stands; in a header the name stays defined with
                // an empty body, so #ifdef still sees it.
                if (!f.header) {
                    throw;
                }
                m.body.clear();  // a header's C definition the compiler does not need
            }
        }
        // A second definition silently replaces the first.
        macros_[mname] = std::move(m);
        return;
    }
    if (name == "undef") {
        std::size_t q = 0;
        Token t;
        if (!LexToken(rest, q, f.path, f.line, t) || t.kind != Tok::Ident) {
            Fail(at, "#undef needs a name");
        }
        macros_.erase(t.text);
        return;
    }
    if (name == "include") {
        std::size_t q = 0;
        // The name is cut from the raw line rather than lexed, as LexToken would treat the
        // backslashes of a path as escapes.
        while (q < rest.size() && std::isspace(static_cast<unsigned char>(rest[q]))) {
            ++q;
        }
        if (q >= rest.size() || (rest[q] != '"' && rest[q] != '<')) {
            Fail(at, "#include needs \"file\" or <file>");
        }
        char close = rest[q] == '"' ? '"' : '>';
        std::size_t e = rest.find(close, q + 1);
        if (e == std::string::npos) {
            Fail(at, "unterminated #include name");
        }
        std::string file = rest.substr(q + 1, e - q - 1);
        std::string found = FindFile(file, at, close == '"');
        if (found.empty()) {
            if (close == '>') {
                return;  // the platform's own headers: their constants are built in
            }
            Fail(at, "cannot find include file " + file);
        }
        f.atLineStart = true;
        // Raw must fetch the top file anew after this, so the directive returns at once.
        PushFile(found, &at);
        return;
    }
    if (name == "error") {
        // rest still starts with the blank that followed the name, so the message reads like the
        // source line.
        Fail(at, "#error" + rest);
    }
    if (name == "pragma" || name == "line" || name == "warning") {
        return;
    }
    if (f.header) {
        return;
    }
    Fail(at, "unknown directive #" + name);
}

// Replaces defined tests by 1 or 0, expands the other tokens and evaluates the result. The defined
// operand must be handled before expansion, or a macro with an empty body would vanish and leave
// defined without a name.
std::int64_t Preprocessor::EvalCondition(std::vector<Token> tokens, const Token& at) {
    std::vector<Token> out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Tok::Ident && tokens[i].text == "defined") {
            std::size_t j = i + 1;
            bool paren = j < tokens.size() && tokens[j].Is("(");
            if (paren) {
                ++j;
            }
            if (j >= tokens.size() || tokens[j].kind != Tok::Ident) {
                Fail(at, "defined needs a name");
            }
            Token v = tokens[j];
            v.kind = Tok::Number;
            v.value = macros_.count(tokens[j].text) ? 1 : 0;
            out.push_back(v);
            if (paren) {
                ++j;
                if (j >= tokens.size() || !tokens[j].Is(")")) {
                    Fail(at, "missing ) after defined");
                }
            }
            // j stands on the last token used, and the loop's own increment moves past it.
            i = j;
            continue;
        }
        std::vector<std::string> expanding;
        Expand(tokens[i], out, expanding);
    }
    VectorSource src(std::move(out), at);
    // Identifiers left after expansion count as 0, as in C, so #if on an undefined name is false.
    ExprParser expr(src, [](const Token&) -> std::optional<std::int64_t> { return 0; });
    std::int64_t v = expr.Parse().value;
    // Parse stops quietly at a token it cannot use, so a condition such as 1 2 is caught only
    // here.
    if (src.Peek().kind != Tok::End) {
        Fail(at, "junk at the end of the condition");
    }
    return v;
}

}  // namespace labrc
