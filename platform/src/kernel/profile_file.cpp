// Reading profile files without blocking, and the locked read-modify-write that replaces them.
#include "kernel/profile_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

namespace platform::profile_file {
namespace {

// How long a writer waits for its turn before it gives up with an error.
constexpr auto kLockWait = std::chrono::seconds(10);

bool ReadAll(int fd, std::string& out) {
    out.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        if (out.size() + static_cast<std::size_t>(n) > kMaxSize) {
            return false;
        }
        out.append(chunk, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a profile name stands for: a link is followed, so the link itself stays.
std::string RealTarget(const std::string& path) {
    struct stat lst;
    if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target = real;
            std::free(real);
            return target;
        }
    }
    return path;
}

// The open file is still the one the name stands for (no writer replaced or removed it).
bool SameFile(int fd, const std::string& path) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Waits for the lock until the deadline. Writers that replaced the file meanwhile make the
// caller lock the new file, which it does with the same deadline.
bool LockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(2));
    }
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// name is a temporary file of TemporaryName's pattern for base.
bool IsTemporaryOf(std::string_view name, std::string_view base) {
    const std::string prefix = "." + std::string(base) + ".tmp";
    if (!name.starts_with(prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && AllDigits(name.substr(0, dot)) &&
           AllDigits(name.substr(dot + 1));
}

// Removes the temporary files of base in dir that writers killed midway left: only names of
// our pattern, only regular files of this user, only those untouched for kStaleSeconds. Called
// under the profile's lock, when no live writer of ours has a temporary file of it.
void RemoveStaleTemporaries(const std::string& dir, std::string_view base) {
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> d(::opendir(dir.c_str()));
    if (!d) {
        return;
    }
    const int dfd = ::dirfd(d.get());
    const std::time_t now = std::time(nullptr);
    while (const dirent* e = ::readdir(d.get())) {
        if (!IsTemporaryOf(e->d_name, base)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_uid == ::geteuid() && now - st.st_mtime >= kStaleSeconds) {
            ::unlinkat(dfd, e->d_name, 0);
        }
    }
}

}  // namespace

ReadResult Read(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::kMissing : ReadResult::kError;
    }
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, out);
    ::close(fd);
    return ok ? ReadResult::kOk : ReadResult::kError;
}

std::string TemporaryName(std::string_view base, pid_t pid, unsigned counter) {
    return "." + std::string(base) + ".tmp" + std::to_string(pid) + "." + std::to_string(counter);
}

Update::Update(const std::string& path, bool createDirectory) : target_(RealTarget(path)) {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    bool madeDirectory = false;
    while (std::chrono::steady_clock::now() < deadline) {
        bool created = false;
        int fd = ::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd =
                ::open(target_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST) {
                continue;  // made by another writer meanwhile
            }
            if (fd < 0 && errno == ENOENT && createDirectory && !madeDirectory) {
                const auto parent = std::filesystem::path(target_).parent_path();
                std::error_code ec;
                std::filesystem::create_directories(parent, ec);
                madeDirectory = true;
                continue;
            }
            created = fd >= 0;
        }
        if (fd < 0) {
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !LockBefore(fd, deadline)) {
            ::close(fd);
            return;
        }
        if (!SameFile(fd, target_)) {
            ::close(fd);  // replaced or removed while this one waited: lock the new file
            continue;
        }
        if (!created && !ReadAll(fd, content_)) {
            ::close(fd);
            return;
        }
        fd_ = fd;
        created_ = created;
        return;
    }
}

Update::~Update() {
    if (fd_ < 0) {
        return;
    }
    if (created_ && !saved_) {
        ::unlink(target_.c_str());  // still ours: nobody else can hold the lock
    }
    ::close(fd_);
}

bool Update::Save(std::string_view data) {
    if (fd_ < 0 || saved_) {
        return false;
    }
    const std::size_t slash = target_.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    RemoveStaleTemporaries(dir.empty() ? "." : dir, base);

    static std::atomic<unsigned> counter{0};
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = dir + TemporaryName(base, ::getpid(), counter.fetch_add(1));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    struct stat st;
    bool ok = WriteAll(fd, data);
    if (ok && !created_ && ::fstat(fd_, &st) == 0) {
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    saved_ = true;
    return true;
}

}  // namespace platform::profile_file
