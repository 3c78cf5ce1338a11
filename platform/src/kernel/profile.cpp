// Profile files: reading and writing sections and keys with the rules of Windows.
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "kernel/profile_file.h"
#include "platform/cp1251.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "win/winbase.h"

namespace platform {
namespace {

// Implements the profile calls on top of a line-by-line model of the file. Parse keeps each line's
// text and line end, Classify interprets a line when asked, and edits change only the lines
// concerned before Serialize joins them again. Nothing is cached: a query loads the file anew, and
// Write holds a profile_file::Update from reading to saving. This mutex keeps the threads of the
// process from overlapping in that work, while Update's file lock does the same between writers in
// different processes. The public functions at the end only choose the path and pass on to GetInt,
// GetString or Write.
std::mutex g_profileMutex;

// '\n' is absent because Parse has already split on it, while a stray '\r' inside a line can
// remain and is trimmed as a blank.
constexpr std::string_view kBlanks = " \t\r\f\v";

// The result is a view into the argument and lives no longer than its characters do.
std::string_view Trim(std::string_view s) {
    const std::size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) {
        return {};
    }
    const std::size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// Used for the default string, whose leading blanks are kept.
std::string_view TrimRight(std::string_view s) {
    const std::size_t e = s.find_last_not_of(kBlanks);
    return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
}

// Keeping the line end with each line lets untouched lines go back byte for byte, even in a file
// that mixes styles.
struct Line {
    std::string text;  // without the line end
    std::string eol;   // "\r\n", "\n" or "" for a last line without one
};

// kOther is a non-blank line without '='. Lookups pass over it, and it disappears only when its
// whole section is deleted.
enum class Kind { kBlank, kComment, kSection, kKey, kOther };

// The views point into the text given to Classify, so an Entry must not be used after that line is
// changed or moved.
struct Entry {
    Kind kind = Kind::kBlank;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

// The order of the tests matters: "; a=b" is a comment and "[a=b]" a section, although both
// contain '='.
Entry Classify(const std::string& text) {
    Entry e;
    const std::string_view t = Trim(text);
    if (t.empty()) {
        return e;
    }
    if (t.front() == ';') {
        e.kind = Kind::kComment;
        return e;
    }
    if (t.front() == '[') {
        e.kind = Kind::kSection;
        // Text after the first ']' is ignored: in "[Main] x" it stands at index 5, so 4 characters
        // are taken. Without a ']' the rest of the line is the name.
        const std::size_t close = t.find(']');
        e.name =
            Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return e;
    }
    // The first '=' divides the line, so "a = b=c" has the name "a" and the value "b=c".
    const std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) {
        e.kind = Kind::kOther;
        return e;
    }
    e.kind = Kind::kKey;
    e.name = Trim(t.substr(0, eq));
    e.value = Trim(t.substr(eq + 1));
    return e;
}

struct Document {
    std::vector<Line> lines;
    std::string eol = "\r\n";  // the file's style; new files get CRLF
    bool exists = false;

    std::string Serialize() const {
        std::string out;
        std::size_t total = 0;
        for (const Line& l : lines) {
            total += l.text.size() + l.eol.size();
        }
        out.reserve(total);
        for (const Line& l : lines) {
            out += l.text;
            out += l.eol;
        }
        return out;
    }
};

Document Parse(std::string_view data) {
    Document doc;
    doc.exists = true;
    bool styleKnown = false;
    std::size_t pos = 0;
    while (pos < data.size()) {
        const std::size_t nl = data.find('\n', pos);
        Line line;
        // A last line without a line end keeps an empty eol, so saving does not add one unasked.
        if (nl == std::string_view::npos) {
            line.text.assign(data.substr(pos));
            pos = data.size();
        } else {
            std::size_t end = nl;
            // The test against pos keeps an empty line from looking at the byte before its own
            // start, which for the first line would lie outside the data.
            if (end > pos && data[end - 1] == '\r') {
                --end;
                line.eol = "\r\n";
            } else {
                line.eol = "\n";
            }
            line.text.assign(data.substr(pos, end - pos));
            pos = nl + 1;
            // The first line end found sets the style for lines added later; existing lines keep
            // their own.
            if (!styleKnown) {
                doc.eol = line.eol;
                styleKnown = true;
            }
        }
        doc.lines.push_back(std::move(line));
    }
    return doc;
}

std::optional<Document> Load(const std::string& path) {
    std::string data;
    switch (profile_file::Read(path, data)) {
        case profile_file::ReadResult::kOk:
            return Parse(data);
        case profile_file::ReadResult::kMissing:
            // A missing file is an empty document in which lookups find nothing. Only a read error
            // gives nullopt, and the queries answer that with their defaults or empty lists as
            // well.
            return Document{};
        case profile_file::ReadResult::kError:
            break;
    }
    return std::nullopt;
}

// Indices of the header lines of every section named name.
std::vector<std::size_t> FindSections(const Document& doc, std::string_view name) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const Entry e = Classify(doc.lines[i].text);
        if (e.kind == Kind::kSection && Cp1251EqualNoCase(e.name, name)) {
            found.push_back(i);
        }
    }
    return found;
}

// One past the last line of the section whose header is at index header.
std::size_t SectionEnd(const Document& doc, std::size_t header) {
    std::size_t i = header + 1;
    // A header of any name ends the section, even one that repeats the same name.
    while (i < doc.lines.size() && Classify(doc.lines[i].text).kind != Kind::kSection) {
        ++i;
    }
    return i;
}

// The line index of the first key named key in the sections named section.
std::optional<std::size_t> FindKey(const Document& doc, std::string_view section,
                                   std::string_view key) {
    // Sections that share a name are searched in file order as if they were one. The first
    // matching key hides later duplicates.
    for (std::size_t h : FindSections(doc, section)) {
        const std::size_t end = SectionEnd(doc, h);
        for (std::size_t i = h + 1; i < end; ++i) {
            const Entry e = Classify(doc.lines[i].text);
            if (e.kind == Kind::kKey && Cp1251EqualNoCase(e.name, key)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

// Names in file order, each once (compared without regard to case).
class NameList {
  public:
    void Add(std::string_view name) {
        // In a list of NUL-terminated names an empty one would read as the end of the list.
        if (name.empty()) {
            return;
        }
        std::string folded(name);
        for (char& c : folded) {
            c = static_cast<char>(Cp1251ToLower(static_cast<unsigned char>(c)));
        }
        // insert tells whether the folded form is new, so the first spelling is the one listed:
        // "Path" followed by "PATH" gives only "Path".
        if (seen_.insert(std::move(folded)).second) {
            names_.emplace_back(name);
        }
    }
    const std::vector<std::string>& Names() const { return names_; }

  private:
    // Holds the lower-case forms for comparison, while names_ keeps the spelling and order of the
    // file.
    std::unordered_set<std::string> seen_;
    std::vector<std::string> names_;
};

std::vector<std::string> SectionNames(const Document& doc) {
    NameList names;
    for (const Line& l : doc.lines) {
        const Entry e = Classify(l.text);
        if (e.kind == Kind::kSection) {
            names.Add(e.name);
        }
    }
    return names.Names();
}

std::vector<std::string> KeyNames(const Document& doc, std::string_view section) {
    NameList names;
    for (std::size_t h : FindSections(doc, section)) {
        const std::size_t end = SectionEnd(doc, h);
        for (std::size_t i = h + 1; i < end; ++i) {
            const Entry e = Classify(doc.lines[i].text);
            if (e.kind == Kind::kKey) {
                names.Add(e.name);
            }
        }
    }
    return names.Names();
}

// Needs size to be at least 1, which GetString checks. The count returned leaves out the NUL:
// "hello" with size 4 stores "hel" and returns 3.
int CopyString(std::string_view s, char* buffer, int size) {
    const std::size_t n = std::min(s.size(), static_cast<std::size_t>(size - 1));
    if (n > 0) {
        std::memcpy(buffer, s.data(), n);
    }
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// Names, each NUL-terminated, and a final NUL; a list that does not fit is cut to size - 2
// characters followed by two NULs.
int CopyList(const std::vector<std::string>& names, char* buffer, int size) {
    std::string list;
    for (const std::string& n : names) {
        list += n;
        list += '\0';
    }
    if (list.empty()) {
        buffer[0] = '\0';
        if (size > 1) {
            buffer[1] = '\0';
        }
        return 0;
    }
    const std::size_t cap = static_cast<std::size_t>(size);
    // The names "a" and "bc" take 5 bytes with their NULs, and 6 with the final one. Size 6
    // returns 5; size 5 stores "a", NUL, "b" and two NULs, and returns 3.
    if (list.size() + 1 <= cap) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int>(list.size());
    }
    // With size 1, cap - 2 below would wrap round to a huge length.
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), cap - 2);
    buffer[cap - 2] = '\0';
    buffer[cap - 1] = '\0';
    return size - 2;
}

// Removes one pair of quotes, which is how a value can keep blanks at its ends. A lone quote or an
// unmatched one stays.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// Optional blanks, optional '-', decimal digits up to the first non-digit; the 16-bit result.
// Arithmetic wraps modulo 2^32, which keeps the low 16 bits exact for any length of digits.
UINT ParseProfileInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    // "12abc" gives 12, and "70000" gives 70000 - 65536 = 4464. Text without leading digits gives
    // 0, not the caller's default.
    std::uint32_t v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10u + static_cast<std::uint32_t>(s[i] - '0');
        ++i;
    }
    if (negative) {
        // Unsigned subtraction is defined to wrap, so "-1" becomes 0xFFFFFFFF and the mask leaves
        // 65535.
        v = 0u - v;
    }
    return v & 0xFFFFu;
}

// Gives defaults the same 16-bit range as values read from the file: -1 comes back as 65535.
UINT Truncate16(INT v) {
    return static_cast<UINT>(v) & 0xFFFFu;
}

// fileName must not be null, since it is turned into a std::string; the callers test it first.
std::string ProfilePath(LPCSTR fileName) {
    return ResolvePath(fileName);
}

// A line break inside a name or value would become extra lines, perhaps a new section, at the next
// Parse.
bool ValidName(std::string_view s) {
    return s.find_first_of("\r\n") == std::string_view::npos;
}

UINT GetInt(LPCSTR section, LPCSTR key, INT defaultValue, const std::string& path) {
    if (!section || !key || path.empty()) {
        return Truncate16(defaultValue);
    }
    std::lock_guard lock(g_profileMutex);
    const std::optional<Document> doc = Load(path);
    if (!doc) {
        return Truncate16(defaultValue);
    }
    const auto line = FindKey(*doc, Trim(section), Trim(key));
    if (!line) {
        return Truncate16(defaultValue);
    }
    return ParseProfileInt(Classify(doc->lines[*line].text).value);
}

int GetString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
              const std::string& path) {
    // CopyString and CopyList rely on this check, as they write at least one byte.
    if (!buffer || size <= 0) {
        return 0;
    }
    const std::string_view def = TrimRight(defaultValue ? defaultValue : "");
    std::lock_guard lock(g_profileMutex);
    const std::optional<Document> doc = path.empty() ? std::nullopt : Load(path);
    // A null section asks for the list of section names, whatever key is; a null key asks for the
    // key names of the section. The default plays no part in either.
    if (!section) {
        return CopyList(doc ? SectionNames(*doc) : std::vector<std::string>{}, buffer, size);
    }
    if (!key) {
        return CopyList(doc ? KeyNames(*doc, Trim(section)) : std::vector<std::string>{}, buffer,
                        size);
    }
    if (doc) {
        // A key that is present but has no value returns an empty string, not the default.
        if (const auto line = FindKey(*doc, Trim(section), Trim(key))) {
            return CopyString(Unquote(Classify(doc->lines[*line].text).value), buffer, size);
        }
    }
    return CopyString(def, buffer, size);
}

// Makes sure the line before index i (if any) ends with a line end.
void TerminateLineBefore(Document& doc, std::size_t i) {
    // Otherwise new text would run on from an unfinished last line: "a=1" and "b=2" would become
    // "a=1b=2".
    if (i > 0 && doc.lines[i - 1].eol.empty()) {
        doc.lines[i - 1].eol = doc.eol;
    }
}

// The null arguments choose the action: a null key deletes the section, a null value deletes the
// key, and with both present the value is set. All names are checked before Update is built,
// because its constructor may create the file.
bool Write(LPCSTR section, LPCSTR key, LPCSTR value, const std::string& path, bool createDir) {
    if (!section) {
        return !key && !value;  // all null: nothing is cached, so nothing to flush
    }
    const std::string_view sec = Trim(section);
    // Classify ends a section name at the first ']', so a name containing one could not be found
    // again.
    if (sec.empty() || !ValidName(sec) || sec.find(']') != std::string_view::npos) {
        return false;
    }
    const std::string_view k = key ? Trim(key) : std::string_view{};
    // A key with '=' would be cut short when read back, and one starting with '[' or ';' would be
    // taken for a section or a comment.
    if (key && (k.empty() || !ValidName(k) || k.find('=') != std::string_view::npos ||
                k.front() == '[' || k.front() == ';')) {
        return false;
    }
    if (value && !ValidName(value)) {
        return false;
    }
    if (path.empty()) {
        return false;
    }

    std::lock_guard lock(g_profileMutex);
    // Update holds the file lock until the function returns, so no other writer using Update can
    // change the file between this read and the save.
    profile_file::Update update(path, createDir);
    if (!update.Ok()) {
        return false;
    }
    Document doc = update.Existed() ? Parse(update.Content()) : Document{};

    if (!key || !value) {
        // Deletion of a section or of a key.
        std::vector<bool> drop(doc.lines.size(), false);
        // Lines are only marked at first, so the indices from FindSections stay valid until the
        // search is over.
        bool any = false;
        for (std::size_t h : FindSections(doc, sec)) {
            const std::size_t end = SectionEnd(doc, h);
            // Deleting a section starts at its header, deleting a key just below it. Repeated
            // sections and keys all go, or a hidden duplicate would take effect next.
            for (std::size_t i = key ? h + 1 : h; i < end; ++i) {
                if (key) {
                    const Entry e = Classify(doc.lines[i].text);
                    if (e.kind != Kind::kKey || !Cp1251EqualNoCase(e.name, k)) {
                        continue;
                    }
                }
                drop[i] = true;
                any = true;
            }
        }
        // Having nothing to delete counts as success. The file is not rewritten, and one that
        // Update has just created is removed by its destructor.
        if (!any) {
            return true;
        }
        std::vector<Line> kept;
        kept.reserve(doc.lines.size());
        for (std::size_t i = 0; i < doc.lines.size(); ++i) {
            if (!drop[i]) {
                kept.push_back(std::move(doc.lines[i]));
            }
        }
        doc.lines = std::move(kept);
    } else if (const auto line = FindKey(doc, sec, k)) {
        // Replace the value, keeping the text up to and including '=' and the blanks after it.
        std::string& text = doc.lines[*line].text;
        // FindKey returns only lines with '=', so find succeeds. For "Size = 10" the '=' is at 5
        // and keep moves from 6 to 7, so writing 20 gives "Size = 20".
        std::size_t keep = text.find('=') + 1;
        while (keep < text.size() && (text[keep] == ' ' || text[keep] == '\t')) {
            ++keep;
        }
        std::string replaced = text.substr(0, keep) + value;
        // An unchanged line needs no save, which leaves the file as it is.
        if (replaced == text) {
            return true;
        }
        text = std::move(replaced);
    } else {
        const std::string newLine = std::string(k) + "=" + value;
        const std::vector<std::size_t> sections = FindSections(doc, sec);
        if (!sections.empty()) {
            // After the last non-blank line of the first section of that name.
            const std::size_t h = sections.front();
            std::size_t at = SectionEnd(doc, h);
            // Puts the new key above the blank lines that part this section from the next. With
            // the header at 0, a key at 1, blanks at 2 and 3 and the next header at 4, at goes
            // from 4 to 2. It stops just below the header.
            while (at > h + 1 && Trim(doc.lines[at - 1].text).empty()) {
                --at;
            }
            TerminateLineBefore(doc, at);
            doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(at),
                             Line{newLine, doc.eol});
        } else {
            TerminateLineBefore(doc, doc.lines.size());
            // One blank line sets the new section apart, unless the file is empty or already ends
            // in a blank line.
            if (!doc.lines.empty() && !Trim(doc.lines.back().text).empty()) {
                doc.lines.push_back(Line{"", doc.eol});
            }
            doc.lines.push_back(Line{"[" + std::string(sec) + "]", doc.eol});
            doc.lines.push_back(Line{newLine, doc.eol});
        }
    }

    // Edits reach the disk only here; Save writes a temporary file and renames it over the old
    // one, so readers see either the old or the new content.
    return update.Save(doc.Serialize());
}

}  // namespace

// The first setting that is present and not empty wins: a full file path, then the configuration
// directory, then the home directory. The user database and finally the current directory stand in
// for a missing home.
std::string SystemProfilePath() {
    if (const char* p = std::getenv("LAB_WIN_INI"); p && *p) {
        return TranslatePath(p);
    }
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        return JoinPath(x, "labdesk/WIN.INI");
    }
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    } else {
        home = ".";
    }
    return JoinPath(home, ".config/labdesk/WIN.INI");
}

}  // namespace platform

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    // A null file name becomes an empty path, for which GetInt returns the default.
    return platform::GetInt(section, key, defaultValue,
                            fileName ? platform::ProfilePath(fileName) : std::string());
}

int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName) {
    return platform::GetString(section, key, defaultValue, buffer, size,
                               fileName ? platform::ProfilePath(fileName) : std::string());
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (!fileName) {
        return FALSE;
    }
    // Passing false means that a missing parent directory makes the write fail instead of being
    // created.
    return platform::Write(section, key, value, platform::ProfilePath(fileName), false) ? TRUE
                                                                                        : FALSE;
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
    // The path is worked out on each call, so a changed environment takes effect at once, and
    // ResolvePath finds the file in another letter case.
    return platform::GetInt(section, key, defaultValue,
                            platform::ResolvePath(platform::SystemProfilePath()));
}

int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size) {
    return platform::GetString(section, key, defaultValue, buffer, size,
                               platform::ResolvePath(platform::SystemProfilePath()));
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
    // Passing true creates missing parent directories, since the user's configuration directory
    // may not exist before the first write.
    return platform::Write(section, key, value,
                           platform::ResolvePath(platform::SystemProfilePath()), true)
               ? TRUE
               : FALSE;
}
