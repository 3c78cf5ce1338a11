// The single-instance lock file: named after the program and its display, locked with flock,
// never removed (removing it would let a newcomer lock a fresh file beside the holder's).
#include "instance/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "display/headless.h"
#include "instance/instance_dir.h"
#include "win/windows.h"

namespace platform::instance {
namespace {

struct Held {
    std::string path;
    int fd = -1;
};

std::mutex& LockMutex() {
    static std::mutex m;
    return m;
}

Held& TheHeld() {
    static Held held;
    return held;
}

// The program module's file.
std::string ProgramPath() {
    char buffer[4096];
    const int n = ::GetModuleFileName(nullptr, buffer, sizeof buffer);
    return std::string(buffer, std::size_t(n > 0 ? n : 0));
}

// The display a desktop back end opens; the headless screen has none.
std::string DisplayName() {
    if (!display::SdlChosen()) {
        return {};
    }
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (const char* v = std::getenv(name); v && *v) {
            return std::string(name) + "=" + v;
        }
    }
    return {};
}

// Whether the open file is still the one the path names.
bool SameFile(int fd, const std::string& path) {
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::lstat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void ReportOnce(const std::string& path, const char* what) {
    static std::set<std::string> told;
    if (told.insert(path).second) {
        std::fprintf(stderr,
                     "%s: the instance lock %s %s; starting without the one-instance rule\n",
                     program_invocation_short_name, path.c_str(), what);
    }
}

std::optional<long> ReadHolder(int fd) {
    char text[32];
    ssize_t n = ::pread(fd, text, sizeof text, 0);
    return n > 0 ? ParseHolder(std::string_view(text, std::size_t(n))) : std::nullopt;
}

// Unwritten (a full disk), the lock still decides; the others then cannot reach the holder.
void WriteHolder(int fd) {
    const std::string text = std::to_string(long(::getpid())) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t n = ::pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

std::string LockFileName(std::string_view program, std::string_view display) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    auto mix = [&h](std::string_view s) {
        for (unsigned char c : s) {
            h = (h ^ c) * 1099511628211ull;
        }
    };
    mix(program);
    mix(std::string_view("\0", 1));
    mix(display);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.lock", static_cast<unsigned long long>(h));
    return name;
}

std::optional<long> ParseHolder(std::string_view text) {
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    long pid = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || pid <= 0 ||
        text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    return pid;
}

InstanceClaim ClaimInstance() {
    if (!LookupEnabled()) {
        return {};
    }
    std::optional<std::string> dir = InstanceDirectory();
    const std::string program = ProgramPath();
    if (!dir || program.empty()) {
        return {};
    }
    const std::string path = *dir + "/" + LockFileName(program, DisplayName());
    std::lock_guard lock(LockMutex());
    Held& held = TheHeld();
    if (held.fd >= 0) {
        if (held.path == path && SameFile(held.fd, path)) {
            return {ClaimState::Held, *dir, long(::getpid())};
        }
        ::close(held.fd);  // another directory now, or the file was taken away
        held = Held{};
    }
    // A file removed or replaced between opening and locking is opened again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            ReportOnce(path, "cannot be opened");
            return {};
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
            ::close(fd);
            ReportOnce(path, "is not a file of this user");
            return {};
        }
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            if (!SameFile(fd, path)) {
                ::close(fd);
                continue;
            }
            WriteHolder(fd);
            held = Held{path, fd};
            return {ClaimState::Held, *dir, long(::getpid())};
        }
        const int error = errno;
        std::optional<long> holder = ReadHolder(fd);
        ::close(fd);
        if (error != EWOULDBLOCK) {
            ReportOnce(path, "cannot be locked");
            return {};
        }
        return {ClaimState::Other, *dir, holder.value_or(0)};
    }
    return {ClaimState::Other, *dir, 0};
}

}  // namespace platform::instance
