// The per-user directory where each running instance keeps its socket.
#pragma once

#include <optional>
#include <string>

namespace platform::instance {

// Whether cross-process lookup is on (a desktop back end, or $LAB_INSTANCE_DIR set).
bool LookupEnabled();

// The directory: $LAB_INSTANCE_DIR, else $XDG_RUNTIME_DIR/labdesk, else /tmp/labdesk-<uid>;
// created with mode 0700 when missing. Nothing when it is not a real directory owned by this
// user and closed to everyone else (a symbolic link, another owner, group or other access).
std::optional<std::string> InstanceDirectory();

// The socket of the process with that id in the directory.
std::string SocketPath(const std::string& dir, long pid);

}  // namespace platform::instance
