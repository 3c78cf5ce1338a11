/*
 * Finds one numbered statement in the statements file. LoadStatement reads the whole file into
 * memory and hands the bytes to FindStatement, which converts them if they are UTF-8, collects the
 * lines after the matching header and joins them. Nothing is cached, so each call reads the file
 * again. Every failure, from a file that does not open to a statement without text, ends in the
 * same not-found string.
 */
#include "problem/statements_file.h"

#include <charconv>
#include <fstream>
#include <vector>

#include "hostlink/environment.h"
#include "platform/cp1251.h"
#include "platform/paths.h"
#include "problem_ids.h"
#include "problem_strings.h"

const char* const ProblemStatementsFile = "PROBLEM.TXT";

namespace {

// A statements file larger than this is not read.
constexpr std::streamoff kMaxFileSize = 4 * 1024 * 1024;

// The result is a view into the caller's bytes and lives only as long as they do.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

bool IsBlank(std::string_view s) {
    return Trim(s).empty();
}

// For a ".problem N" line: whether it is one, and its number (nothing when unreadable).
bool IsHeader(std::string_view line, std::optional<int>& number) {
    constexpr std::string_view kHeader = ".problem";
    line = Trim(line);
    if (line.substr(0, kHeader.size()) != kHeader) {
        return false;
    }
    std::string_view rest = line.substr(kHeader.size());
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') {
        return false;  // another word that starts so
    }
    rest = Trim(rest);
    // A header with an unreadable number, such as ".problem 7a", still counts as a header: it ends
    // the statement before it but starts none.
    number.reset();
    int n = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (error == std::errc() && end == rest.data() + rest.size()) {
        number = n;
    }
    return true;
}

}  // namespace

std::optional<std::string> FindStatement(std::string_view fileBytes, int number) {
    // Declared outside the block below because fileBytes and the collected line views point into
    // it until the text is joined.
    std::string converted;
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (fileBytes.substr(0, kBom.size()) == kBom) {
        converted = platform::Utf8ToCp1251(fileBytes.substr(kBom.size()));
        fileBytes = converted;
    }
    std::vector<std::string_view> lines;
    bool inside = false;
    bool found = false;
    std::size_t pos = 0;
    // A last line without a newline sets pos to size + 1 and ends the loop. After a final newline
    // pos equals size, which gives one empty line that the trimming below drops.
    while (pos <= fileBytes.size() && !found) {
        std::size_t eol = fileBytes.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = fileBytes.size();
        }
        std::string_view line = fileBytes.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Only a semicolon in the first column marks a comment; an indented one stays part of the
        // text.
        if (!line.empty() && line.front() == ';') {
            continue;
        }
        std::optional<int> n;
        if (IsHeader(line, n)) {
            // Even a header with the same number ends the statement, so of two statements with one
            // number the first is used.
            if (inside) {
                found = true;  // the statement ends at the next header
            } else {
                inside = n && *n == number;
            }
            continue;
        }
        if (inside) {
            lines.push_back(line);
        }
    }
    while (!lines.empty() && IsBlank(lines.back())) {
        lines.pop_back();
    }
    std::size_t first = 0;
    while (first < lines.size() && IsBlank(lines[first])) {
        ++first;
    }
    // A header followed by nothing but blank lines counts as not found.
    if (first == lines.size()) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) {
            text += '\n';
        }
        text += lines[i];
    }
    return text;
}

std::string LoadStatement(int number) {
    const std::string path = platform::ResolvePath(TEnvironment::startPath + ProblemStatementsFile);
    std::ifstream in(path, std::ios::binary);
    if (in) {
        in.seekg(0, std::ios::end);
        // tellg gives -1 on failure, which the range check rejects before it could become a buffer
        // size.
        const std::streamoff size = in.tellg();
        if (size >= 0 && size <= kMaxFileSize) {
            std::string bytes(std::size_t(size), '\0');
            in.seekg(0);
            if (in.read(bytes.data(), size)) {
                if (auto text = FindStatement(bytes, number)) {
                    return *text;
                }
            }
        }
    }
    return ProblemString(IDS_STATEMENTNOTFOUND);
}
