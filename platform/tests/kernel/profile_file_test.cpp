// Profile files on disk shared with other processes: concurrent writers lose nothing, writers
// killed midway leave no lasting litter, and a name that is no regular file never blocks.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "lab_testing/temp_dir.h"
#include "win/winbase.h"

namespace {

namespace fs = std::filesystem;

// Each test has a directory of its own, so Entries() shows whatever a write leaves beside WIN.INI.
// The path members are built from temp_ and from each other, so their order matters.
class ProfileFile : public ::testing::Test {
  protected:
    // Runs body in a child process that must end with status 0 within the seconds; a child
    // that blocks is killed by its alarm.
    static void InChild(int seconds, const std::function<bool()>& body, pid_t* started = nullptr) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The exit status is the only result that reaches the parent; a failed EXPECT inside body
        // would be lost with the child. _exit skips exit handlers and the fixture's destructors,
        // which belong to the parent, and does not flush output buffers copied by fork a second
        // time.
        if (pid == 0) {
            ::alarm(unsigned(seconds));
            ::_exit(body() ? 0 : 1);
        }
        // With started given, the child is left running and the caller must hand its pid to
        // ExpectCleanExit later, which also reaps it.
        if (started) {
            *started = pid;
            return;
        }
        ExpectCleanExit(pid);
    }
    static void ExpectCleanExit(pid_t pid) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // Directory order is unspecified, so the names are sorted; expected lists must be in byte
    // order, with "." before "W".
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    lab_testing::TempDir temp_{"lab_profile_file"};
    const std::string dir_ = temp_.Path().string();
    const std::string file_ = dir_ + "/WIN.INI";
};

TEST_F(ProfileFile, ConcurrentWritersKeepEveryKey) {
    constexpr int kKeys = 200;
    const std::string file = file_;
    // The returned closure outlives the call that made it, so who and file are captured by value.
    // The writers use separate keys, a0 to a199 and b0 to b199, in one section.
    auto writer = [file](char who) {
        return [file, who] {
            bool ok = true;
            for (int i = 0; i < kKeys; ++i) {
                const std::string key = std::string(1, who) + std::to_string(i);
                // The &= keeps the loop going after a failure, so all writes are attempted and one
                // failure still makes the child's result false.
                ok &= WritePrivateProfileString("Keys", key.c_str(), "1", file.c_str()) == TRUE;
            }
            return ok;
        };
    };
    pid_t a = 0, b = 0;
    // Both children start before either is waited for. Waiting in between would run them one after
    // the other and test no concurrency.
    InChild(120, writer('a'), &a);
    InChild(120, writer('b'), &b);
    ExpectCleanExit(a);
    ExpectCleanExit(b);
    int kept = 0;
    for (char who : {'a', 'b'}) {
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = std::string(1, who) + std::to_string(i);
            // The default 0 differs from the stored 1, so a key lost when one writer overwrote the
            // other's update is not counted and the sum falls below 400.
            kept += GetPrivateProfileInt("Keys", key.c_str(), 0, file_.c_str()) == 1;
        }
    }
    EXPECT_EQ(kept, 2 * kKeys);
    EXPECT_EQ(Entries(), std::vector<std::string>{"WIN.INI"}) << "no temporary file is left";
}

TEST_F(ProfileFile, WritesRemoveTheStaleTemporaryFilesOfKilledWriters) {
    const std::time_t now = std::time(nullptr);
    auto make = [&](const std::string& name, std::time_t age) {
        std::ofstream(dir_ + "/" + name) << "[Half]\r\nwrit";
        // Access and modification time are both moved back by age seconds. The stream above is
        // already closed, so no later flush can renew them.
        const timespec times[2] = {{now - age, 0}, {now - age, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (dir_ + "/" + name).c_str(), times, 0), 0);
    };
    // A name is taken for a leftover when it is ".WIN.INI.tmp", digits, a dot and digits. The
    // cases place the age limit somewhere above zero and at most 120 seconds.
    make(".WIN.INI.tmp4242.0", 3600);                 // a writer killed an hour ago: removed
    make(".WIN.INI.tmp99.17", 120);                   // two minutes ago: removed
    make(".WIN.INI.tmp4242.1", 0);                    // just now: perhaps still being written
    make(".WIN.INI.tmp4242", 3600);                   // not our pattern
    make(".WIN.INI.tmpx.1", 3600);                    // not our pattern
    make(".OTHER.INI.tmp4242.0", 3600);               // another file's
    make("WIN.INI.tmp4242.0", 3600);                  // not hidden: not ours
    fs::create_directory(dir_ + "/.WIN.INI.tmp1.1");  // a directory is left alone
    fs::create_symlink("/etc/hostname", dir_ + "/.WIN.INI.tmp2.2");

    // One ordinary write does the cleaning; no separate call is needed.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", file_.c_str()));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{".OTHER.INI.tmp4242.0", ".WIN.INI.tmp1.1",
                                        ".WIN.INI.tmp2.2", ".WIN.INI.tmp4242", ".WIN.INI.tmp4242.1",
                                        ".WIN.INI.tmpx.1", "WIN.INI", "WIN.INI.tmp4242.0"}));
    EXPECT_TRUE(fs::exists("/etc/hostname"));
}

TEST_F(ProfileFile, DeletingFromAMissingFileMakesNoFile) {
    // A null value deletes a key and a null key deletes a section. Both report success when there
    // is nothing to delete.
    EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, file_.c_str()));
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, file_.c_str()));
    EXPECT_TRUE(Entries().empty());
}

TEST_F(ProfileFile, AFifoOrDirectoryIsRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
    fs::create_directory(dir_ + "/DIR.INI");
    const std::string file = file_;
    const std::string directory = dir_ + "/DIR.INI";
    // Opening a FIFO with nobody at the other end can wait forever, so the calls run in a child
    // with a ten-second alarm.
    InChild(10, [file, directory] {
        bool ok = true;
        for (const std::string& name : {file, directory}) {
            char buf[16] = "x";
            // The return value 4 is the length of "dflt" without its NUL. The buffer starts as "x"
            // to prove that the default was really copied in.
            ok &= GetPrivateProfileString("S", "k", "dflt", buf, sizeof buf, name.c_str()) == 4;
            ok &= std::string(buf) == "dflt";
            ok &= GetPrivateProfileInt("S", "k", 7, name.c_str()) == 7;
            ok &= WritePrivateProfileString("S", "k", "v", name.c_str()) == FALSE;
        }
        // The same file as the system profile.
        ::setenv("LAB_WIN_INI", file.c_str(), 1);
        // The variable was set in the child alone, so the parent's environment needs no restoring.
        ok &= GetProfileInt("S", "k", 9) == 9;
        ok &= WriteProfileString("S", "k", "v") == FALSE;
        return ok;
    });
    struct stat st {};
    // lstat looks at the name without opening it, so the parent cannot block here.
    ASSERT_EQ(::lstat(file_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is left as it was";
}

}  // namespace
