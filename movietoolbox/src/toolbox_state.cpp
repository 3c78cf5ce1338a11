// The toolbox's process-wide state.
#include "toolbox_state.h"

namespace movietoolbox {

void ToolboxState::ReleaseAll() {
    controllers.Clear();
    movies.Clear();
    files.Clear();
    pictures.Clear();
    memories.Clear();
}

ToolboxState& State() {
    static ToolboxState state;
    return state;
}

}  // namespace movietoolbox
