// File names as the system writes them: '\' is accepted as a separator, and a name that does not
// exist with its exact case is matched case-insensitively (ASCII and code page 1251 letters)
// within its directory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Replaces every '\' with '/'.
std::string TranslatePath(std::string_view path);

// The translated path with each component that does not exist as written replaced by an entry of
// its directory that matches it case-insensitively. Components after the first one that matches
// nothing are kept as written, so a path that matches nothing comes back translated. Only plain
// directory reads are used.
std::string ResolvePath(const std::string& path);

// ResolvePath(JoinPath(dir, name)) when the file it names, with every link followed, lies inside
// dir (also with its links followed); empty when it reaches outside. A name still to be made is
// judged by the part of it that exists.
std::string ResolvePathInside(const std::string& dir, const std::string& name);

// dir + '/' + name, translating separators; an absolute name or an empty dir gives the name.
std::string JoinPath(std::string_view dir, std::string_view name);

}  // namespace platform
