#include "simcontrol/wait_cursor.h"

#include "owl/window.h"

namespace {
int depth = 0;
}  // namespace

TWaitCursor::TWaitCursor(TWindow* /*window*/)
    : previous(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {
    ++depth;
}

TWaitCursor::~TWaitCursor() {
    --depth;
    ::SetCursor(previous);
}

int TWaitCursor::Depth() {
    return depth;
}
