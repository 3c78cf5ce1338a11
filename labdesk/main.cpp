// The manager program: on the desktop through SDL2, or on the headless screen with
// LABDESK_HEADLESS=1 (as its tests run a second instance).
#include <cstdlib>
#include <cstring>

#include "labdesk_entry.h"
#include "platform/display.h"

int main(int argc, char** argv) {
    const char* headless = std::getenv("LABDESK_HEADLESS");
    if (headless && std::strcmp(headless, "0") != 0) {
        platform::display::UseHeadless();
    } else {
        platform::display::UseSdl();
    }
    if (!platform::display::Open("labdesk")) {
        return 1;
    }
    return LabdeskEntry(argc > 0 ? argv[0] : "labdesk");
}
