// The about box, centred on its parent's window.
#include "about_dialog.h"

#include "labdesk_ids.h"
#include "labdesk_state.h"

// Loads the about template from the given module, or from the program's own when none is given,
// and centres over the screen if the parent has no window.
TAboutDialog::TAboutDialog(TWindow* parent, TModule* module)
    : TDialog(parent, IDD_ABOUT, module ? module : &GetLabdeskModule()) {}

void TAboutDialog::SetupWindow() {
    TDialog::SetupWindow();
    TRect own = GetWindowRect();
    TRect outer;
    if (Parent && Parent->HWindow) {
        outer = Parent->GetWindowRect();
    } else {
        outer = TRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    }
    // An outer left of 100 and width of 800 put a 300 wide box at 350.
    const int left = outer.left + (outer.Width() - own.Width()) / 2;
    const int top = outer.top + (outer.Height() - own.Height()) / 2;
    MoveWindow(left, top, own.Width(), own.Height(), false);
}
