// TRadioButton.
#include "owl/radiobut.h"

// Makes a button control an auto radio button on top of the check box set-up, and passes a click
// on to the check box's handling just when the button is checked.
DEFINE_RESPONSE_TABLE1(TRadioButton, TCheckBox)
    EV_NOTIFY_AT_CHILD(BN_CLICKED, BNClicked)
END_RESPONSE_TABLE;

TRadioButton::TRadioButton() = default;

TRadioButton::TRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w, int h,
                           TGroupBox* group, TModule* module) {
    InitRadioButton(parent, id, title, x, y, w, h, group, module);
}

TRadioButton::TRadioButton(TWindow* parent, int resourceId, TGroupBox* group, TModule* module) {
    InitControlFromResource(parent, resourceId, module);
    Group = group;
}

TRadioButton::~TRadioButton() = default;

void TRadioButton::InitRadioButton(TWindow* parent, int id, const char* title, int x, int y, int w,
                                   int h, TGroupBox* group, TModule* module) {
    InitCheckBox(parent, id, title, x, y, w, h, group, module);
    // The button types are numbers sharing one field, so the field is emptied first: a leftover 3
    // combined with 9 would give 11, the owner-draw type.
    Attr.Style = (Attr.Style & ~DWORD(BS_TYPEMASK)) | BS_AUTORADIOBUTTON;
}

const char* TRadioButton::GetClassName() {
    return platform::owl::CustomControlsFlag() ? RADIO_CLASS : "BUTTON";
}

void TRadioButton::BNClicked() {
    if (GetCheck()) {
        TCheckBox::BNClicked();
    } else {
        DefaultProcessing();
    }
}
