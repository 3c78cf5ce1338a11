// One instance per user: a second start raises the first one's frame and ends with 0.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app_test_support.h"
#include "my_app.h"
#include "owl/framewin.h"
#include "platform/cp1251.h"

// Declared outside the unnamed namespace so that it names the C library's variable; inside, it
// would be a separate one. TProgram copies the child's environment from it.
extern char** environ;

namespace {

using labdesk_test::TEnvironmentTest;

TEST(MainFrameCaption, NameAloneOrWithAMaximisedChild) {
    struct Case {
        const char* caption;
        bool matches;
    };
    // A caption matches when it is the name itself or the name followed directly by " - [". The
    // rest is not examined, so a missing closing bracket still matches, while "1.01" and " -[x]"
    // break off at the first character after the name.
    for (Case c : {Case{"Lumetra 1.0", true}, Case{"Lumetra 1.0 - [Navigator]", true},
                   Case{"Lumetra 1.0 - [", true}, Case{"Lumetra 1.01", false},
                   Case{"Lumetra 1.0 -[x]", false}, Case{"Lumetra", false}, Case{"", false},
                   Case{"x Lumetra 1.0", false}}) {
        EXPECT_EQ(TMyApp::IsMainFrameCaption(c.caption, "Lumetra 1.0"), c.matches) << c.caption;
    }
    EXPECT_FALSE(TMyApp::IsMainFrameCaption(nullptr, "Lumetra 1.0"));
    EXPECT_FALSE(TMyApp::IsMainFrameCaption("Lumetra 1.0", nullptr));
    // Equal strings are not enough: an empty name matches nothing, or a window without a caption
    // would pass for the main frame.
    EXPECT_FALSE(TMyApp::IsMainFrameCaption("", ""));
}

class InstanceTest : public TEnvironmentTest {};

TEST_F(InstanceTest, FindsTheFrameWhileAChildIsMaximised) {
    const std::string name = platform::Utf8ToCp1251("Lumetra 1.0");
    EXPECT_EQ(TMyApp::FindMainFrame(name.c_str()), nullptr);
    // Begins with the name but goes on with "x", so the search has to pass over this window
    // although it exists.
    TFrameWindow other(nullptr, "Lumetra 1.0x");
    ASSERT_TRUE(other.Create());
    EXPECT_EQ(TMyApp::FindMainFrame(name.c_str()), nullptr);
    const std::string caption = name + platform::Utf8ToCp1251(" - [Навигатор]");
    TFrameWindow frame(nullptr, caption.c_str());
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(TMyApp::FindMainFrame(name.c_str()), frame.HWindow);
    // The same window with the bare name, as when the child is no longer maximised; both forms
    // must lead to one handle.
    frame.SetCaption(name.c_str());
    EXPECT_EQ(TMyApp::FindMainFrame(name.c_str()), frame.HWindow);
    EXPECT_EQ(TMyApp::FindMainFrame(""), nullptr);
    EXPECT_EQ(TMyApp::FindMainFrame(nullptr), nullptr);
}

#ifdef LABDESK_PROGRAM

// The program in a process of its own on the headless screen, with its own profile and the
// instance directory of the test.
class TProgram {
  public:
    // Starts the program at once. A failed spawn leaves pid_ at -1, which Started reports, so
    // tests check that before they wait.
    TProgram(const std::string& winIni, const std::string& instanceDir) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            // rfind with position 0 gives 0 when the entry starts with the prefix and npos
            // otherwise, so the condition is true when none of the four prefixes fits. The
            // inherited values are dropped because new ones are appended below, and a duplicate
            // name would leave it open which one counts.
            if (v.rfind("LAB_WIN_INI=", 0) && v.rfind("LAB_INSTANCE_DIR=", 0) &&
                v.rfind("LABDESK_HEADLESS=", 0) && v.rfind("ASAN_OPTIONS=", 0)) {
                env.push_back(v);
            }
        }
        env.push_back("LABDESK_HEADLESS=1");
        // Under the sanitizers the exit code is the program's own: leaks of the libraries it
        // loads are their tests' business.
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        env.push_back("LAB_WIN_INI=" + winIni);
        env.push_back("LAB_INSTANCE_DIR=" + instanceDir);
        // Filled after env is complete: the pointers lead into its strings, and a later push_back
        // could move them. The child has its own copy once the spawn returns, so both vectors may
        // end with the constructor.
        std::vector<char*> envp;
        for (auto& v : env) {
            envp.push_back(v.data());
        }
        // posix_spawn finds the end of the list by this null.
        envp.push_back(nullptr);
        std::string program = LABDESK_PROGRAM;
        char* argv[] = {program.data(), nullptr};
        if (::posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            pid_ = -1;
        }
    }
    // Kills and reaps a child that WaitExit has not seen end, so a failed assertion leaves no
    // process behind. After a reaped exit the pid may belong to another process, hence the check
    // of exited_.
    ~TProgram() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    bool Started() const { return pid_ > 0; }
    // The exit code once it ended within the time; -1 when it is still running.
    int WaitExit(std::chrono::milliseconds limit) {
        // The loop polls before it looks at the clock, so even a zero limit checks the child once.
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                // Death by a signal gives 128 plus its number, as shells report it: SIGTERM, 15,
                // becomes 143. That keeps it apart from -1, which means still running.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return -1;
    }
    void Terminate() {
        ::kill(pid_, SIGTERM);
        // If the child outlasts the ten seconds, exited_ stays false and the destructor ends it
        // with SIGKILL.
        WaitExit(std::chrono::seconds(10));
    }

  private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

TEST(SecondInstance, RaisesTheFirstAndExitsWithZero) {
    // Declared before the programs, so it is destroyed after them and the directory stays while
    // they run.
    lab_testing::TempDir dir{"labdesk"};
    const std::string instanceDir = (dir.Path() / "instances").string();
    const std::string winIni = (dir.Path() / "WIN.INI").string();
    std::filesystem::create_directory(instanceDir);
    std::filesystem::permissions(instanceDir, std::filesystem::perms::owner_all);
    ::setenv("LAB_INSTANCE_DIR", instanceDir.c_str(), 1);
    platform::harness::Session session;
    const std::string name = platform::Utf8ToCp1251("Lumetra 1.0");

    TProgram first(winIni, instanceDir);
    ASSERT_TRUE(first.Started());
    HWND frame = nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Each round waits 50 ms through WaitExit, which serves as the pause and also stops the test
    // early when the first program has ended instead of opening its frame.
    while (!frame && std::chrono::steady_clock::now() < end) {
        frame = ::FindWindow("OwlWindow", name.c_str());
        if (!frame) {
            ASSERT_EQ(first.WaitExit(std::chrono::milliseconds(50)), -1) << "the first one ended";
        }
    }
    ASSERT_NE(frame, nullptr) << "the first instance's frame never appeared";

    TProgram second(winIni, instanceDir);
    ASSERT_TRUE(second.Started());
    // Zero means an exit of its own accord: a timeout would give -1 and a signal 128 or more.
    EXPECT_EQ(second.WaitExit(std::chrono::seconds(30)), 0);
    // The first one runs on, its frame still there.
    EXPECT_EQ(first.WaitExit(std::chrono::milliseconds(200)), -1);
    EXPECT_NE(::FindWindow("OwlWindow", name.c_str()), nullptr);
    first.Terminate();
    ::unsetenv("LAB_INSTANCE_DIR");
}

#endif

}  // namespace
