// Single instance across processes: of programs started at once exactly one takes the instance
// lock and the others raise its main window; a second process finds the first one's top-level
// window with FindWindow and raises it with BringWindowToTop; only the announced main window
// makes a process answer; the per-user directory must be private (and a refused one is
// reported); stale sockets are cleaned up; the answering side copes with bad requests.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include <vector>

#include "lab_testing/temp_dir.h"
#include "instance/instance_lock.h"
#include "instance/instance_protocol.h"
#include "instance/remote_windows.h"
#include "owl/applicat.h"
#include "platform/harness.h"
#include "platform/instance.h"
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
        setenv("LAB_INSTANCE_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (oldDir_) {
            setenv("LAB_INSTANCE_DIR", oldDir_->c_str(), 1);
        } else {
            unsetenv("LAB_INSTANCE_DIR");
        }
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

    // This test program again, running only the named helper test below with its result file;
    // fds are (child, parent) descriptors handed over as 3, 4, ...
    static pid_t StartHelper(const char* test, const fs::path& result,
                             const std::vector<int>& fds = {}) {
        std::string filter = std::string("--gtest_filter=") + test;
        char* argv[] = {const_cast<char*>("/proc/self/exe"), filter.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Copies above the targets first, so that no target is overwritten and every dup2
        // really copies (which clears close-on-exec).
        std::vector<int> high;
        for (int fd : fds) {
            high.push_back(fcntl(fd, F_DUPFD_CLOEXEC, 100));
        }
        for (std::size_t i = 0; i < high.size(); ++i) {
            posix_spawn_file_actions_adddup2(&actions, high[i], int(3 + i));
        }
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        setenv("LAB_INSTANCE_HELPER", result.c_str(), 1);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, environ);
        unsetenv("LAB_INSTANCE_HELPER");
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : high) {
            close(fd);
        }
        return rc == 0 ? pid : -1;
    }
    static pid_t StartSecondInstance(const fs::path& result) {
        return StartHelper("InstanceSecondProcess.FindsAndRaisesTheFirst", result);
    }

    // The exit status of a child within the time; -1 (and killed) when it runs on.
    static int WaitExit(pid_t child, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }

    static std::string ReadText(const fs::path& file) {
        std::ifstream in(file);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    lab_testing::TempDir temp_{"instance_test"};  // mode 0700
    const fs::path& dir_ = temp_.Path();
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
    // Top-level windows alone (a splash screen) do not make a process answer: its main window
    // does, once announced.
    EXPECT_FALSE(fs::exists(OwnSocket()));
    AnnounceInstance(first);
    // The process answers on its socket, closed to others.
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

    std::string said = ReadText(result);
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

// Starts of one program at the same instant, round after round: exactly one takes the lock and
// shows its main window; every other one reaches it with its raise request and ends.
TEST_F(InstanceTest, OfStartsAtTheSameInstantExactlyOneWinsAndTheOthersRaiseIt) {
    constexpr int kContenders = 6;
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path roundDir = dir_ / ("round" + std::to_string(round));
        ASSERT_EQ(mkdir(roundDir.c_str(), 0700), 0);
        setenv("LAB_INSTANCE_DIR", roundDir.c_str(), 1);
        // Each child says it is ready on one pipe, then waits for the other pipe to close.
        int ready[2], go[2];
        ASSERT_EQ(pipe2(ready, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kContenders; ++i) {
            const fs::path result = roundDir / ("contender" + std::to_string(i));
            pid_t pid =
                StartHelper("InstanceContender.StartsWithTheOthers", result, {go[0], ready[1]});
            ASSERT_GT(pid, 0);
            children.push_back(pid);
        }
        close(go[0]);
        close(ready[1]);
        for (int i = 0; i < kContenders; ++i) {
            char c;
            ASSERT_EQ(read(ready[0], &c, 1), 1) << "a contender never got ready";
        }
        close(ready[0]);
        close(go[1]);  // all at once

        // The winner runs on; the others end by themselves.
        std::vector<int> status(children.size(), -2);  // -2: still running
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int ended = 0;
        while (ended < kContenders - 1 && std::chrono::steady_clock::now() < end) {
            for (std::size_t i = 0; i < children.size(); ++i) {
                int st = 0;
                if (status[i] == -2 && waitpid(children[i], &st, WNOHANG) == children[i]) {
                    status[i] = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
                    ++ended;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::ofstream(roundDir / "stop") << "stop";
        pid_t winner = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (status[i] == -2) {
                EXPECT_EQ(winner, 0) << "more than one contender ran on";
                winner = children[i];
                status[i] = WaitExit(winner, std::chrono::seconds(30));
            }
            EXPECT_EQ(status[i], 0) << "contender " << i;
        }
        ASSERT_NE(winner, 0) << "every contender ended";
        int won = 0, handedOver = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::string said = ReadText(roundDir / ("contender" + std::to_string(i)));
            if (children[i] == winner) {
                EXPECT_EQ(said, "won raised") << "its window was never raised by the others";
                ++won;
            } else if (said == "handed over to " + std::to_string(winner)) {
                ++handedOver;
            } else {
                ADD_FAILURE() << "contender " << i << " said \"" << said << "\"";
            }
        }
        EXPECT_EQ(won, 1);
        EXPECT_EQ(handedOver, kContenders - 1);
    }
}

// A contender of the test above (skipped when run on its own): starts as a program does; the
// winner shows its main window as an icon and counts how often another start restores it.
TEST(InstanceContender, StartsWithTheOthers) {
    const char* out = std::getenv("LAB_INSTANCE_HELPER");
    if (!out) {
        GTEST_SKIP() << "runs only as a contender of InstanceTest";
    }
    const fs::path stop = fs::path(out).parent_path() / "stop";
    char c = 1;
    ASSERT_EQ(write(4, &c, 1), 1);
    close(4);
    while (read(3, &c, 1) > 0) {
    }
    close(3);
    const Start start = StartSingleInstance(20000);
    if (start.result == StartResult::HandedOver) {
        std::ofstream(out) << "handed over to " << start.holder;
        return;
    }
    if (start.result != StartResult::Alone) {
        std::ofstream(out) << "no answer from " << start.holder;
        return;
    }
    platform::harness::Session session;
    RegisterFrameClass();
    HWND main = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                             nullptr, nullptr, nullptr);
    ASSERT_TRUE(main);
    ShowWindow(main, SW_SHOWMINIMIZED);
    AnnounceInstance(main);
    int raised = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(stop) && std::chrono::steady_clock::now() < end) {
        platform::harness::PumpUntilIdle();
        if (!IsIconic(main)) {
            ++raised;
            ShowWindow(main, SW_SHOWMINIMIZED);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ofstream(out) << (raised > 0 ? "won raised" : "won alone");
}

// A holder that never shows a main window: a later start waits for it, reports it, and becomes
// the instance once it has ended.
TEST_F(InstanceTest, AStartWaitsForAHolderWithoutAWindowAndTakesOverWhenItEnds) {
    const fs::path result = dir_ / "holder";
    pid_t holder = StartHelper("InstanceHolder.HoldsTheLockWithoutAWindow", result);
    ASSERT_GT(holder, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadText(result) != "holding" && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(ReadText(result), "holding");
    const Start waited = StartSingleInstance(200);
    EXPECT_EQ(waited.result, StartResult::NoAnswer);
    EXPECT_EQ(waited.holder, long(holder));
    EXPECT_NE(PreviousInstance(), nullptr);

    std::ofstream(dir_ / "stop") << "stop";
    EXPECT_EQ(WaitExit(holder, std::chrono::seconds(20)), 0);
    EXPECT_EQ(StartSingleInstance(200).result, StartResult::Alone);
    EXPECT_EQ(PreviousInstance(), nullptr);
    // The lock file names this process now.
    std::string named;
    for (const auto& e : fs::directory_iterator(dir_)) {
        if (e.path().extension() == ".lock") {
            named = ReadText(e.path());
        }
    }
    EXPECT_EQ(named, std::to_string(getpid()) + "\n");
}

// The holder of the test above (skipped when run on its own).
TEST(InstanceHolder, HoldsTheLockWithoutAWindow) {
    const char* out = std::getenv("LAB_INSTANCE_HELPER");
    if (!out) {
        GTEST_SKIP() << "runs only as the holder of InstanceTest";
    }
    ASSERT_EQ(StartSingleInstance(0).result, StartResult::Alone);
    std::ofstream(out) << "holding";
    const fs::path stop = fs::path(out).parent_path() / "stop";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(stop) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(InstanceLock, TheLockFileNamesItsHolderAndDependsOnProgramAndDisplay) {
    struct Case {
        std::string_view text;
        std::optional<long> holder;
    };
    for (const Case& c :
         {Case{"1234\n", 1234}, Case{"1", 1}, Case{"", std::nullopt}, Case{"\n", std::nullopt},
          Case{"0\n", std::nullopt}, Case{"-5\n", std::nullopt}, Case{"+5", std::nullopt},
          Case{"12 ", std::nullopt}, Case{"12\n\n", std::nullopt},
          Case{"99999999999999999999999", std::nullopt}, Case{"4x", std::nullopt}}) {
        EXPECT_EQ(ParseHolder(c.text), c.holder) << c.text;
    }
    const std::string name = LockFileName("/opt/lab/labdesk", "DISPLAY=:0");
    EXPECT_EQ(name, LockFileName("/opt/lab/labdesk", "DISPLAY=:0"));
    EXPECT_NE(name, LockFileName("/opt/lab/labdesk", "DISPLAY=:1"));
    EXPECT_NE(name, LockFileName("/opt/lab2/labdesk", "DISPLAY=:0"));
    EXPECT_NE(LockFileName("ab", ""), LockFileName("a", "b"));
    EXPECT_TRUE(name.ends_with(".lock"));
    EXPECT_EQ(name.find('/'), std::string::npos);
}

TEST_F(InstanceTest, ADirectoryOpenToOthersIsNotUsedAndSaysSo) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    platform::harness::Session session;
    RegisterFrameClass();
    HWND main = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(main);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartSingleInstance(100).result, StartResult::Alone);
    AnnounceInstance(main);
    EXPECT_EQ(FindWindow(kFrameClass, "elsewhere"), nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(OwnSocket()));
    EXPECT_TRUE(fs::is_empty(dir_));  // no lock file either
    // Once, naming the directory, what is wrong and what follows.
    EXPECT_NE(said.find(dir_.string() + " is open to others (make it private: chmod 700"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("more than one may run"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;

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

// A later start asks the holder's socket over and over while the holder starts answering: it
// must never find the socket file before the holder listens on it (and remove it as stale,
// leaving the holder unreachable). Round after round the holder answers on a fresh socket.
TEST_F(InstanceTest, AnAskerDuringTheStartNeverRemovesTheNewSocket) {
    platform::harness::Session session;
    RegisterFrameClass();
    HWND main = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(main);
    Request find;
    find.op = Op::Find;
    constexpr int kRounds = 300;
    constexpr int kAskers = 4;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path roundDir = dir_ / ("round" + std::to_string(round));
        ASSERT_EQ(mkdir(roundDir.c_str(), 0700), 0);
        setenv("LAB_INSTANCE_DIR", roundDir.c_str(), 1);
        const std::string socket = (roundDir / (std::to_string(getpid()) + ".sock")).string();
        std::atomic<bool> stop = false;
        std::atomic<int> done = 0;
        std::vector<std::thread> askers;
        for (int i = 0; i < kAskers; ++i) {
            askers.emplace_back([&] {
                while (!stop && !Ask(socket, find, 1000)) {
                }
                ++done;
            });
        }
        AnnounceInstance(main);
        stop = true;
        // The answers need this thread.
        while (done < kAskers) {
            platform::harness::PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (std::thread& asker : askers) {
            asker.join();
        }
        lost += fs::exists(socket) ? 0 : 1;
    }
    EXPECT_EQ(lost, 0) << "rounds whose socket an asker removed";
    EXPECT_TRUE(std::none_of(fs::recursive_directory_iterator(dir_), {}, [](const auto& e) {
        return e.path().extension() == ".new";
    })) << "a socket left under its unlisted name";
}

TEST_F(InstanceTest, TheAnsweringSideAnswersGoodRequestsAndRefusesBadOnes) {
    platform::harness::Session session;
    RegisterFrameClass();
    HWND mine = CreateWindow(kFrameClass, kCaption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                             100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(mine);
    AnnounceInstance(mine);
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

    // Raise: the main window, restored from an icon.
    ShowWindow(mine, SW_MINIMIZE);
    platform::harness::PumpUntilIdle();
    ASSERT_TRUE(IsIconic(mine));
    Request raise;
    raise.op = Op::Raise;
    reply = ask(EncodeRequest(raise));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Ok);
    EXPECT_EQ(reply->hwnd, std::uint64_t(reinterpret_cast<std::uintptr_t>(mine)));
    EXPECT_FALSE(IsIconic(mine));
    EXPECT_EQ(GetActiveWindow(), mine);
    // While a modal dialog disables it, the dialog is activated, over it.
    HWND dialog = CreateWindow(kFrameClass, "Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20,
                               60, 40, mine, nullptr, nullptr, nullptr);
    ASSERT_TRUE(dialog);
    EnableWindow(mine, FALSE);
    HWND other = CreateWindow(kFrameClass, "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50,
                              nullptr, nullptr, nullptr, nullptr);
    platform::harness::PumpUntilIdle();
    ASSERT_EQ(GetActiveWindow(), other);
    reply = ask(EncodeRequest(raise));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, Status::Ok);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetTopWindow(nullptr), dialog);
    EnableWindow(mine, TRUE);
    DestroyWindow(dialog);
    DestroyWindow(other);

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

    Request raise;
    raise.op = Op::Raise;
    std::string raiseBytes = EncodeRequest(raise);
    auto raised = DecodeRequest(raiseBytes);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->op, Op::Raise);
    EXPECT_FALSE(DecodeRequest(raiseBytes + "x"));  // Raise has no fields

    std::string reply = EncodeReply(Reply{Status::Busy, 42});
    auto r = DecodeReply(reply);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, Status::Busy);
    EXPECT_EQ(r->hwnd, 42u);
    reply[5] = 9;  // no such status
    EXPECT_FALSE(DecodeReply(reply));
}

}  // namespace
