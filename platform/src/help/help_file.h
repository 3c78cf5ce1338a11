// Help files of the platform: a plain-text format of topics, each with a context number, a
// title and paragraphs, one of them the contents topic (format in docs/helpfile.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::help {

struct Topic {
    std::uint32_t context = 0;
    std::string title;                    // code page 1251
    std::vector<std::string> paragraphs;  // code page 1251, one line each
};

struct HelpFile {
    std::string title;  // the file's own title; empty when it has none
    std::vector<Topic> topics;
    std::size_t contents = 0;  // index of the contents topic

    // The topic with the context number (the first one when several have it), or null.
    const Topic* Find(std::uint32_t context) const;
    const Topic* Contents() const { return topics.empty() ? nullptr : &topics[contents]; }
};

struct ParseError {
    int line = 0;        // 1-based
    std::string reason;  // code page 1251
};

// Parses the text of a help file (code page 1251, or UTF-8 after a byte-order mark). A file
// without topics is an error, and so is a malformed directive.
std::optional<HelpFile> ParseHelpFile(std::string_view text, ParseError* error = nullptr);

}  // namespace platform::help
