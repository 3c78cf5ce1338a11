// The manager's entry: start-up and shut-down in their order, around the message loop.
#pragma once

#include <functional>

// Told each step of the entry as it is done (for the program's tests): "toolbox started",
// "splash shown", "environment built", "application built", "toolbox ended",
// "application destroyed", "environment released", "splash destroyed".
using TEntryTrace = std::function<void(const char* step)>;

// programPath: the program's path (the first word of its command line). Answers the exit code.
int LabdeskEntry(const char* programPath, const TEntryTrace& trace = {});
