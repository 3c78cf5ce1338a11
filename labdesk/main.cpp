// The manager program: on the desktop through SDL2, or on the headless screen with
// LABDESK_HEADLESS=1 (as its tests run a second instance).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hostlink/string_helpers.h"
#include "labdesk_entry.h"
#include "platform/display.h"
#include "platform/instance.h"
#include "start_directory.h"

int main() {
    // The start directory is the program's own, however it was started.
    const std::string program = ProgramFile();
    if (const std::string warning = StartDirectoryWarning(GetStartDir(program.c_str()));
        !warning.empty()) {
        std::fputs(warning.c_str(), stderr);
    }
    const char* headless = std::getenv("LABDESK_HEADLESS");
    if (headless && std::strcmp(headless, "0") != 0) {
        platform::display::UseHeadless();
    } else {
        platform::display::UseSdl();
    }
    // One instance per user: a later start shows the running one's main frame and ends before
    // it opens a display window of its own.
    const platform::instance::Start start = platform::instance::StartSingleInstance();
    if (start.result == platform::instance::StartResult::HandedOver) {
        return 0;
    }
    if (start.result == platform::instance::StartResult::NoAnswer) {
        std::fprintf(stderr,
                     "labdesk: another labdesk (process %ld) runs but did not show its window; "
                     "try again, or end that process\n",
                     start.holder);
        return 1;
    }
    if (!platform::display::Open("labdesk")) {
        return 1;
    }
    return LabdeskEntry(program.c_str());
}
