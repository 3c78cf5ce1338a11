// The instance directory: chosen from the environment, created private, and refused unless it
// is private to this user.
#include "instance/instance_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "display/backend.h"

namespace platform::instance {

bool LookupEnabled() {
    const char* dir = std::getenv("LAB_INSTANCE_DIR");
    return (dir && *dir) || !display::Current().Headless();
}

namespace {

bool PrivateDirectory(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool MakePrivate(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    return PrivateDirectory(path);
}

}  // namespace

std::optional<std::string> InstanceDirectory() {
    if (const char* dir = std::getenv("LAB_INSTANCE_DIR"); dir && *dir) {
        return MakePrivate(dir) ? std::optional<std::string>(dir) : std::nullopt;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::string base = runtime;
        if (PrivateDirectory(base)) {
            std::string dir = base + "/labdesk";
            return MakePrivate(dir) ? std::optional<std::string>(dir) : std::nullopt;
        }
    }
    std::string dir = "/tmp/labdesk-" + std::to_string(::getuid());
    return MakePrivate(dir) ? std::optional<std::string>(dir) : std::nullopt;
}

std::string SocketPath(const std::string& dir, long pid) {
    return dir + "/" + std::to_string(pid) + ".sock";
}

}  // namespace platform::instance
