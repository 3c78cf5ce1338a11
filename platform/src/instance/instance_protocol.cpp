// Encoding the requests and replies of instances, and the socket calls both sides share.
#include "instance/instance_protocol.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::instance {
namespace {

constexpr char kMagic[4] = {'L', 'A', 'B', 'I'};
constexpr std::uint8_t kVersion = 1;

void Put(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out += char((v >> (8 * i)) & 0xFF);
    }
}

class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Take(std::uint64_t& v, int bytes) {
        if (bytes_.size() < std::size_t(bytes)) {
            return false;
        }
        v = 0;
        for (int i = 0; i < bytes; ++i) {
            v |= std::uint64_t(static_cast<unsigned char>(bytes_[std::size_t(i)])) << (8 * i);
        }
        bytes_.remove_prefix(std::size_t(bytes));
        return true;
    }
    bool TakeText(std::string& s) {
        std::uint64_t n;
        if (!Take(n, 2) || bytes_.size() < n) {
            return false;
        }
        s.assign(bytes_.substr(0, n));
        bytes_.remove_prefix(n);
        return true;
    }
    bool Header() {
        if (bytes_.size() < 5 || std::memcmp(bytes_.data(), kMagic, 4) != 0 ||
            std::uint8_t(bytes_[4]) != kVersion) {
            return false;
        }
        bytes_.remove_prefix(5);
        return true;
    }
    bool AtEnd() const { return bytes_.empty(); }

  private:
    std::string_view bytes_;
};

std::string Header() {
    return std::string(kMagic, 4) + char(kVersion);
}

bool PutText(std::string& out, const std::string& s) {
    if (s.size() > 0xFFFF) {
        return false;
    }
    Put(out, s.size(), 2);
    out += s;
    return true;
}

}  // namespace

std::string EncodeRequest(const Request& r) {
    std::string out = Header();
    out += char(r.op);
    if (r.op == Op::Find) {
        out += char((r.hasClass ? 1 : 0) | (r.hasCaption ? 2 : 0));
        if (!PutText(out, r.hasClass ? r.className : "") ||
            !PutText(out, r.hasCaption ? r.caption : "")) {
            return {};
        }
    } else if (r.op == Op::Show) {
        Put(out, r.hwnd, 8);
        Put(out, std::uint32_t(r.cmd), 4);
    }
    return out;
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
    Reader in(bytes);
    std::uint64_t op, v;
    if (!in.Header() || !in.Take(op, 1)) {
        return std::nullopt;
    }
    Request r;
    if (op == std::uint8_t(Op::Find)) {
        r.op = Op::Find;
        if (!in.Take(v, 1) || v > 3 || !in.TakeText(r.className) || !in.TakeText(r.caption)) {
            return std::nullopt;
        }
        r.hasClass = (v & 1) != 0;
        r.hasCaption = (v & 2) != 0;
    } else if (op == std::uint8_t(Op::Show)) {
        r.op = Op::Show;
        std::uint64_t cmd;
        if (!in.Take(r.hwnd, 8) || !in.Take(cmd, 4)) {
            return std::nullopt;
        }
        r.cmd = std::int32_t(std::uint32_t(cmd));
    } else if (op == std::uint8_t(Op::Raise)) {
        r.op = Op::Raise;
    } else {
        return std::nullopt;
    }
    return in.AtEnd() ? std::optional<Request>(r) : std::nullopt;
}

std::string EncodeReply(const Reply& r) {
    std::string out = Header();
    out += char(r.status);
    Put(out, r.hwnd, 8);
    return out;
}

std::optional<Reply> DecodeReply(std::string_view bytes) {
    Reader in(bytes);
    std::uint64_t status;
    Reply r;
    if (!in.Header() || !in.Take(status, 1) || status > std::uint8_t(Status::Bad) ||
        !in.Take(r.hwnd, 8) || !in.AtEnd()) {
        return std::nullopt;
    }
    r.status = Status(status);
    return r;
}

void SetTimeouts(int fd, int timeoutMs) {
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

int ConnectTo(const std::string& path, int timeoutMs, bool* refused) {
    if (refused) {
        *refused = false;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) {
        return -1;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    SetTimeouts(fd, timeoutMs);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (refused) {
            *refused = errno == ECONNREFUSED;
        }
        ::close(fd);
        return -1;
    }
    return fd;
}

bool PeerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && len == sizeof cred &&
           cred.uid == ::getuid();
}

bool WriteFrame(int fd, std::string_view payload) {
    if (payload.empty() || payload.size() > kMaxFrame) {
        return false;
    }
    std::string frame;
    Put(frame, payload.size(), 4);
    frame.append(payload);
    std::size_t done = 0;
    while (done < frame.size()) {
        ssize_t n = ::send(fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

namespace {

bool ReadExactly(int fd, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::recv(fd, data + done, size - done, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFrame(int fd) {
    unsigned char head[4];
    if (!ReadExactly(fd, reinterpret_cast<char*>(head), 4)) {
        return std::nullopt;
    }
    std::size_t size = std::size_t(head[0]) | std::size_t(head[1]) << 8 |
                       std::size_t(head[2]) << 16 | std::size_t(head[3]) << 24;
    if (size == 0 || size > kMaxFrame) {
        return std::nullopt;
    }
    std::string payload(size, '\0');
    if (!ReadExactly(fd, payload.data(), size)) {
        return std::nullopt;
    }
    return payload;
}

namespace {

// Removes the socket file that refused the connection, when it is a socket of this user and
// still the one seen before connecting (not one an instance has put there since).
void RemoveStale(const std::string& path, const struct stat& refusing) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::getuid() &&
        st.st_dev == refusing.st_dev && st.st_ino == refusing.st_ino) {
        ::unlink(path.c_str());
    }
}

}  // namespace

std::optional<Reply> Ask(const std::string& socket, const Request& request, int timeoutMs) {
    struct stat seen;
    const bool present = ::lstat(socket.c_str(), &seen) == 0;
    bool refused = false;
    int fd = ConnectTo(socket, timeoutMs, &refused);
    if (fd < 0) {
        if (refused && present) {
            RemoveStale(socket, seen);
        }
        return std::nullopt;
    }
    std::optional<Reply> reply;
    if (PeerIsSameUser(fd) && WriteFrame(fd, EncodeRequest(request))) {
        if (std::optional<std::string> frame = ReadFrame(fd)) {
            reply = DecodeReply(*frame);
        }
    }
    ::close(fd);
    return reply;
}

}  // namespace platform::instance
