// The single-instance lock: an exclusive lock (flock) on a file of the instance directory, one
// file per program and display. The process holding it is the program's instance until it
// ends; the file names the holder's process id.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::instance {

enum class ClaimState {
    Off,    // no lookup, no private instance directory, or no lock file to be had
    Held,   // this process holds the lock
    Other,  // another process holds it
};

struct InstanceClaim {
    ClaimState state = ClaimState::Off;
    std::string directory;
    long holder = 0;  // the holder's process id; 0 while it has not written it yet
};

// Takes the lock when nobody holds it, and keeps it until the process ends (or the instance
// directory changes). Cheap once held.
InstanceClaim ClaimInstance();

// The lock file's name for a program (its resolved path) on a display (its name, may be empty).
std::string LockFileName(std::string_view program, std::string_view display);

// The process id a lock file holds: decimal digits and an optional line end; nothing otherwise.
std::optional<long> ParseHolder(std::string_view text);

}  // namespace platform::instance
