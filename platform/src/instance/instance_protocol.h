// What instances say to each other over their sockets: one request and one reply per
// connection, each a frame of a 32-bit little-endian length and that many bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::instance {

// Raise: show the main window of the answering instance (no fields).
enum class Op : std::uint8_t { Find = 1, Show = 2, Raise = 3 };
enum class Status : std::uint8_t { Ok = 0, None = 1, Busy = 2, Bad = 3 };

struct Request {
    Op op = Op::Find;
    // Find: class name and caption, each absent (any) or a code page 1251 text.
    bool hasClass = false;
    bool hasCaption = false;
    std::string className;
    std::string caption;
    // Show: the window (a handle of the answering process) and the command.
    std::uint64_t hwnd = 0;
    std::int32_t cmd = 0;
};

struct Reply {
    Status status = Status::None;
    std::uint64_t hwnd = 0;
};

inline constexpr std::size_t kMaxFrame = 16 * 1024;

std::string EncodeRequest(const Request& r);
std::optional<Request> DecodeRequest(std::string_view bytes);
std::string EncodeReply(const Reply& r);
std::optional<Reply> DecodeReply(std::string_view bytes);

// ---- Sockets -------------------------------------------------------------------------------

// A connected stream socket to the path with send and receive timeouts, or -1; refused is set
// when nobody listens there any more (a stale socket file).
int ConnectTo(const std::string& path, int timeoutMs, bool* refused);
// Whether the process at the other end runs as this user.
bool PeerIsSameUser(int fd);
bool WriteFrame(int fd, std::string_view payload);
std::optional<std::string> ReadFrame(int fd);
void SetTimeouts(int fd, int timeoutMs);

// One request to the instance answering at that socket and its reply; nothing when it cannot be
// reached, runs as another user or answers nonsense. A socket nobody listens on any more is
// removed when it is this user's.
std::optional<Reply> Ask(const std::string& socket, const Request& request, int timeoutMs);

}  // namespace platform::instance
