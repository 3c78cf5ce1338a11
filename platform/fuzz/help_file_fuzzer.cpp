// Feeds arbitrary bytes to the help file parser: any input is a help file or an error with its
// line, never a crash or a hang, and a parsed file keeps what the format promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "help/help_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::help;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ParseError error;
    const auto file = ParseHelpFile(text, &error);
    if (!file) {
        if (error.line < 1 || error.reason.empty()) {
            std::abort();
        }
        return 0;
    }
    if (file->topics.empty() || file->contents >= file->topics.size() || !file->Contents()) {
        std::abort();
    }
    for (const Topic& t : file->topics) {
        if (file->Find(t.context) != &t) {
            std::abort();  // topic numbers are unique
        }
        for (const std::string& p : t.paragraphs) {
            if (p.empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
