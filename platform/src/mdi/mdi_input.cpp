// A click anywhere in an MDI child, its frame or its controls activates the child.
#include "mdi/mdi_input.h"

#include "mdi/mdi_state.h"

namespace platform::mdi {

void NoteButtonDown(HWND clicked) {
    for (HWND h = clicked; h && IsWindow(h) && (GetWindowLong(h, GWL_STYLE) & WS_CHILD);
         h = GetParent(h)) {
        if (Client* c = ClientOfChild(h)) {
            if (c->active != h) {
                SendMessage(h, WM_CHILDACTIVATE, 0, 0);
            }
            return;
        }
    }
}

}  // namespace platform::mdi
