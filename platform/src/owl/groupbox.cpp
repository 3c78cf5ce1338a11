// TGroupBox.
#include "owl/groupbox.h"

// Configures a Win32 BUTTON window as a group box and can report selection changes to its parent
// as WM_COMMAND messages.
TGroupBox::TGroupBox() = default;

TGroupBox::TGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                     TModule* module) {
    InitGroupBox(parent, id, text, x, y, w, h, module);
}

TGroupBox::TGroupBox(TWindow* parent, int resourceId, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
}

TGroupBox::~TGroupBox() = default;

void TGroupBox::InitGroupBox(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                             TModule* module) {
    InitControl(parent, id, text, x, y, w, h, module);
    // A group box takes no input, so the tab stop is cleared to keep keyboard navigation from
    // landing on it.
    Attr.Style = (Attr.Style | BS_GROUPBOX) & ~DWORD(WS_TABSTOP);
}

const char* TGroupBox::GetClassName() {
    return "BUTTON";
}

void TGroupBox::SelectionChanged(int controlId) {
    HWND parent = GetParentH();
    // The low word carries this box's id and the high word controlId, where a notification code
    // usually sits.
    if (NotifyParent && parent) {
        ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(WORD(Attr.Id), WORD(controlId)),
                      reinterpret_cast<LPARAM>(HWindow));
    }
}
