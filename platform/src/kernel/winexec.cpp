// WinExec: the calculator and the notepad of Windows, mapped to host programs. The host command
// is split into words and started with posix_spawn; no shell ever sees it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/cp1251.h"
#include "platform/paths.h"
#include "win/windows.h"

extern char** environ;

namespace platform::kernel {
namespace {

constexpr UINT kStarted = 33;      // any value above 31 means success
constexpr UINT kFileNotFound = 2;  // no host program
constexpr UINT kAccessDenied = 5;  // not a program the system may start

struct KnownProgram {
    std::string_view name;                   // without ".exe"
    const char* environment;                 // overrides everything
    const char* profileKey;                  // WIN.INI [programs]
    std::vector<std::string_view> defaults;  // tried in order
};

const std::array<KnownProgram, 2>& Known() {
    static const std::array<KnownProgram, 2> known{{
        {"calc",
         "LAB_CALC",
         "calc.exe",
         {"gnome-calculator", "galculator", "mate-calc", "kcalc", "qalculate-gtk", "xcalc"}},
        {"notepad",
         "LAB_NOTEPAD",
         "notepad.exe",
         {"gedit", "gnome-text-editor", "mousepad", "xed", "pluma", "kwrite", "leafpad",
          "xterm -e nano"}},
    }};
    return known;
}

// Words of a command line: blanks separate them, double quotes group blanks into a word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

// The known program a Windows program name stands for ("C:\WINDOWS\CALC.EXE", "calc").
const KnownProgram* Lookup(std::string_view program) {
    std::size_t slash = program.find_last_of("\\/:");
    std::string_view base = slash == std::string_view::npos ? program : program.substr(slash + 1);
    std::string lower;
    for (char c : base) {
        lower += char(Cp1251ToLower(static_cast<unsigned char>(c)));
    }
    if (lower.size() > 4 && lower.ends_with(".exe")) {
        lower.resize(lower.size() - 4);
    }
    for (const KnownProgram& k : Known()) {
        if (lower == k.name) {
            return &k;
        }
    }
    return nullptr;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The file a command word names: itself when it has a '/', else the first match along $PATH.
std::optional<std::string> FindExecutable(const std::string& word) {
    if (word.empty()) {
        return std::nullopt;
    }
    if (word.find('/') != std::string::npos) {
        return IsExecutableFile(word) ? std::optional<std::string>(word) : std::nullopt;
    }
    const char* env = std::getenv("PATH");
    std::string_view path = env && *env ? env : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        std::size_t colon = path.find(':');
        std::string dir(path.substr(0, colon));
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + word;
        if (IsExecutableFile(candidate)) {
            return candidate;
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        path.remove_prefix(colon + 1);
    }
}

// The host commands to try for a known program: the setting when there is one, else the list.
std::vector<std::string> HostCommands(const KnownProgram& k) {
    if (const char* env = std::getenv(k.environment); env && *env) {
        return {env};
    }
    char buffer[1024] = {};
    if (GetProfileString("programs", k.profileKey, "", buffer, int(sizeof buffer)) > 0) {
        return {buffer};
    }
    return {k.defaults.begin(), k.defaults.end()};
}

bool Spawn(const std::string& file, const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& w : words) {
        argv.push_back(const_cast<char*>(w.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    flags |= POSIX_SPAWN_SETSID;  // the program outlives the laboratory's session
#endif
    posix_spawnattr_setflags(&attr, flags);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, file.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return false;
    }
    // Nobody waits for the program; this thread collects it when it ends.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace
}  // namespace platform::kernel

UINT WinExec(LPCSTR cmdLine, UINT) {
    using namespace platform::kernel;
    if (!cmdLine) {
        return kFileNotFound;
    }
    std::vector<std::string> words = SplitWords(cmdLine);
    if (words.empty()) {
        return kFileNotFound;
    }
    const KnownProgram* known = Lookup(words.front());
    if (!known) {
        return kAccessDenied;
    }
    for (const std::string& command : HostCommands(*known)) {
        std::vector<std::string> argv = SplitWords(command);
        if (argv.empty()) {
            continue;
        }
        std::optional<std::string> file = FindExecutable(argv.front());
        if (!file) {
            continue;
        }
        // The notepad's arguments are file names: they go along as host paths.
        if (known->name == "notepad") {
            for (std::size_t i = 1; i < words.size(); ++i) {
                argv.push_back(platform::ResolvePath(words[i]));
            }
        }
        if (Spawn(*file, argv)) {
            return kStarted;
        }
    }
    return kFileNotFound;
}
