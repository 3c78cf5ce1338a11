// Single instance across processes: a second process finds the first one's top-level window
// with FindWindow and raises it with BringWindowToTop; the per-user directory must be private;
// stale sockets are cleaned up; the answering side copes with bad requests.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "instance/instance_protocol.h"
#include "instance/remote_windows.h"
#include "owl/applicat.h"
#include "platform/harness.h"
#include "win/windows.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace platform::instance;

constexpr const char* kFrameClass = "InstanceTestFrame";
constexpr const char* kCaption = "Lumetra 1.0";

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProc(h, m, wp, lp);
}

void RegisterFrameClass() {
    WNDCLASS wc{};
    if (GetClassInfo(nullptr, kFrameClass, &wc)) {
        return;
    }
    wc.lpfnWndProc = PlainProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_WINDOW + 1));
    wc.lpszClassName = kFrameClass;
    ASSERT_TRUE(RegisterClass(&wc));
}

class InstanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* v = std::getenv("LAB_INSTANCE_DIR")) {
            oldDir_ = v;
        }
        char pattern[] = "/tmp/instance_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);  // mode 0700
        dir_ = pattern;
        setenv("LAB_INSTANCE_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (oldDir_) {
            setenv("LAB_INSTANCE_DIR", oldDir_->c_str(), 1);
        } else {
            unsetenv("LAB_INSTANCE_DIR");
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path OwnSocket() const { return dir_ / (std::to_string(getpid()) + ".sock"); }

    // Pumps this process's queue (so that it answers) until the child ends; its exit status,
    // or -1 when it did not end in time (it is then killed).
    static int PumpUntilExit(pid_t child) {
        for (int i = 0; i < 5000; ++i) {
            platform::harness::PumpUntilIdle();
            int status = 0;
            pid_t r = waitpid(child, &status, WNOHANG);
            if (r == child) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }

    // This test program again, running only the second-instance helper below.
    static pid_t StartSecondInstance(const fs::path& result) {
        std::string filter = "--gtest_filter=InstanceSecondProcess.FindsAndRaisesTheFirst";
        char* argv[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};
        setenv("LAB_INSTANCE_HELPER", result.c_str(), 1);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ);
        unsetenv("LAB_INSTANCE_HELPER");
        return rc == 0 ? pid : -1;
    }

    fs::path dir_;
    std::optional<std::string> oldDir_;
};

TEST_F(InstanceTest, TheSecondInstanceFindsAndRaisesTheFirst) {
    platform::harness::Session session;
    RegisterFrameClass();
    HWND first = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400,
                              300, nullptr, nullptr, nullptr, nullptr);
    HWND other = CreateWindow(kFrameClass, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
                              300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(first && other);
    ShowWindow(first, SW_MINIMIZE);
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(IsIconic(first));
    ASSERT_EQ(GetActiveWindow(), other);
    // The first top-level window made this process answer on its socket, closed to others.
    struct stat st;
    ASSERT_EQ(stat(OwnSocket().c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 077, 0u);

    // Alone: no previous instance.
    EXPECT_EQ(PreviousInstance(), nullptr);

    fs::path result = dir_ / "result.txt";
    pid_t child = StartSecondInstance(result);
    ASSERT_GT(child, 0);
    EXPECT_EQ(PumpUntilExit(child), 0);
    platform::harness::PumpUntilIdle();

    std::ifstream in(result);
    std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said, "previous found same-by-caption same-by-class none raised shown");
    // The first window is restored, on top and active.
    EXPECT_FALSE(IsIconic(first));
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(GetTopWindow(nullptr), first);
    EXPECT_EQ(GetActiveWindow(), first);
    // The second instance asked ShowWindow(SW_SHOWMINNOACTIVE) of the other window last.
    EXPECT_TRUE(IsIconic(other));
}

// The second process of the test above (skipped when run on its own).
TEST(InstanceSecondProcess, FindsAndRaisesTheFirst) {
    const char* out = std::getenv("LAB_INSTANCE_HELPER");
    if (!out) {
        GTEST_SKIP() << "runs only as the second process of InstanceTest";
    }
    platform::harness::Session session;
    std::ostringstream said;
    // The application object learns of the first instance (the same program).
    TApplication app("second");
    said << (app.hPrevInstance ? "previous " : "alone ");
    // Nothing of this process matches (its class is not even registered here).
    HWND found = FindWindow(kFrameClass, kCaption);
    said << (found ? "found" : "not-found");
    said << (FindWindow(nullptr, kCaption) == found ? " same-by-caption" : " other-by-caption");
    said << (FindWindow("instancetestframe", kCaption) == found ? " same-by-class"
                                                                : " other-by-class");
    said << (FindWindow(kFrameClass, "No such caption") ? " wrong" : " none");
    said << (found && !IsWindow(found) && BringWindowToTop(found) ? " raised" : " not-raised");
    HWND other = FindWindow(kFrameClass, "Other");
    said << (other && other != found && ShowWindow(other, SW_SHOWMINNOACTIVE) ? " shown"
                                                                              : " not-shown");
    std::ofstream(out) << said.str();
}

TEST_F(InstanceTest, ADirectoryOpenToOthersIsNotUsed) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    platform::harness::Session session;
    RegisterFrameClass();
    ASSERT_TRUE(CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(fs::exists(OwnSocket()));
    EXPECT_EQ(FindWindow(kFrameClass, "elsewhere"), nullptr);

    // A symbolic link to a private directory is refused as well.
    fs::path real = dir_ / "real";
    ASSERT_EQ(mkdir(real.c_str(), 0700), 0);
    fs::path link = dir_ / "link";
    fs::create_directory_symlink(real, link);
    setenv("LAB_INSTANCE_DIR", link.c_str(), 1);
    EXPECT_EQ(FindRemoteWindow(kFrameClass, kCaption), nullptr);
}

TEST_F(InstanceTest, SocketsNobodyListensOnAreRemoved) {
    // A socket whose process is gone: bound, then closed without removing the file.
    fs::path stale = dir_ / "999999.sock";
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, stale.c_str());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(fd);
    ASSERT_TRUE(fs::exists(stale));
    // A file that is not a socket is not ours to remove.
    fs::path plain = dir_ / "999998.sock";
    std::ofstream(plain) << "x";

    platform::harness::Session session;
    EXPECT_EQ(FindWindow("NoSuchClassAnywhere", nullptr), nullptr);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(plain));
    // Handles that are neither local nor found elsewhere do nothing.
    EXPECT_FALSE(BringWindowToTop(reinterpret_cast<HWND>(std::uintptr_t(0x4001))));
    EXPECT_FALSE(IsRemoteWindow(reinterpret_cast<HWND>(std::uintptr_t(0x4001))));
}

TEST_F(InstanceTest, TheAnsweringSideAnswersGoodRequestsAndRefusesBadOnes) {
    platform::harness::Session session;
    RegisterFrameClass();
    HWND mine = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(mine);
    std::string socketPath = OwnSocket().string();

    // Asked from another thread of this process while this one pumps its queue.
    auto ask = [&](const std::string& payload) -> std::optional<Reply> {
        std::optional<Reply> reply;
        std::atomic<bool> finished{false};
        std::thread client([&] {
            int fd = ConnectTo(socketPath, 3000, nullptr);
            if (fd >= 0) {
                if (payload.size() == 3) {  // a torn frame: the length promises more than comes
                    const char head[4] = {100, 0, 0, 0};
                    (void)!write(fd, head, 4);
                    (void)!write(fd, payload.data(), payload.size());
                    shutdown(fd, SHUT_WR);
                } else {
                    WriteFrame(fd, payload);
                }
                if (auto frame = ReadFrame(fd)) {
                    reply = DecodeReply(*frame);
                }
                close(fd);
            }
            finished = true;
        });
        for (int i = 0; i < 5000 && !finished; ++i) {
            platform::harness::PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        client.join();
        return reply;
    };

    Request find;
    find.op = Op::Find;
    find.hasClass = find.hasCaption = true;
    find.className = "INSTANCETESTFRAME";
    find.caption = kCaption;
    auto reply = ask(EncodeRequest(find));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Ok);
    EXPECT_EQ(reply->hwnd, std::uint64_t(reinterpret_cast<std::uintptr_t>(mine)));

    find.caption = "lumetra 1.0";  // captions match exactly
    reply = ask(EncodeRequest(find));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::None);

    Request show;
    show.op = Op::Show;
    show.hwnd = 0x12345;  // no window of this process
    show.cmd = kRaise;
    reply = ask(EncodeRequest(show));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::None);

    std::string garbage = EncodeRequest(find);
    garbage[0] = 'X';
    reply = ask(garbage);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Bad);

    reply = ask("abc");  // a torn frame
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Bad);
    find.caption = kCaption;
    reply = ask(EncodeRequest(find));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Ok);
}

TEST(InstanceProtocol, RequestsAndRepliesSurviveTheWireAndTruncationIsRefused) {
    Request find;
    find.op = Op::Find;
    find.hasCaption = true;
    find.caption = std::string("\xCB\xF3\xEC") + '\0' + "x";
    std::string bytes = EncodeRequest(find);
    auto back = DecodeRequest(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->op, Op::Find);
    EXPECT_FALSE(back->hasClass);
    EXPECT_TRUE(back->hasCaption);
    EXPECT_EQ(back->caption, find.caption);
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(DecodeRequest(bytes.substr(0, n))) << n;
    }
    EXPECT_FALSE(DecodeRequest(bytes + "x"));

    Request show;
    show.op = Op::Show;
    show.hwnd = 0x1122334455667788ull;
    show.cmd = -1;
    auto shown = DecodeRequest(EncodeRequest(show));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->hwnd, show.hwnd);
    EXPECT_EQ(shown->cmd, -1);

    std::string reply = EncodeReply(Reply{Status::Busy, 42});
    auto r = DecodeReply(reply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, Status::Busy);
    EXPECT_EQ(r->hwnd, 42u);
    reply[5] = 9;  // no such status
    EXPECT_FALSE(DecodeReply(reply));
}

}  // namespace
