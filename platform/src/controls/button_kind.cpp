// The kind of a button: from its style, and for the custom check box and radio button classes
// from their class (any type is a check box or a radio button there).
#include "controls/button.h"

namespace platform::controls::button {

PerWindow<Button>& Buttons() {
    static PerWindow<Button> map;
    return map;
}

Kind KindOf(HWND h, const Button& b) {
    UINT t = StyleOf(h) & BS_TYPEMASK;
    switch (b.family) {
        case Family::CustomCheck:
            return t == BS_CHECKBOX     ? Kind::Check
                   : t == BS_3STATE     ? Kind::ThreeState
                   : t == BS_AUTO3STATE ? Kind::Auto3
                                        : Kind::AutoCheck;
        case Family::CustomRadio:
            return t == BS_RADIOBUTTON ? Kind::Radio : Kind::AutoRadio;
        case Family::Standard:
            break;
    }
    switch (t) {
        case BS_DEFPUSHBUTTON:
            return Kind::DefPush;
        case BS_CHECKBOX:
            return Kind::Check;
        case BS_AUTOCHECKBOX:
            return Kind::AutoCheck;
        case BS_RADIOBUTTON:
            return Kind::Radio;
        case BS_3STATE:
            return Kind::ThreeState;
        case BS_AUTO3STATE:
            return Kind::Auto3;
        case BS_GROUPBOX:
            return Kind::Group;
        case BS_AUTORADIOBUTTON:
            return Kind::AutoRadio;
        case BS_OWNERDRAW:
            return Kind::Owner;
        default:
            return Kind::Push;  // BS_PUSHBUTTON, BS_USERBUTTON and unknown types
    }
}

bool OwnerDrawn(HWND h, const Button& b) {
    if (b.family == Family::Standard && (StyleOf(h) & BS_TYPEMASK) == BS_OWNERDRAW) {
        return true;
    }
    Kind k = KindOf(h, b);
    return (IsCheckKind(k) || IsRadioKind(k)) && (StyleOf(h) & BBS_OWNERDRAW);
}

}  // namespace platform::controls::button
