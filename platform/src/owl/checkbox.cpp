// TCheckBox: check state and the group box link.
#include "owl/checkbox.h"

#include "owl/groupbox.h"

DEFINE_RESPONSE_TABLE1(TCheckBox, TButton)
    EV_NOTIFY_AT_CHILD(BN_CLICKED, BNClicked)
END_RESPONSE_TABLE;

TCheckBox::TCheckBox() = default;

TCheckBox::TCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                     TGroupBox* group, TModule* module) {
    InitCheckBox(parent, id, title, x, y, w, h, group, module);
}

TCheckBox::TCheckBox(TWindow* parent, int resourceId, TGroupBox* group, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
    Group = group;
}

TCheckBox::~TCheckBox() = default;

void TCheckBox::InitCheckBox(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                             TGroupBox* group, TModule* module) {
    InitButton(parent, id, title, x, y, w, h, false, module);
    Attr.Style = (Attr.Style & ~DWORD(BS_TYPEMASK)) | BS_AUTOCHECKBOX;
    Group = group;
}

const char* TCheckBox::GetClassName() {
    return platform::owl::CustomControlsFlag() ? CHECK_CLASS : "BUTTON";
}

uint TCheckBox::GetCheck() const {
    return HWindow ? uint(::SendMessage(HWindow, BM_GETCHECK, 0, 0)) : 0;
}

void TCheckBox::SetCheck(uint check) {
    if (HWindow) {
        ::SendMessage(HWindow, BM_SETCHECK, check, 0);
    }
    if (Group) {
        Group->SelectionChanged(Attr.Id);
    }
}

void TCheckBox::Toggle() {
    DWORD type = GetStyle() & BS_TYPEMASK;
    bool three = type == BS_3STATE || type == BS_AUTO3STATE;
    uint c = GetCheck();
    SetCheck(three ? (c + 1) % 3 : (c ? BF_UNCHECKED : BF_CHECKED));
}

void TCheckBox::BNClicked() {
    if (Group) {
        Group->SelectionChanged(Attr.Id);
    }
    DefaultProcessing();
}
