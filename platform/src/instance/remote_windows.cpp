// The asking side: every other socket of the instance directory is asked in turn; a window
// found there gets a handle of this process that names the process and its window. Sockets
// nobody listens on any more are removed.
#include "instance/remote_windows.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "instance/instance_dir.h"
#include "instance/instance_lock.h"
#include "instance/instance_protocol.h"

namespace platform::instance {
namespace {

constexpr int kTimeoutMs = 3000;

// Remote handles never look like this process's window handles (those are multiples of four)
// nor like resource ids: a high bit, and 1 modulo 4.
constexpr std::uintptr_t kRemoteBase = std::uintptr_t(1) << (sizeof(std::uintptr_t) * 8 - 2);

struct RemoteWindow {
    std::string socket;
    long pid = 0;
    std::uint64_t hwnd = 0;  // in the other process
};

struct Remotes {
    std::mutex mutex;
    std::vector<RemoteWindow> windows;  // index i is handle kRemoteBase + 4 i + 1
};

Remotes& R() {
    static Remotes r;
    return r;
}

HWND HandleOf(std::size_t index) {
    return reinterpret_cast<HWND>(kRemoteBase + 4 * index + 1);
}

std::optional<RemoteWindow> Lookup(HWND hwnd) {
    auto v = reinterpret_cast<std::uintptr_t>(hwnd);
    if (v < kRemoteBase || (v - kRemoteBase) % 4 != 1) {
        return std::nullopt;
    }
    std::size_t index = (v - kRemoteBase) / 4;
    std::lock_guard lock(R().mutex);
    if (index >= R().windows.size()) {
        return std::nullopt;
    }
    return R().windows[index];
}

HWND Remember(const RemoteWindow& w) {
    std::lock_guard lock(R().mutex);
    auto& all = R().windows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].pid == w.pid && all[i].hwnd == w.hwnd) {
            all[i].socket = w.socket;
            return HandleOf(i);
        }
    }
    all.push_back(w);
    return HandleOf(all.size() - 1);
}

// The other instances' sockets: "<pid>.sock" entries other than this process's, by pid.
std::vector<std::pair<long, std::string>> OtherSockets(const std::string& dir) {
    std::vector<std::pair<long, std::string>> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        return out;
    }
    long self = long(::getpid());
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name.size() <= 5 || !name.ends_with(".sock")) {
            continue;
        }
        std::string digits = name.substr(0, name.size() - 5);
        if (digits.size() > 10 || !std::all_of(digits.begin(), digits.end(),
                                               [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        long pid = std::stol(digits);
        if (pid != self) {
            out.emplace_back(pid, dir + "/" + name);
        }
    }
    ::closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

HWND FindRemoteWindow(LPCSTR className, LPCSTR windowName) {
    if (!LookupEnabled() || (className && IS_INTRESOURCE(className))) {
        return nullptr;  // an atom means nothing to another process
    }
    std::optional<std::string> dir = InstanceDirectory();
    if (!dir) {
        return nullptr;
    }
    Request request;
    request.op = Op::Find;
    request.hasClass = className != nullptr;
    request.hasCaption = windowName != nullptr;
    request.className = className ? className : "";
    request.caption = windowName ? windowName : "";
    for (const auto& [pid, socket] : OtherSockets(*dir)) {
        std::optional<Reply> reply = Ask(socket, request, kTimeoutMs);
        if (reply && reply->status == Status::Ok && reply->hwnd) {
            return Remember(RemoteWindow{socket, pid, reply->hwnd});
        }
    }
    return nullptr;
}

HINSTANCE PreviousInstance() {
    const InstanceClaim claim = ClaimInstance();
    if (claim.state != ClaimState::Other) {
        return nullptr;
    }
    return reinterpret_cast<HINSTANCE>(kRemoteBase + 4 * std::uintptr_t(claim.holder) + 3);
}

bool IsRemoteWindow(HWND hwnd) {
    return Lookup(hwnd).has_value();
}

bool ShowRemoteWindow(HWND hwnd, int cmd) {
    std::optional<RemoteWindow> w = Lookup(hwnd);
    if (!w) {
        return false;
    }
    Request request;
    request.op = Op::Show;
    request.hwnd = w->hwnd;
    request.cmd = cmd;
    std::optional<Reply> reply = Ask(w->socket, request, kTimeoutMs);
    return reply && reply->status == Status::Ok;
}

}  // namespace platform::instance
