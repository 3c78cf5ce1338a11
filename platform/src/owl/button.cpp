// TButton: default push button bookkeeping for owner-drawn buttons.
#include "owl/button.h"

#include "dialog/dialog_manager.h"

DEFINE_RESPONSE_TABLE1(TButton, TControl)
    EV_WM_GETDLGCODE
    EV_MESSAGE(BM_SETSTYLE, BMSetStyle)
END_RESPONSE_TABLE;

namespace {

bool OwnerDrawn(DWORD style) {
    return (style & BS_TYPEMASK) == BS_OWNERDRAW;
}

}  // namespace

TButton::TButton() = default;

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 bool isDefault, TModule* module) {
    InitButton(parent, id, text, x, y, w, h, isDefault, module);
}

TButton::TButton(TWindow* parent, int resourceId, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
}

TButton::~TButton() = default;

void TButton::InitButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                         bool isDefault, TModule* module) {
    InitControl(parent, id, text, x, y, w, h, module);
    Attr.Style |= isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    IsDefPB = isDefault;
    IsCurrentDefPB = false;
}

const char* TButton::GetClassName() {
    return "BUTTON";
}

void TButton::SetupWindow() {
    TControl::SetupWindow();
    if (IsFromResource()) {
        IsDefPB = (GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }
    HWND parent = GetParentH();
    if (IsDefPB && parent && platform::dialog::IsDialog(parent)) {
        ::SendMessage(parent, DM_SETDEFID, WPARAM(Attr.Id), 0);
    }
}

uint TButton::EvGetDlgCode(MSG*) {
    uint code = uint(DefaultProcessing());
    if (OwnerDrawn(GetStyle())) {
        code |= IsCurrentDefPB ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON;
    }
    return code;
}

LRESULT TButton::BMSetStyle(WPARAM wParam, LPARAM lParam) {
    bool wasDefault = IsCurrentDefPB;
    IsCurrentDefPB = (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (OwnerDrawn(GetStyle())) {
        // The owner draws it: the style stays owner-drawn, the default state is kept here.
        if (wasDefault != IsCurrentDefPB && LOWORD(DWORD(lParam))) {
            Invalidate(false);
        }
        return 0;
    }
    return DefaultProcessing();
}
