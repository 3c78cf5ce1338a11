// The answering side: a thread accepts connections on this process's socket and hands each
// request to the GUI thread (a posted WM_TIMER with a callback, so no window is needed), which
// looks at its own windows and answers; the thread writes the reply back.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "instance/instance_dir.h"
#include "instance/instance_protocol.h"
#include "instance/remote_windows.h"
#include "instance/local_windows.h"

namespace platform::instance {
namespace {

constexpr int kClientTimeoutMs = 1000;
constexpr auto kGuiAnswerTimeout = std::chrono::milliseconds(1500);

struct Pending {
    Request request;
    Reply reply;
    bool done = false;
};

class Server {
  public:
    Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { Stop(); }

    // Answers on the socket of this process in the instance directory; starts again when the
    // directory changed or the socket file went away.
    void Ensure() {
        std::optional<std::string> dir = InstanceDirectory();
        if (!dir) {
            Stop();
            return;
        }
        std::string path = SocketPath(*dir, long(::getpid()));
        struct stat st;
        if (bound_ && path == path_ && ::lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) {
            return;
        }
        Stop();
        Start(path);
    }

    // The window a Raise request shows (GUI thread only).
    void SetMainWindow(HWND hwnd) { main_ = hwnd; }

    // Runs on the GUI thread: answers every waiting request.
    void ServeWaiting() {
        std::deque<std::shared_ptr<Pending>> batch;
        {
            std::lock_guard lock(mutex_);
            batch.swap(waiting_);
        }
        for (auto& p : batch) {
            Reply reply = Answer(p->request);
            std::lock_guard lock(mutex_);
            p->reply = reply;
            p->done = true;
        }
        answered_.notify_all();
    }

  private:
    // The socket is bound under a name no asker looks at and takes its own name only once it
    // listens: an asker that finds a socket file nobody listens on removes it as stale.
    void Start(const std::string& path) {
        path_ = path;
        const std::string unlisted = path_ + ".new";
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (unlisted.size() >= sizeof addr.sun_path) {
            return;
        }
        std::memcpy(addr.sun_path, unlisted.c_str(), unlisted.size() + 1);
        listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listen_ < 0) {
            return;
        }
        ::unlink(unlisted.c_str());  // left by an earlier process with this id
        mode_t old = ::umask(077);
        bool bound = ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::umask(old);
        if (!bound || ::listen(listen_, 8) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0 ||
            ::rename(unlisted.c_str(), path_.c_str()) != 0) {
            if (bound) {
                ::unlink(unlisted.c_str());
            }
            if (wake_[0] >= 0) {
                ::close(wake_[0]);
                ::close(wake_[1]);
                wake_[0] = wake_[1] = -1;
            }
            ::close(listen_);
            listen_ = -1;
            return;
        }
        bound_ = true;
        thread_ = std::thread([this] { Loop(); });
    }

    void Stop() {
        if (thread_.joinable()) {
            char c = 0;
            [[maybe_unused]] ssize_t n = ::write(wake_[1], &c, 1);
            thread_.join();
        }
        if (listen_ >= 0) {
            ::close(listen_);
            listen_ = -1;
        }
        if (bound_) {
            ::unlink(path_.c_str());
            ::close(wake_[0]);
            ::close(wake_[1]);
            wake_[0] = wake_[1] = -1;
            bound_ = false;
        }
    }

    void Loop() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            int n = ::poll(fds, 2, -1);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if (fds[1].revents) {
                return;
            }
            if (fds[0].revents & POLLIN) {
                int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    Serve(fd);
                    ::close(fd);
                }
            }
        }
    }

    void Serve(int fd) {
        SetTimeouts(fd, kClientTimeoutMs);
        if (!PeerIsSameUser(fd)) {
            return;
        }
        std::optional<std::string> frame = ReadFrame(fd);
        std::optional<Request> request = frame ? DecodeRequest(*frame) : std::nullopt;
        Reply reply{Status::Bad, 0};
        if (request) {
            auto p = std::make_shared<Pending>();
            p->request = *request;
            {
                std::lock_guard lock(mutex_);
                waiting_.push_back(p);
            }
            PostMessage(nullptr, WM_TIMER, 0, reinterpret_cast<LPARAM>(&OnGuiThread));
            std::unique_lock lock(mutex_);
            if (answered_.wait_for(lock, kGuiAnswerTimeout, [&] { return p->done; })) {
                reply = p->reply;
            } else {
                reply = Reply{Status::Busy, 0};
            }
        }
        WriteFrame(fd, EncodeReply(reply));
    }

    Reply Answer(const Request& r) const {
        if (r.op == Op::Raise) {
            return main_ && ShowLocalTopLevel(main_, kRaise)
                       ? Reply{Status::Ok, std::uint64_t(reinterpret_cast<std::uintptr_t>(main_))}
                       : Reply{Status::None, 0};
        }
        if (r.op == Op::Find) {
            HWND h = FindLocalTopLevel(r.hasClass ? r.className.c_str() : nullptr,
                                       r.hasCaption ? r.caption.c_str() : nullptr);
            return h ? Reply{Status::Ok, std::uint64_t(reinterpret_cast<std::uintptr_t>(h))}
                     : Reply{Status::None, 0};
        }
        HWND h = reinterpret_cast<HWND>(std::uintptr_t(r.hwnd));
        return ShowLocalTopLevel(h, r.cmd) ? Reply{Status::Ok, r.hwnd} : Reply{Status::None, 0};
    }

    static void CALLBACK OnGuiThread(HWND, UINT, UINT_PTR, DWORD);

    HWND main_ = nullptr;
    bool bound_ = false;
    std::string path_;
    int listen_ = -1;
    int wake_[2] = {-1, -1};
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable answered_;
    std::deque<std::shared_ptr<Pending>> waiting_;
};

Server& TheServer() {
    static Server server;
    return server;
}

void CALLBACK Server::OnGuiThread(HWND, UINT, UINT_PTR, DWORD) {
    TheServer().ServeWaiting();
}

}  // namespace

void AnnounceInstance(HWND mainWindow) {
    if (!LookupEnabled()) {
        return;
    }
    TheServer().SetMainWindow(mainWindow);
    TheServer().Ensure();
}

}  // namespace platform::instance
