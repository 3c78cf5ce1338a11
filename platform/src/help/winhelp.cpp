// WinHelp: finds and reads the help file, picks the topic and hands the page to the help window.
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>

#include "help/help_file.h"
#include "help/help_on_help.h"
#include "help/help_viewer.h"
#include "platform/cp1251.h"
#include "platform/paths.h"
#include "win/windows.h"

namespace platform::help {
namespace {

// Turns WinHelp commands into pages for the help window. PageFor locates the file, reads it whole,
// parses it and picks the topic; a failure on the way becomes a message page, so the user still
// sees a window and WinHelp returns TRUE if it opened. HELP_HELPONHELP uses the built-in text and
// needs no file. Page text is in code page 1251, so the UTF-8 literals here go through Cp first.
constexpr std::streamoff kMaxFileSize = 8 << 20;

std::string Cp(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

bool IsFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "/app/help/a.hlp" gives "/app/help". A path without a slash gives an empty string, which Locate
// skips.
std::string DirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A null module means the program itself. The path is translated before DirectoryOf, which splits
// only at '/'.
std::string ModuleDirectory(HINSTANCE module) {
    char buffer[4096] = {};
    int n = GetModuleFileName(module, buffer, int(sizeof buffer));
    return n > 0 ? DirectoryOf(TranslatePath(std::string(buffer, std::size_t(n)))) : std::string();
}

// The help file a name stands for: as given, else next to the owner's module or the program.
std::optional<std::string> Locate(HWND owner, const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    std::string given = ResolvePath(name);
    if (IsFile(given)) {
        return given;
    }
    std::string translated = TranslatePath(name);
    // An absolute path names one place only, so it is not looked for in the module directories.
    if (translated.front() == '/') {
        return std::nullopt;
    }
    // The owner's module comes before the program, so a library's own help file wins over one of
    // the same name beside the program.
    std::string dirs[] = {owner ? ModuleDirectory(GetWindowInstance(owner)) : std::string(),
                          ModuleDirectory(nullptr)};
    for (const std::string& dir : dirs) {
        if (dir.empty()) {
            continue;
        }
        std::string candidate = ResolvePath(JoinPath(dir, translated));
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::string Quoted(const std::string& name) {
    return "\xAB" + name + "\xBB";  // guillemets of code page 1251
}

// The title is converted here, but the text must already be in code page 1251, because it contains
// the file name as the caller gave it.
Page Message(const char* titleUtf8, std::string text) {
    Page page;
    page.caption = Cp("Справка");
    page.title = Cp(titleUtf8);
    page.paragraphs.push_back(std::move(text));
    page.message = true;
    return page;
}

Page TopicPage(const HelpFile& file, const Topic& topic, const std::string& name) {
    Page page;
    // The file name stands in for the title in the caption when the help file has none.
    page.caption = Cp("Справка - ") + (file.title.empty() ? name : file.title);
    page.title = topic.title;
    page.paragraphs = topic.paragraphs;
    return page;
}

// The page for a topic of the named file: the topic, or a message saying what is missing.
// context null means the contents topic.
Page PageFor(HWND owner, const std::string& name, const std::uint32_t* context) {
    std::optional<std::string> path = Locate(owner, name);
    if (!path) {
        return Message("Файл справки не найден",
                       Cp("Не удаётся найти файл справки ") + Quoted(name) + ".");
    }
    std::ifstream in(*path, std::ios::binary);
    in.seekg(0, std::ios::end);
    // A size of -1 marks a file that could not be opened. The size is checked before the buffer is
    // allocated; exactly 8 MiB (8388608 bytes) is still accepted.
    std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    if (!in || size < 0 || size > kMaxFileSize) {
        return Message("Файл справки не прочитан",
                       Cp("Не удаётся прочитать файл справки ") + Quoted(name) + ".");
    }
    in.seekg(0);
    std::string text(std::size_t(size), '\0');
    in.read(text.data(), size);
    // A read that comes up short sets the fail state, so a partly read file is never parsed.
    if (!in) {
        return Message("Файл справки не прочитан",
                       Cp("Не удаётся прочитать файл справки ") + Quoted(name) + ".");
    }
    ParseError error;
    std::optional<HelpFile> file = ParseHelpFile(text, &error);
    if (!file) {
        return Message("Файл справки повреждён",
                       Cp("Файл справки ") + Quoted(name) + Cp(" повреждён: строка ") +
                           std::to_string(error.line) + ": " + error.reason + ".");
    }
    const Topic* topic = context ? file->Find(*context) : file->Contents();
    if (!topic) {
        return Message("Раздел не найден", Cp("В файле справки ") + Quoted(name) +
                                               Cp(" нет раздела с номером ") +
                                               std::to_string(*context) + ".");
    }
    return TopicPage(*file, *topic, name);
}

}  // namespace
}  // namespace platform::help

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data) {
    using namespace platform::help;
    // A null file name becomes an empty one, which Locate refuses, so the user gets the "not
    // found" page.
    std::string name = helpFile ? helpFile : "";
    switch (command) {
        case HELP_CONTENTS:
            return ShowPage(PageFor(hwnd, name, nullptr)) ? TRUE : FALSE;
        case HELP_CONTEXT: {
            // Topic numbers are 32 bits wide; higher bits of data are dropped.
            auto context = std::uint32_t(data);
            return ShowPage(PageFor(hwnd, name, &context)) ? TRUE : FALSE;
        }
        case HELP_HELPONHELP: {
            const HelpFile& file = HelpOnHelp();
            const Topic* topic = file.Contents();
            if (!topic) {
                return FALSE;
            }
            return ShowPage(TopicPage(file, *topic, file.title)) ? TRUE : FALSE;
        }
        case HELP_QUIT:
            CloseViewer();
            // Succeeds even when no help window is open.
            return TRUE;
        default:
            return FALSE;
    }
}
