// The program's own file and the check of its directory.
#include "start_directory.h"

#include <limits.h>
#include <sys/stat.h>

#include "win/windows.h"

// Finds the program's own path, empty when the lookup fails, and words a warning from a
// directory's permission bits.
std::string ProgramFile() {
    char path[PATH_MAX];
    const int n = ::GetModuleFileName(nullptr, path, sizeof path);
    return std::string(path, std::size_t(n > 0 ? n : 0));
}

std::string StartDirectoryWarning(const std::string& dir) {
    struct stat st {};
    // An empty name or a failed stat gives the same empty answer as a directory without that bit.
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !(st.st_mode & S_IWOTH)) {
        return std::string();
    }
    return "labdesk: warning: the start directory " + dir +
           " is writable by other users; a module put there runs inside labdesk\n";
}
