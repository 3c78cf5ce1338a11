// Running simshot from a test: its exit code and what it printed on stdout.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct TRun {
    int exitCode = -1;
    std::string out;
};

// Runs simshot with the arguments; stdout is captured, stderr goes to the test's log.
inline TRun RunSimshot(const std::string& args) {
    TRun r;
    const std::string command = std::string(SIMSHOT_PROGRAM) + " " + args;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return r;
    }
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        r.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
