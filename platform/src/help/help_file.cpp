// Parsing help files: directives start with '.', comments with ';', text lines make
// paragraphs separated by blank lines.
#include "help/help_file.h"

#include <cctype>
#include <unordered_set>

#include "platform/cp1251.h"

namespace platform::help {

// Reads help text line by line into topics and looks topics up by context number with a linear
// scan. Parser sends each line to Directive or Text; text gathers in paragraph_ until a blank
// line, a new topic or the end of the input moves it into the latest topic. The first bad line
// stops the parse: Fail stores the reason and Run adds the line number. A Parser gives its result
// away, so ParseHelpFile makes a new one for each call.
const Topic* HelpFile::Find(std::uint32_t context) const {
    for (const Topic& t : topics) {
        if (t.context == context) {
            return &t;
        }
    }
    return nullptr;
}

namespace {

bool IsBlank(char c) {
    // Counting '\r' as blank lets files with CRLF line ends parse alike, since lines are split at
    // '\n' only.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The first word of s (moved past it) in lower case.
std::string TakeWord(std::string_view& s) {
    s = Trim(s);
    std::string word;
    while (!s.empty() && !IsBlank(s.front())) {
        // std::tolower is undefined for negative values, which code page 1251 letters would be
        // where char is signed.
        word += char(std::tolower(static_cast<unsigned char>(s.front())));
        s.remove_prefix(1);
    }
    s = Trim(s);
    return word;
}

std::optional<std::uint32_t> ParseContext(std::string_view word) {
    // Ten digits are enough for 4294967295, and even 9999999999 fits in 64 bits, so the sum below
    // cannot overflow. Longer words fail even when they only have extra leading zeros.
    if (word.empty() || word.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        v = v * 10 + std::uint64_t(c - '0');
    }
    if (v > 0xFFFFFFFFu) {
        return std::nullopt;
    }
    return std::uint32_t(v);
}

class Parser {
  public:
    std::optional<HelpFile> Run(std::string_view text, ParseError* error) {
        int lineNo = 0;
        while (!text.empty() || lineNo == 0) {
            std::size_t nl = text.find('\n');
            std::string_view line = text.substr(0, nl);
            text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
            ++lineNo;
            if (!Line(line)) {
                if (error) {
                    *error = ParseError{lineNo, reason_};
                }
                return std::nullopt;
            }
            if (nl == std::string_view::npos) {
                break;
            }
        }
        // The last paragraph may have no blank line after it.
        EndParagraph();
        if (file_.topics.empty()) {
            if (error) {
                *error = ParseError{lineNo, Utf8ToCp1251("в файле нет ни одного раздела")};
            }
            return std::nullopt;
        }
        if (!haveContents_) {
            file_.contents = 0;
        }
        // file_ is a member, so without the move it would be copied. The parser cannot be run
        // again afterwards.
        return std::move(file_);
    }

  private:
    bool Fail(const char* utf8) {
        reason_ = Utf8ToCp1251(utf8);
        return false;
    }

    void EndParagraph() {
        if (!paragraph_.empty() && !file_.topics.empty()) {
            file_.topics.back().paragraphs.push_back(std::move(paragraph_));
        }
        // A moved-from string has unspecified contents, so it is cleared before the next paragraph
        // starts.
        paragraph_.clear();
    }

    bool Line(std::string_view raw) {
        // The markers count only in the first column: " .topic" is plain text. A comment line does
        // not end a paragraph, so text before and after it is joined.
        if (!raw.empty() && raw.front() == ';') {
            return true;
        }
        // Tested before the single dot, so that text can begin with one: "..name" becomes the text
        // ".name".
        if (raw.size() >= 2 && raw[0] == '.' && raw[1] == '.') {
            return Text(raw.substr(1));
        }
        if (!raw.empty() && raw.front() == '.') {
            return Directive(raw.substr(1));
        }
        return Text(raw);
    }

    bool Text(std::string_view raw) {
        std::string_view line = Trim(raw);
        if (line.empty()) {
            EndParagraph();
            return true;
        }
        if (file_.topics.empty()) {
            return Fail("текст до первого раздела");
        }
        // Lines of one paragraph are joined by a single space: "one" and "two" become "one two".
        if (!paragraph_.empty()) {
            paragraph_ += ' ';
        }
        paragraph_.append(line);
        return true;
    }

    bool Directive(std::string_view rest) {
        std::string name = TakeWord(rest);
        if (name == "title") {
            // A later .title replaces an earlier one, and an empty title is accepted.
            file_.title = std::string(rest);
            return true;
        }
        if (name == "topic") {
            std::string number = TakeWord(rest);
            std::optional<std::uint32_t> context = ParseContext(number);
            if (!context) {
                return Fail("номер раздела должен быть числом от 0 до 4294967295");
            }
            // insert reports false in second when the number is already there, so each topic of a
            // parsed file has its own number.
            if (!contexts_.insert(*context).second) {
                return Fail("раздел с таким номером уже есть");
            }
            // The pending paragraph belongs to the previous topic and must be stored before the
            // new one becomes the last.
            EndParagraph();
            file_.topics.push_back(Topic{*context, std::string(rest), {}});
            return true;
        }
        if (name == "contents") {
            if (file_.topics.empty()) {
                return Fail("директива .contents вне раздела");
            }
            if (haveContents_) {
                return Fail("раздел содержания указан дважды");
            }
            haveContents_ = true;
            // Marks the topic being read: inside the third topic the index is 2.
            file_.contents = file_.topics.size() - 1;
            return true;
        }
        return Fail("неизвестная директива");
    }

    HelpFile file_;
    std::unordered_set<std::uint32_t> contexts_;  // of the topics so far
    std::string paragraph_;
    bool haveContents_ = false;
    std::string reason_;
};

}  // namespace

std::optional<HelpFile> ParseHelpFile(std::string_view text, ParseError* error) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        // The parser works on views into this string, so it has to outlive Run; the resulting
        // HelpFile holds its own copies.
        std::string converted = Utf8ToCp1251(text.substr(3));
        return Parser().Run(converted, error);
    }
    return Parser().Run(text, error);
}

}  // namespace platform::help
