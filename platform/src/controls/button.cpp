// The button classes: BUTTON (push, default push, check boxes, radio buttons, group box,
// owner-draw) and the custom check box and radio button of the grey dialogs, which the owner may
// draw (BBS_OWNERDRAW) while they keep their automatic checking.
//
// A press is: focus (ODA_FOCUS), capture, pushed (ODA_SELECT). Moving out of the button while
// the mouse is held releases it, moving back in pushes it again; releasing inside unpushes it,
// toggles an automatic check box or checks an automatic radio button, then sends BN_CLICKED.
//
// The procedure: a handler for each message. Kinds are in button_kind.cpp, drawing in
// button_draw.cpp, pressing and clicking in button_click.cpp.
#include <algorithm>

#include "controls/button.h"
#include "controls/control_classes.h"

namespace platform::controls {
namespace button {
namespace {

// WM_NCCREATE: the state, of the class's family.
LRESULT MakeState(Family family, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    UseClassCursor(h, IDC_ARROW);
    Buttons().Make(h).family = family;
    return DefWindowProc(h, msg, wp, lp);
}

// WM_NCHITTEST: a group box lets the mouse through to what lies below.
LRESULT HitTest(HWND h, const Button& b, UINT msg, WPARAM wp, LPARAM lp) {
    if (KindOf(h, b) == Kind::Group) {
        return HTTRANSPARENT;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// WM_GETDLGCODE.
LRESULT DialogCode(HWND h, const Button& b) {
    switch (KindOf(h, b)) {
        case Kind::Push:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case Kind::DefPush:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case Kind::Radio:
        case Kind::AutoRadio:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case Kind::Group:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
    }
}

// WM_SETFONT.
LRESULT SetFont(HWND h, Button& b, WPARAM wp, LPARAM lp) {
    b.font = reinterpret_cast<HFONT>(wp);
    if (LOWORD(DWORD(lp))) {
        InvalidateRect(h, nullptr, TRUE);
    }
    return 0;
}

// WM_SETTEXT: the new label is drawn.
LRESULT SetText(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT r = DefWindowProc(h, msg, wp, lp);
    InvalidateRect(h, nullptr, TRUE);
    return r;
}

// WM_PAINT.
LRESULT PaintUpdate(HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    Paint(h, dc, ODA_DRAWENTIRE);
    EndPaint(h, &ps);
    return 0;
}

// WM_LBUTTONDOWN: focus, capture, pushed.
LRESULT Press(HWND h, const Button& b) {
    if (KindOf(h, b) == Kind::Group) {
        return 0;
    }
    if (!HasFocus(h)) {
        SetFocus(h);
    }
    Button* now = Buttons().Find(h);
    if (!now) {
        return 0;
    }
    SetCapture(h);
    now->tracking = true;
    SetPushed(h, true);
    return 0;
}

// WM_LBUTTONDBLCLK: owner-drawn buttons, radio buttons and the custom classes report it; the
// others take it as a press.
LRESULT DoubleClick(Family family, HWND h, const Button& b) {
    Kind k = KindOf(h, b);
    if (k == Kind::Group) {
        return 0;
    }
    if (family != Family::Standard || IsRadioKind(k) || OwnerDrawn(h, b)) {
        NotifyParent(h, BN_DOUBLECLICKED);
        return 0;
    }
    return Press(h, b);
}

// WM_MOUSEMOVE: while pressed, pushed inside and released outside.
LRESULT Track(HWND h, const Button& b, LPARAM lp) {
    if (b.tracking && GetCapture() == h) {
        RECT r = ClientOf(h);
        POINT p{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
        SetPushed(h, PtInRect(&r, p) != 0);
    }
    return 0;
}

// WM_LBUTTONUP (click) and WM_CANCELMODE (no click).
LRESULT EndPress(HWND h, const Button& b, bool click) {
    if (b.tracking) {
        EndTracking(h, click);
    }
    return 0;
}

// WM_KEYDOWN: the space bar pushes (once, not on auto-repeat).
LRESULT PressSpace(HWND h, Button& b, UINT msg, WPARAM wp, LPARAM lp) {
    if (wp == VK_SPACE && KindOf(h, b) != Kind::Group) {
        if (!b.spaceDown && !(lp & (LPARAM(1) << 30))) {
            b.spaceDown = true;
            SetPushed(h, true);
        }
        return 0;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// WM_KEYUP: releasing the space bar clicks.
LRESULT ReleaseSpace(HWND h, Button& b, UINT msg, WPARAM wp, LPARAM lp) {
    if (wp == VK_SPACE && b.spaceDown) {
        b.spaceDown = false;
        bool was = b.pushed;
        SetPushed(h, false);
        if (was && IsWindow(h)) {
            Clicked(h);
        }
        return 0;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// WM_SETFOCUS.
LRESULT GainFocus(HWND h) {
    Redraw(h, ODA_FOCUS);
    if (IsWindow(h)) {
        TellDialogOfFocus(h);
    }
    return 0;
}

// WM_KILLFOCUS: a press, by mouse or key, ends without a click.
LRESULT LoseFocus(HWND h, Button& b) {
    b.spaceDown = false;
    if (b.tracking) {
        EndTracking(h, false);
    } else {
        SetPushed(h, false);
    }
    if (IsWindow(h)) {
        Redraw(h, ODA_FOCUS);
    }
    return 0;
}

// BM_GETCHECK: only check boxes and radio buttons have a check.
LRESULT Check(HWND h, const Button& b) {
    Kind k = KindOf(h, b);
    return (IsCheckKind(k) || IsRadioKind(k)) ? LRESULT(b.check) : 0;
}

// BM_SETCHECK: two or three states; a checked radio button is the tab stop of its group.
LRESULT SetCheck(HWND h, const Button& b, WPARAM wp) {
    Kind k = KindOf(h, b);
    if (!IsCheckKind(k) && !IsRadioKind(k)) {
        return 0;
    }
    bool three = k == Kind::ThreeState || k == Kind::Auto3;
    UINT v = UINT(wp);
    v = three ? std::min<UINT>(v, BST_INDETERMINATE) : (v ? 1u : 0u);
    if (IsRadioKind(k)) {
        DWORD st = StyleOf(h);
        DWORD ns = v ? (st | WS_TABSTOP) : (st & ~DWORD(WS_TABSTOP));
        if (ns != st) {
            SetWindowLong(h, GWL_STYLE, LONG_PTR(ns));
        }
    }
    Button* now = Buttons().Find(h);
    if (now && v != now->check) {
        now->check = v;
        Redraw(h, ODA_DRAWENTIRE);
    }
    return 0;
}

// BM_GETSTATE: the check, pushed and focus.
LRESULT State(HWND h, const Button& b) {
    UINT s = b.check;
    if (b.pushed)
        s |= BST_PUSHED;
    if (HasFocus(h))
        s |= BST_FOCUS;
    return LRESULT(s);
}

// BM_SETSTYLE: the type changes, the rest of the style stays.
LRESULT SetStyle(HWND h, WPARAM wp, LPARAM lp) {
    DWORD st = StyleOf(h);
    DWORD ns = (st & ~DWORD(BS_TYPEMASK)) | (DWORD(wp) & BS_TYPEMASK);
    if (ns != st) {
        SetWindowLong(h, GWL_STYLE, LONG_PTR(ns));
        if (LOWORD(DWORD(lp))) {
            InvalidateRect(h, nullptr, TRUE);
            UpdateWindow(h);
        }
    }
    return 0;
}

// BM_CLICK: a click from the program, on enabled buttons only.
LRESULT Click(HWND h, const Button& b) {
    if (IsWindowEnabled(h) && KindOf(h, b) != Kind::Group) {
        Clicked(h);
    }
    return 0;
}

LRESULT ButtonProc(Family family, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        return MakeState(family, h, msg, wp, lp);
    }
    Button* b = Buttons().Find(h);
    if (!b) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCDESTROY:
            Buttons().Erase(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCHITTEST:
            return HitTest(h, *b, msg, wp, lp);
        case WM_GETDLGCODE:
            return DialogCode(h, *b);
        case WM_SETFONT:
            return SetFont(h, *b, wp, lp);
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(b->font);
        case WM_SETTEXT:
            return SetText(h, msg, wp, lp);
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return PaintUpdate(h);
        case WM_LBUTTONDBLCLK:
            return DoubleClick(family, h, *b);
        case WM_LBUTTONDOWN:
            return Press(h, *b);
        case WM_MOUSEMOVE:
            return Track(h, *b, lp);
        case WM_LBUTTONUP:
            return EndPress(h, *b, true);
        case WM_CANCELMODE:
            return EndPress(h, *b, false);
        case WM_KEYDOWN:
            return PressSpace(h, *b, msg, wp, lp);
        case WM_KEYUP:
            return ReleaseSpace(h, *b, msg, wp, lp);
        case WM_SETFOCUS:
            return GainFocus(h);
        case WM_KILLFOCUS:
            return LoseFocus(h, *b);
        case BM_GETCHECK:
            return Check(h, *b);
        case BM_SETCHECK:
            return SetCheck(h, *b, wp);
        case BM_GETSTATE:
            return State(h, *b);
        case BM_SETSTATE:
            SetPushed(h, wp != 0);
            return 0;
        case BM_SETSTYLE:
            return SetStyle(h, wp, lp);
        case BM_CLICK:
            return Click(h, *b);
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

LRESULT CALLBACK StandardButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return ButtonProc(Family::Standard, h, msg, wp, lp);
}
LRESULT CALLBACK CustomCheckProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return ButtonProc(Family::CustomCheck, h, msg, wp, lp);
}
LRESULT CALLBACK CustomRadioProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return ButtonProc(Family::CustomRadio, h, msg, wp, lp);
}

}  // namespace
}  // namespace button

void RegisterButtonClasses() {
    RegisterControlClass("BUTTON", button::StandardButtonProc, CS_DBLCLKS);
    RegisterControlClass(CHECK_CLASS, button::CustomCheckProc, CS_DBLCLKS);
    RegisterControlClass(RADIO_CLASS, button::CustomRadioProc, CS_DBLCLKS);
}

}  // namespace platform::controls
