// The button classes: BUTTON (push, default push, check boxes, radio buttons, group box,
// owner-draw) and the custom check box and radio button of the grey dialogs, which the owner may
// draw (BBS_OWNERDRAW) while they keep their automatic checking.
//
// A press is: focus (ODA_FOCUS), capture, pushed (ODA_SELECT). Moving out of the button while
// the mouse is held releases it, moving back in pushes it again; releasing inside unpushes it,
// toggles an automatic check box or checks an automatic radio button, then sends BN_CLICKED.
#include <algorithm>
#include <vector>

#include "controls/control_classes.h"
#include "controls/control_util.h"
#include "dialog/dialog_manager.h"

namespace platform::controls {
namespace {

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

PerWindow<Button>& Buttons() {
    static PerWindow<Button> map;
    return map;
}

DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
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

bool IsCheckKind(Kind k) {
    return k == Kind::Check || k == Kind::AutoCheck || k == Kind::ThreeState || k == Kind::Auto3;
}
bool IsRadioKind(Kind k) {
    return k == Kind::Radio || k == Kind::AutoRadio;
}

// Owner-drawn: BS_OWNERDRAW, or a check box or radio button with BBS_OWNERDRAW, which keeps
// its automatic checking (the standard class honours it as the custom classes do).
bool OwnerDrawn(HWND h, const Button& b) {
    if (b.family == Family::Standard && (StyleOf(h) & BS_TYPEMASK) == BS_OWNERDRAW) {
        return true;
    }
    Kind k = KindOf(h, b);
    return (IsCheckKind(k) || IsRadioKind(k)) && (StyleOf(h) & BBS_OWNERDRAW);
}

UINT ItemState(HWND h, const Button& b) {
    UINT s = 0;
    if (b.pushed)
        s |= ODS_SELECTED;
    if (HasFocus(h))
        s |= ODS_FOCUS;
    if (!IsWindowEnabled(h))
        s |= ODS_DISABLED;
    if (b.check)  // only check boxes and radio buttons have one
        s |= ODS_CHECKED;
    return s;
}

void SendDrawItem(HWND h, HDC dc, UINT action, UINT state) {
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = UINT(GetDlgCtrlID(h));
    dis.itemID = 0;
    dis.itemAction = action;
    dis.itemState = state;
    dis.hwndItem = h;
    dis.hDC = dc;
    dis.rcItem = ClientOf(h);
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
}

// ---- Self-drawn looks ----------------------------------------------------------------------

void DrawLabel(HDC dc, const std::string& text, RECT r, UINT format, bool enabled, bool focus,
               bool ownColor) {
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    } else if (ownColor) {
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }
    DrawText(dc, text.c_str(), int(text.size()), &r, format | DT_SINGLELINE);
    if (focus && !text.empty()) {
        RECT box = r;
        DrawText(dc, text.c_str(), int(text.size()), &box,
                 (format & ~UINT(DT_VCENTER | DT_CENTER)) | DT_SINGLELINE | DT_CALCRECT);
        int w = box.right - box.left, hgt = box.bottom - box.top;
        RECT f = r;
        if (format & DT_CENTER) {
            f.left = r.left + (r.right - r.left - w) / 2;
        }
        f.right = f.left + w;
        if (format & DT_VCENTER) {
            f.top = r.top + (r.bottom - r.top - hgt) / 2;
        }
        f.bottom = f.top + hgt;
        InflateRect(&f, 1, 1);
        IntersectRect(&f, &f, &r);
        DrawFocusRect(dc, &f);
    }
}

void PaintPush(HDC dc, HWND h, const Button& b, bool isDefault, HBRUSH bg) {
    RECT r = ClientOf(h);
    FillRect(dc, &r, bg);
    if (r.right - r.left < 4 || r.bottom - r.top < 4) {
        return;
    }
    COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
    // The outline leaves the corner pixels to the background: rounded corners.
    FillSolid(dc, RECT{r.left + 1, r.top, r.right - 1, r.top + 1}, frame);
    FillSolid(dc, RECT{r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, frame);
    FillSolid(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, frame);
    FillSolid(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, frame);
    RECT in = r;
    InflateRect(&in, -1, -1);
    if (isDefault) {
        HBRUSH fb = CreateSolidBrush(frame);
        FrameRect(dc, &in, fb);
        DeleteObject(fb);
        InflateRect(&in, -1, -1);
    }
    FillSys(dc, in, COLOR_BTNFACE);
    RECT text = in;
    if (b.pushed) {
        COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
        FillSolid(dc, RECT{in.left, in.top, in.right, in.top + 1}, sh);
        FillSolid(dc, RECT{in.left, in.top, in.left + 1, in.bottom}, sh);
        OffsetRect(&text, 1, 1);
    } else {
        DrawEdge3D(dc, in, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW), 1);
        COLORREF sh = GetSysColor(COLOR_BTNSHADOW);
        FillSolid(dc, RECT{in.left + 1, in.bottom - 2, in.right - 1, in.bottom - 1}, sh);
        FillSolid(dc, RECT{in.right - 2, in.top + 1, in.right - 1, in.bottom - 1}, sh);
    }
    InflateRect(&text, -2, -2);
    DrawLabel(dc, TextOf(h), text, DT_CENTER | DT_VCENTER, IsWindowEnabled(h) != 0, HasFocus(h),
              true);
}

void DrawCheckMark(HDC dc, const RECT& box, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    int l = box.left, t = box.top;
    for (int k = 0; k < 2; ++k) {
        MoveToEx(dc, l + 2, t + 5 + k, nullptr);
        LineTo(dc, l + 4, t + 7 + k);
        LineTo(dc, l + 9, t + 2 + k);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawCross(HDC dc, const RECT& box, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, box.left + 1, box.top + 1, nullptr);
    LineTo(dc, box.right - 1, box.bottom - 1);
    MoveToEx(dc, box.right - 2, box.top + 1, nullptr);
    LineTo(dc, box.left, box.bottom - 1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void PaintCheckOrRadio(HDC dc, HWND h, const Button& b, Kind kind, HBRUSH bg) {
    RECT r = ClientOf(h);
    FillRect(dc, &r, bg);
    TEXTMETRIC tm = MetricsOf(b.font);
    const int size = std::min<int>(13, std::max<int>(r.bottom - r.top, 1));
    bool leftText = (StyleOf(h) & BS_LEFTTEXT) != 0;
    int bx = leftText ? r.right - size : r.left;
    int by = r.top + (r.bottom - r.top - size) / 2;
    RECT box{bx, by, bx + size, by + size};
    bool custom = b.family != Family::Standard;
    bool enabled = IsWindowEnabled(h) != 0;
    COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (IsRadioKind(kind)) {
        HBRUSH face = GetSysColorBrush(b.pushed ? COLOR_BTNFACE : COLOR_WINDOW);
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME));
        HGDIOBJ op = SelectObject(dc, pen);
        HGDIOBJ ob = SelectObject(dc, face);
        if (custom) {
            // A diamond.
            int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2, d = size / 2;
            POINT pts[4] = {{cx, cy - d}, {cx + d, cy}, {cx, cy + d}, {cx - d, cy}};
            Polygon(dc, pts, 4);
            if (b.check) {
                HBRUSH dot = CreateSolidBrush(ink);
                SelectObject(dc, dot);
                POINT in[4] = {
                    {cx, cy - d + 3}, {cx + d - 3, cy}, {cx, cy + d - 3}, {cx - d + 3, cy}};
                Polygon(dc, in, 4);
                SelectObject(dc, face);
                DeleteObject(dot);
            }
        } else {
            Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
            if (b.pushed) {
                Ellipse(dc, box.left + 1, box.top + 1, box.right - 2, box.bottom - 2);
            }
            if (b.check) {
                HBRUSH dot = CreateSolidBrush(ink);
                HPEN dp = CreatePen(PS_SOLID, 1, ink);
                SelectObject(dc, dot);
                SelectObject(dc, dp);
                Ellipse(dc, box.left + 3, box.top + 3, box.right - 4, box.bottom - 4);
                SelectObject(dc, pen);
                SelectObject(dc, face);
                DeleteObject(dp);
                DeleteObject(dot);
            }
        }
        SelectObject(dc, ob);
        SelectObject(dc, op);
        DeleteObject(pen);
    } else if (custom) {
        RECT inner = box;
        FillSys(dc, inner, b.pushed ? COLOR_BTNFACE : COLOR_WINDOW);
        DrawEdge3D(dc, inner, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), 1);
        InflateRect(&inner, -1, -1);
        COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
        FillSolid(dc, RECT{inner.left, inner.top, inner.right, inner.top + 1}, frame);
        FillSolid(dc, RECT{inner.left, inner.top, inner.left + 1, inner.bottom}, frame);
        if (b.check == BST_INDETERMINATE) {
            DrawCheckMark(dc, box, GetSysColor(COLOR_GRAYTEXT));
        } else if (b.check) {
            DrawCheckMark(dc, box, ink);
        }
    } else {
        FillSys(dc, box, b.check == BST_INDETERMINATE ? COLOR_BTNFACE : COLOR_WINDOW);
        HBRUSH fb = GetSysColorBrush(COLOR_WINDOWFRAME);
        FrameRect(dc, &box, fb);
        if (b.pushed) {
            RECT in = box;
            InflateRect(&in, -1, -1);
            FrameRect(dc, &in, fb);
        }
        if (b.check) {
            RECT in = box;
            InflateRect(&in, -1, -1);
            DrawCross(dc, in, b.check == BST_INDETERMINATE ? GetSysColor(COLOR_GRAYTEXT) : ink);
        }
    }
    RECT text = r;
    int gap = std::max<int>(tm.tmAveCharWidth / 2, 2);
    if (leftText) {
        text.right = box.left - gap;
    } else {
        text.left = box.right + gap;
    }
    DrawLabel(dc, TextOf(h), text, DT_LEFT | DT_VCENTER, enabled, HasFocus(h), false);
}

void PaintGroup(HDC dc, HWND h, const Button& b, HBRUSH bg) {
    RECT r = ClientOf(h);
    TEXTMETRIC tm = MetricsOf(b.font);
    RECT frame{r.left, r.top + tm.tmHeight / 2, r.right, r.bottom};
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
    std::string text = TextOf(h);
    if (text.empty()) {
        return;
    }
    RECT tr{r.left + tm.tmAveCharWidth, r.top, r.right - tm.tmAveCharWidth, r.top + tm.tmHeight};
    RECT calc = tr;
    DrawText(dc, text.c_str(), int(text.size()), &calc, DT_SINGLELINE | DT_CALCRECT);
    tr.right = std::min(tr.right, calc.right + 2);
    RECT back = tr;
    back.left -= 2;
    FillRect(dc, &back, bg);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(h)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawText(dc, text.c_str(), int(text.size()), &tr, DT_SINGLELINE | DT_LEFT);
}

// Draws the whole button (self-drawn) or asks the owner (owner-drawn).
void Paint(HWND h, HDC dc, UINT action) {
    Button* b = Buttons().Find(h);
    if (!b) {
        return;
    }
    HFONT old = SelectFontOrNull(dc, b->font);
    if (OwnerDrawn(h, *b)) {
        if (action == ODA_DRAWENTIRE) {
            HBRUSH bg = AskCtlColor(h, dc);
            RECT r = ClientOf(h);
            FillRect(dc, &r, bg);
        }
        if ((b = Buttons().Find(h)) != nullptr) {
            SendDrawItem(h, dc, action, ItemState(h, *b));
        }
    } else {
        HBRUSH bg = AskCtlColor(h, dc);
        if ((b = Buttons().Find(h)) != nullptr) {
            Button copy = *b;
            Kind k = KindOf(h, copy);
            if (k == Kind::Group) {
                PaintGroup(dc, h, copy, bg);
            } else if (IsCheckKind(k) || IsRadioKind(k)) {
                PaintCheckOrRadio(dc, h, copy, k, bg);
            } else {
                PaintPush(dc, h, copy, k == Kind::DefPush, bg);
            }
        }
    }
    if (old) {
        SelectObject(dc, old);
    }
}

// Draws at once, outside WM_PAINT.
void Redraw(HWND h, UINT action) {
    if (!IsWindowVisible(h)) {
        return;
    }
    HDC dc = GetDC(h);
    Paint(h, dc, action);
    ReleaseDC(h, dc);
}

void SetPushed(HWND h, bool on) {
    Button* b = Buttons().Find(h);
    if (!b || b->pushed == on) {
        return;
    }
    b->pushed = on;
    Redraw(h, ODA_SELECT);
}

// The radio buttons of the automatic radio button's set, itself included.
std::vector<HWND> RadioSet(HWND h, bool stopAtGroupBoxes) {
    HWND parent = GetParent(h);
    std::vector<HWND> out;
    if (!parent) {
        out.push_back(h);
        return out;
    }
    for (HWND c : dialog::GroupMembers(parent, h, stopAtGroupBoxes)) {
        if (c == h || (SendMessage(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
            out.push_back(c);
        }
    }
    return out;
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
            SendMessage(h, BM_SETCHECK, (b->check + 1) % 3, 0);
            break;
        case Kind::AutoRadio: {
            bool custom = b->family != Family::Standard;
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

LRESULT ButtonProc(Family family, HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    Button* b = Buttons().Find(h);
    if (!b && msg != WM_NCCREATE) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCCREATE:
            UseClassCursor(h, IDC_ARROW);
            Buttons().Make(h).family = family;
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCDESTROY:
            Buttons().Erase(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCHITTEST:
            if (KindOf(h, *b) == Kind::Group) {
                return HTTRANSPARENT;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_GETDLGCODE:
            switch (KindOf(h, *b)) {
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
        case WM_SETFONT:
            b->font = reinterpret_cast<HFONT>(wp);
            if (LOWORD(DWORD(lp))) {
                InvalidateRect(h, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(b->font);
        case WM_SETTEXT: {
            LRESULT r = DefWindowProc(h, msg, wp, lp);
            InvalidateRect(h, nullptr, TRUE);
            return r;
        }
        case WM_ENABLE:
            InvalidateRect(h, nullptr, TRUE);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            Paint(h, dc, ODA_DRAWENTIRE);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_LBUTTONDBLCLK: {
            Kind k = KindOf(h, *b);
            if (k == Kind::Group) {
                return 0;
            }
            if (family != Family::Standard || IsRadioKind(k) || OwnerDrawn(h, *b)) {
                NotifyParent(h, BN_DOUBLECLICKED);
                return 0;
            }
            [[fallthrough]];
        }
        case WM_LBUTTONDOWN:
            if (KindOf(h, *b) == Kind::Group) {
                return 0;
            }
            if (!HasFocus(h)) {
                SetFocus(h);
            }
            if ((b = Buttons().Find(h)) == nullptr) {
                return 0;
            }
            SetCapture(h);
            b->tracking = true;
            SetPushed(h, true);
            return 0;
        case WM_MOUSEMOVE:
            if (b->tracking && GetCapture() == h) {
                RECT r = ClientOf(h);
                POINT p{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
                SetPushed(h, PtInRect(&r, p) != 0);
            }
            return 0;
        case WM_LBUTTONUP:
            if (b->tracking) {
                EndTracking(h, true);
            }
            return 0;
        case WM_CANCELMODE:
            if (b->tracking) {
                EndTracking(h, false);
            }
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_SPACE && KindOf(h, *b) != Kind::Group) {
                if (!b->spaceDown && !(lp & (LPARAM(1) << 30))) {
                    b->spaceDown = true;
                    SetPushed(h, true);
                }
                return 0;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_KEYUP:
            if (wp == VK_SPACE && b->spaceDown) {
                b->spaceDown = false;
                bool was = b->pushed;
                SetPushed(h, false);
                if (was && IsWindow(h)) {
                    Clicked(h);
                }
                return 0;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_SETFOCUS:
            Redraw(h, ODA_FOCUS);
            if (IsWindow(h)) {
                TellDialogOfFocus(h);
            }
            return 0;
        case WM_KILLFOCUS:
            b->spaceDown = false;
            if (b->tracking) {
                EndTracking(h, false);
            } else {
                SetPushed(h, false);
            }
            if (IsWindow(h)) {
                Redraw(h, ODA_FOCUS);
            }
            return 0;
        case BM_GETCHECK: {
            Kind k = KindOf(h, *b);
            return (IsCheckKind(k) || IsRadioKind(k)) ? LRESULT(b->check) : 0;
        }
        case BM_SETCHECK: {
            Kind k = KindOf(h, *b);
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
            if ((b = Buttons().Find(h)) != nullptr && v != b->check) {
                b->check = v;
                Redraw(h, ODA_DRAWENTIRE);
            }
            return 0;
        }
        case BM_GETSTATE: {
            UINT s = b->check;
            if (b->pushed)
                s |= BST_PUSHED;
            if (HasFocus(h))
                s |= BST_FOCUS;
            return LRESULT(s);
        }
        case BM_SETSTATE:
            SetPushed(h, wp != 0);
            return 0;
        case BM_SETSTYLE: {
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
        case BM_CLICK:
            if (IsWindowEnabled(h) && KindOf(h, *b) != Kind::Group) {
                Clicked(h);
            }
            return 0;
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

void RegisterButtonClasses() {
    RegisterControlClass("BUTTON", StandardButtonProc, CS_DBLCLKS);
    RegisterControlClass(CHECK_CLASS, CustomCheckProc, CS_DBLCLKS);
    RegisterControlClass(RADIO_CLASS, CustomRadioProc, CS_DBLCLKS);
}

}  // namespace platform::controls
