// Pressing and clicking a button: the pushed look, the automatic check of check boxes and radio
// buttons (a radio button's set), and BN_CLICKED.
#include <vector>

#include "controls/button.h"
#include "dialog/dialog_manager.h"

namespace platform::controls::button {
namespace {

// The radio buttons of the automatic radio button's set, itself included.
std::vector<HWND> RadioSet(HWND h, bool stopAtGroupBoxes) {
    HWND parent = GetParent(h);
    std::vector<HWND> out;
    // Without a parent there is no group to ask for, so the set is the button alone and Clicked
    // still checks it.
    if (!parent) {
        out.push_back(h);
        return out;
    }
    for (HWND c : dialog::GroupMembers(parent, h, stopAtGroupBoxes)) {
        // The button itself is taken without being asked. Other group members count only when
        // their answer to WM_GETDLGCODE has DLGC_RADIOBUTTON, so Clicked does not uncheck the
        // rest.
        if (c == h || (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

void SetPushed(HWND h, bool on) {
    Button* b = Buttons().Find(h);
    if (!b || b->pushed == on) {
        return;
    }
    // Stored before the redraw, because Paint reads the state from Buttons() again.
    b->pushed = on;
    Redraw(h, ODA_SELECT);
}

void Clicked(HWND h) {
    Button* b = Buttons().Find(h);
    if (!b) {
        return;
    }
    Kind k = KindOf(h, *b);
    switch (k) {
        case Kind::AutoCheck:
            SendMessage(h, BM_SETCHECK, b->check ? 0 : 1, 0);
            break;
        case Kind::Auto3:
            // Cycles 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
            SendMessage(h, BM_SETCHECK, (b->check + 1) % 3, 0);
            break;
        case Kind::AutoRadio: {
            bool custom = b->family != Family::Standard;
            // The set is complete before the first message goes out. Handlers may destroy windows,
            // hence the IsWindow tests here and before BN_CLICKED.
            for (HWND c : RadioSet(h, custom)) {
                if (c != h && IsWindow(c)) {
                    SendMessage(c, BM_SETCHECK, 0, 0);
                }
            }
            if (IsWindow(h)) {
                SendMessage(h, BM_SETCHECK, 1, 0);
            }
            break;
        }
        default:
            break;
    }
    if (IsWindow(h)) {
        NotifyParent(h, BN_CLICKED);
    }
}

void EndTracking(HWND h, bool click) {
    Button* b = Buttons().Find(h);
    if (!b) {
        return;
    }
    // Read before SetPushed clears it: a release with the button not pushed must not click.
    bool was = b->pushed;
    b->tracking = false;
    if (GetCapture() == h) {
        ReleaseCapture();
    }
    SetPushed(h, false);
    if (click && was && IsWindow(h)) {
        Clicked(h);
    }
}

}  // namespace platform::controls::button
