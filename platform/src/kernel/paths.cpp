// Path translation and case-insensitive resolution.
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/cp1251.h"

namespace platform {
namespace {

// Turns paths written with backslashes and in any letter case into paths that exist on a
// case-sensitive disk. ResolvePath translates the separators, then walks the components and
// searches a directory only where the exact spelling is absent. ResolvePathInside builds on it and
// on JoinPath, and accepts the result only if its real location lies below the given directory.
bool Exists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

// Folds an entry name for comparison: its bytes, or its code page 1251 form when it is UTF-8
// with non-ASCII characters (names on disk may be UTF-8 while the system's texts are 1251).
bool NameMatches(std::string_view entry, std::string_view wanted) {
    if (Cp1251EqualNoCase(entry, wanted)) {
        return true;
    }
    bool ascii = true;
    for (char c : entry) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // An ASCII name has the same bytes in both encodings, so converting it could not change the
    // failed comparison.
    if (ascii) {
        return false;
    }
    auto converted = Utf8ToCp1251Exact(entry);
    return converted && Cp1251EqualNoCase(*converted, wanted);
}

// The entry of dir matching name without regard to case; the smallest such name when there
// are several, so the choice does not depend on the directory order.
std::optional<std::string> FindNoCase(const std::string& dir, const std::string& name) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> d(::opendir(dir.empty() ? "." : dir.c_str()));
    if (!d) {
        return std::nullopt;
    }
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(d.get())) {
        std::string_view entry(e->d_name);
        if (entry == "." || entry == "..") {
            continue;
        }
        // Names compare by bytes, so between "README" and "Readme" the first wins, as 'E' sorts
        // before 'e'.
        if (NameMatches(entry, name) && (!best || entry < *best)) {
            best = std::string(entry);
        }
    }
    return best;
}

// Empty components are kept, so joining the parts with '/' gives the path back: "/a//b" splits
// into "", "a", "" and "b".
std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The real path of the longest part of path that exists, followed by the rest, normalised.
std::optional<std::string> RealPrefix(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        return std::nullopt;
    }
    std::filesystem::path real = std::filesystem::weakly_canonical(absolute, ec);
    if (ec) {
        return std::nullopt;
    }
    return real.lexically_normal().string();
}

}  // namespace

std::string TranslatePath(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

std::string ResolvePath(const std::string& path) {
    const std::string translated = TranslatePath(path);
    // An exact spelling wins over any case-insensitive match and needs no directory search.
    if (translated.empty() || Exists(translated)) {
        return translated;
    }
    const std::vector<std::string> parts = SplitComponents(translated);
    std::string result;
    bool resolving = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (i > 0) {
            result += '/';
        }
        // After the first component that is not found, the rest is copied as given, so a file yet
        // to be created keeps the requested spelling.
        if (part.empty() || part == "." || part == ".." || !resolving) {
            result += part;
            continue;
        }
        const std::string dir = result;
        std::string candidate = dir + part;
        if (Exists(candidate)) {
            result = std::move(candidate);
            continue;
        }
        std::string dirForRead = dir;
        // The root keeps its slash, because FindNoCase reads an empty name as the current
        // directory.
        if (!dirForRead.empty() && dirForRead != "/") {
            dirForRead.pop_back();  // the separator just appended
        }
        if (auto found = FindNoCase(dirForRead, part)) {
            result = dir + *found;
        } else {
            result = std::move(candidate);
            resolving = false;
        }
    }
    return result;
}

std::string ResolvePathInside(const std::string& dir, const std::string& name) {
    const std::string resolved = ResolvePath(JoinPath(dir, name));
    // Both sides go through RealPrefix, so links and ".." are followed before the comparison.
    const std::optional<std::string> root = RealPrefix(TranslatePath(dir.empty() ? "." : dir));
    const std::optional<std::string> real = RealPrefix(resolved);
    if (!root || !real) {
        return std::string();
    }
    // With the closing slash, "/data" does not accept "/database". The size test below also
    // refuses the directory itself.
    std::string prefix = *root;
    if (prefix.back() != '/') {
        prefix += '/';
    }
    return real->starts_with(prefix) && real->size() > prefix.size() ? resolved : std::string();
}

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string n = TranslatePath(name);
    // An absolute name replaces dir instead of being appended to it.
    if (dir.empty() || (!n.empty() && n.front() == '/')) {
        return n;
    }
    std::string d = TranslatePath(dir);
    if (d.back() != '/') {
        d += '/';
    }
    return d + n;
}

}  // namespace platform
