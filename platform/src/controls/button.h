// The button classes' internals shared by their files: the state of a button, its kind by class
// and style, and what each part offers the others.
#pragma once

#include "controls/control_util.h"
#include "win/windows.h"

namespace platform::controls::button {

enum class Family { Standard, CustomCheck, CustomRadio };

enum class Kind {
    Push,
    DefPush,
    Check,
    AutoCheck,
    Radio,
    AutoRadio,
    ThreeState,
    Auto3,
    Group,
    Owner
};

struct Button {
    Family family = Family::Standard;
    UINT check = 0;  // BST_CHECKED or BST_INDETERMINATE
    bool pushed = false;
    bool tracking = false;  // pressed with the mouse, capture held
    bool spaceDown = false;
    HFONT font = nullptr;
};

// The state of every button.
PerWindow<Button>& Buttons();

inline DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}

// ---- Kinds (button_kind.cpp) ---------------------------------------------------------------

Kind KindOf(HWND h, const Button& b);
inline bool IsCheckKind(Kind k) {
    return k == Kind::Check || k == Kind::AutoCheck || k == Kind::ThreeState || k == Kind::Auto3;
}
inline bool IsRadioKind(Kind k) {
    return k == Kind::Radio || k == Kind::AutoRadio;
}
// Owner-drawn: BS_OWNERDRAW, or a check box or radio button with BBS_OWNERDRAW, which keeps
// its automatic checking (the standard class honours it as the custom classes do).
bool OwnerDrawn(HWND h, const Button& b);

// ---- Drawing (button_draw.cpp) -------------------------------------------------------------

// Draws the whole button (self-drawn) or asks the owner (owner-drawn).
void Paint(HWND h, HDC dc, UINT action);
// Draws at once, outside WM_PAINT.
void Redraw(HWND h, UINT action);

// ---- Pressing and clicking (button_click.cpp) ----------------------------------------------

// Pushes or releases the button, drawn at once.
void SetPushed(HWND h, bool on);
// The click: an automatic check box toggles, an automatic radio button checks itself and
// unchecks its set; then BN_CLICKED.
void Clicked(HWND h);
// Ends a press with the mouse: releases the capture and the button, and clicks when asked and
// the button was pushed.
void EndTracking(HWND h, bool click);

}  // namespace platform::controls::button
