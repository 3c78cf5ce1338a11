// The program's own file and the check of its directory.
#include "start_directory.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

std::string ProgramFile(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        return self.string();
    }
    const std::string given = argv0 ? argv0 : "";
    if (given.find('/') == std::string::npos) {
        return given;  // no directory to take: the start directory stays empty
    }
    self = std::filesystem::weakly_canonical(given, ec);
    return ec ? given : self.string();
}

std::string StartDirectoryWarning(const std::string& dir) {
    struct stat st {};
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !(st.st_mode & S_IWOTH)) {
        return std::string();
    }
    return "labdesk: warning: the start directory " + dir +
           " is writable by other users; a module put there runs inside labdesk\n";
}
