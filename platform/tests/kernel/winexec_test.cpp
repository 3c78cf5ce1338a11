// WinExec: which programs start, which are refused, what a missing host program answers, and
// that the host command never goes through a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "lab_testing/temp_dir.h"
#include "win/windows.h"

namespace {

namespace fs = std::filesystem;

// Keeps an environment variable as it was.
class EnvGuard {
  public:
    // Copies the value, because the pointer from getenv may become invalid once the variable is
    // changed. An unset variable leaves old_ empty, which the destructor tells apart from one set
    // to an empty string. Only the pointer to the name is kept, so the name must outlive the
    // guard.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            old_ = v;
        }
    }
    ~EnvGuard() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class WinExecTest : public ::testing::Test {
  protected:
    // Runs after the guards below have been constructed, so they have already saved the outer
    // values that are overwritten here.
    void SetUp() override {
        // An empty system profile, so that no [programs] entry of the user's interferes.
        setenv("LAB_WIN_INI", (dir_ / "WIN.INI").c_str(), 1);
        unsetenv("LAB_CALC");
        unsetenv("LAB_NOTEPAD");
    }

    // Waits (bounded) for a started program to create a file.
    static bool AppearsSoon(const fs::path& file) {
        // At most 500 waits of 10 ms, about 5 seconds; WinExec does not wait for the program it
        // starts, so its files may appear later.
        for (int i = 0; i < 500; ++i) {
            if (fs::exists(file)) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Members are destroyed in reverse order: the temporary directory goes first, then the
    // variables get their old values back. temp_ has to precede dir_, which refers to its path.
    EnvGuard calc_{"LAB_CALC"};
    EnvGuard notepad_{"LAB_NOTEPAD"};
    EnvGuard ini_{"LAB_WIN_INI"};
    lab_testing::TempDir temp_{"winexec_test"};
    const fs::path& dir_ = temp_.Path();
};

TEST_F(WinExecTest, OnlyTheCalculatorAndTheNotepadAreStarted) {
    setenv("LAB_CALC", "/bin/true", 1);
    setenv("LAB_NOTEPAD", "/bin/true", 1);
    struct Case {
        const char* cmdLine;
        bool started;
    };
    // The program is chosen by the last part of the path, in any letter case and with .exe
    // optional. The whole name must match, so "calc.exe.bat" and "notepad2.exe" are refused, and
    // so is a permitted name that appears only as an argument.
    const Case cases[] = {
        {"calc.exe", true},
        {"CALC.EXE", true},
        {"calc", true},
        {"C:\\WINDOWS\\CALC.EXE", true},
        {"c:/windows/calc.exe /x", true},
        {"notepad.exe", true},
        {"Notepad.Exe readme.txt", true},
        {"\"C:\\Program Files\\notepad.exe\" a.txt", true},
        {"cmd.exe", false},
        {"command.com /c calc.exe", false},
        {"calc.exe.bat", false},
        {"calculator.exe", false},
        {"notepad2.exe", false},
        {"sh -c notepad.exe", false},
        {"/bin/true", false},
        {"true", false},
    };
    for (const Case& c : cases) {
        UINT r = WinExec(c.cmdLine, SW_SHOWNORMAL);
        if (c.started) {
            // WinExec reports success with a value above 31 and errors with small numbers; 5 is
            // the code for access denied.
            EXPECT_GT(r, 31u) << c.cmdLine;
        } else {
            EXPECT_EQ(r, 5u) << c.cmdLine;
        }
    }
}

TEST_F(WinExecTest, NoCommandOrNoHostProgramIsFileNotFound) {
    EXPECT_EQ(WinExec(nullptr, SW_SHOWNORMAL), 2u);
    EXPECT_EQ(WinExec("", SW_SHOWNORMAL), 2u);
    EXPECT_EQ(WinExec("   ", SW_SHOWNORMAL), 2u);

    // The program is permitted but its host command leads nowhere, so the answer is 2, file not
    // found, and not the 5 of a refusal. The next case does the same with a bare name that must be
    // searched for on the path.
    setenv("LAB_CALC", (dir_ / "no-such-program").c_str(), 1);
    EXPECT_EQ(WinExec("calc.exe", SW_SHOWNORMAL), 2u);
    setenv("LAB_NOTEPAD", "no-such-program-on-the-path-at-all", 1);
    EXPECT_EQ(WinExec("notepad.exe", SW_SHOWNORMAL), 2u);

    // A file that is there but cannot be run is no program either.
    fs::path plain = dir_ / "plain";
    std::ofstream(plain) << "data\n";
    setenv("LAB_CALC", plain.c_str(), 1);
    EXPECT_EQ(WinExec("calc.exe", SW_SHOWNORMAL), 2u);
    // A directory exists and usually has its execute bits set, yet it cannot be run as a program.
    setenv("LAB_CALC", dir_.c_str(), 1);
    EXPECT_EQ(WinExec("calc.exe", SW_SHOWNORMAL), 2u);
}

TEST_F(WinExecTest, TheHostCommandIsSplitIntoWordsWithoutAShell) {
    // A shell would run two commands and make "x" and "y"; without one, touch gets the words
    // "<dir>/x;touch" and "<dir>/y".
    std::string command = "touch " + (dir_ / "x;touch").string() + " " + (dir_ / "y").string() +
                          " \"" + (dir_ / "with blank").string() + "\" " +
                          (dir_ / "$HOME").string();
    setenv("LAB_CALC", command.c_str(), 1);
    ASSERT_GT(WinExec("calc.exe", SW_SHOWNORMAL), 31u);
    // Waits for the last argument: touch creates its files in the order given, so once this one
    // exists the others can be checked without waiting. Its name also shows that $HOME was not
    // expanded.
    EXPECT_TRUE(AppearsSoon(dir_ / "$HOME"));
    EXPECT_TRUE(fs::exists(dir_ / "x;touch"));
    EXPECT_TRUE(fs::exists(dir_ / "y"));
    EXPECT_TRUE(fs::exists(dir_ / "with blank"));
    // A shell would have ended the first command at the semicolon and created this file.
    EXPECT_FALSE(fs::exists(dir_ / "x"));
}

TEST_F(WinExecTest, TheNotepadGetsItsFileArgumentsAsHostPaths) {
    setenv("LAB_NOTEPAD", "touch", 1);
    // A host directory joined to a file name by a backslash. The file is found below only if the
    // backslash was turned into a slash before touch received the path.
    std::string windowsPath = dir_.string() + "\\note.txt";
    std::string cmd = "NOTEPAD.EXE " + windowsPath;
    ASSERT_GT(WinExec(cmd.c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(AppearsSoon(dir_ / "note.txt"));

    // The calculator takes no arguments: they are dropped.
    setenv("LAB_CALC", ("touch " + (dir_ / "calc-ran").string()).c_str(), 1);
    std::string calc = "calc.exe " + (dir_ / "not-an-argument").string();
    ASSERT_GT(WinExec(calc.c_str(), SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(AppearsSoon(dir_ / "calc-ran"));
    // Checked after "calc-ran" has appeared, when touch has already started with its full argument
    // list.
    EXPECT_FALSE(fs::exists(dir_ / "not-an-argument"));
}

TEST_F(WinExecTest, TheSystemProfileNamesTheProgramUnlessTheEnvironmentDoes) {
    std::ofstream(dir_ / "WIN.INI")
        << "[Programs]\nCalc.exe=touch " << (dir_ / "from-ini").string() << "\n";
    // SetUp() has cleared LAB_CALC, so the command can come only from the profile, whose section
    // and key are written here in mixed case.
    ASSERT_GT(WinExec("calc.exe", SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(AppearsSoon(dir_ / "from-ini"));

    setenv("LAB_CALC", ("touch " + (dir_ / "from-env").string()).c_str(), 1);
    // Removed before the second start, so that finding it again would mean the profile's command
    // had run in spite of the variable.
    fs::remove(dir_ / "from-ini");
    ASSERT_GT(WinExec("calc.exe", SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(AppearsSoon(dir_ / "from-env"));
    EXPECT_FALSE(fs::exists(dir_ / "from-ini"));
}

}  // namespace
