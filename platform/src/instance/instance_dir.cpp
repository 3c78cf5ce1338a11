// The instance directory: chosen from the environment, created private, and refused unless it
// is private to this user.
#include "instance/instance_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "display/backend.h"
#include "display/headless.h"

namespace platform::instance {

bool LookupEnabled() {
    const char* dir = std::getenv("LAB_INSTANCE_DIR");
    // A program that chose the desktop asks before it opens its display.
    return (dir && *dir) || display::SdlChosen() || !display::Current().Headless();
}

namespace {

bool PrivateDirectory(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        return false;
    }
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Said once for each directory refused: the rule that keeps one instance is off without it.
void ReportRefused(const std::string& path, const char* why) {
    static std::mutex mutex;
    static std::set<std::string> told;
    std::lock_guard lock(mutex);
    if (told.insert(path).second) {
        std::fprintf(stderr,
                     "%s: the instance directory %s %s; a new start cannot find the running "
                     "instance, so more than one may run\n",
                     program_invocation_short_name, path.c_str(), why);
    }
}

bool MakePrivate(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        ReportRefused(path, "cannot be made");
        return false;
    }
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        ReportRefused(path, "is not a plain directory (a link or another file)");
        return false;
    }
    if (st.st_uid != ::getuid()) {
        ReportRefused(path, "belongs to another user");
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        ReportRefused(path,
                      ("is open to others (make it private: chmod 700 " + path + ")").c_str());
        return false;
    }
    return true;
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
