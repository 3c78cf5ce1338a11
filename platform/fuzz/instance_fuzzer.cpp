// Feeds arbitrary bytes to the single-instance protocol as another process would send them: as
// one frame's payload (a request or a reply), as the byte stream a peer writes on the socket,
// and as the text of a lock file. What decodes encodes again to the same message; frames read
// from the stream keep within the limit.
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "instance/instance_lock.h"
#include "instance/instance_protocol.h"

namespace {

using namespace platform::instance;

void Require(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

bool SameRequest(const Request& a, const Request& b) {
    if (a.op != b.op) {
        return false;
    }
    switch (a.op) {
        case Op::Find:
            return a.hasClass == b.hasClass && a.hasCaption == b.hasCaption &&
                   (!a.hasClass || a.className == b.className) &&
                   (!a.hasCaption || a.caption == b.caption);
        case Op::Show:
            return a.hwnd == b.hwnd && a.cmd == b.cmd;
        case Op::Raise:
            return true;
    }
    return false;
}

// The bytes as a peer's stream: frames one after another until it ends or breaks.
void ReadAsStream(std::string_view bytes) {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return;
    }
    SetTimeouts(fds[0], 1000);
    SetTimeouts(fds[1], 1000);
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::send(fds[0], bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) {
            break;
        }
        done += std::size_t(n);
    }
    ::shutdown(fds[0], SHUT_WR);
    while (std::optional<std::string> frame = ReadFrame(fds[1])) {
        Require(!frame->empty() && frame->size() <= kMaxFrame);
        DecodeRequest(*frame);
        DecodeReply(*frame);
    }
    ::close(fds[0]);
    ::close(fds[1]);
}

// The bytes as one payload written and read back through a socket.
void WriteAndReadBack(std::string_view bytes) {
    int fds[2];
    if (bytes.empty() || bytes.size() > kMaxFrame ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return;
    }
    SetTimeouts(fds[1], 1000);
    Require(WriteFrame(fds[0], bytes));
    std::optional<std::string> back = ReadFrame(fds[1]);
    Require(back && *back == bytes);
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4 * kMaxFrame) {  // more than a socket buffer holds without a reader
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (std::optional<Request> request = DecodeRequest(bytes)) {
        const std::string again = EncodeRequest(*request);
        Require(!again.empty() && again.size() <= bytes.size());
        std::optional<Request> back = DecodeRequest(again);
        Require(back && SameRequest(*request, *back));
    }
    if (std::optional<Reply> reply = DecodeReply(bytes)) {
        Require(EncodeReply(*reply) == bytes);
    }
    if (std::optional<long> holder = ParseHolder(bytes)) {
        Require(*holder > 0);
    }
    ReadAsStream(bytes);
    WriteAndReadBack(bytes);
    return 0;
}
