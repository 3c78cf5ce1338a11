// The toolbox's process-wide state: whether it is started, and every live record.
#pragma once

#include "controller.h"
#include "handle_set.h"
#include "records.h"

namespace movietoolbox {

struct ToolboxState {
    ToolboxState() = default;
    // Controllers still live when the library goes are left alone: their windows and timers
    // may be gone with the rest of the process.
    ~ToolboxState() { controllers.Abandon(); }
    ToolboxState(const ToolboxState&) = delete;
    ToolboxState& operator=(const ToolboxState&) = delete;

    bool initialized = false;
    bool entered = false;
    HandleSet<MTFileRecord> files;
    HandleSet<MTMovieRecord> movies;
    HandleSet<MTControllerRecord> controllers;
    HandleSet<MTPictureRecord> pictures;
    HandleSet<MTMemoryRecord> memories;

    bool Ready() const { return initialized && entered; }
    // Destroys every record, controllers first.
    void ReleaseAll();
};

ToolboxState& State();

}  // namespace movietoolbox
