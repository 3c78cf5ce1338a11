// The dialog window procedure: the dialog procedure first, then the dialog manager's default
// handling (background, control colours, focus memory, the default push button, WM_CLOSE as
// Cancel). The dialog classes: the plain one and the grey one.
#include <cctype>
#include <string>

#include "dialog/dialog_manager.h"
#include "dialog/dialog_state.h"

namespace platform::dialog {
namespace {

// Lowered so that callers can compare class names without regard to case. If the lookup fails, the
// zeroed buffer gives an empty string. The cast keeps std::tolower defined for characters above
// 0x7F.
std::string LowerClassName(HWND h) {
    char name[64] = {};
    GetClassName(h, name, sizeof name);
    std::string s(name);
    for (char& c : s) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// Both class procedures only forward to DefDlgProc. They are separate functions because IsGray
// tells the two classes apart by procedure address.
LRESULT CALLBACK DialogClassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return DefDlgProc(h, msg, wp, lp);
}
LRESULT CALLBACK GrayDialogClassProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return DefDlgProc(h, msg, wp, lp);
}

// Reads the procedure of the class, not of the window, so a grey dialog that has been subclassed
// still counts as grey.
bool IsGray(HWND h) {
    return reinterpret_cast<WNDPROC>(GetClassLong(h, GCL_WNDPROC)) == &GrayDialogClassProc;
}

// The window's DWL_DLGPROC slot wins over the record, so a procedure stored there with
// SetWindowLong takes effect from the next message.
DLGPROC ProcOf(HWND h, const DialogData& d) {
    if (LONG_PTR p = GetWindowLong(h, DWL_DLGPROC)) {
        return reinterpret_cast<DLGPROC>(p);
    }
    return d.proc;
}

// The child of the dialog that holds the focus (directly or through its own children).
HWND FocusChild(HWND dlg) {
    HWND f = GetFocus();
    // Focus in the edit field of a combo box climbs one step to the combo box. Focus on the dialog
    // itself or outside it climbs until there is no parent and gives null.
    while (f && GetParent(f) != dlg) {
        f = GetParent(f);
    }
    return f;
}

bool Usable(HWND c) {
    DWORD st = c ? DWORD(GetWindowLong(c, GWL_STYLE)) : 0;
    return c && IsWindow(c) && (st & WS_VISIBLE) && !(st & WS_DISABLED);
}

void RestoreFocus(HWND dlg) {
    DialogData* d = FindDialogData(dlg);
    if (!d) {
        return;
    }
    HWND target = d->focusSave;
    // The saved control may have been hidden, disabled, destroyed or given another parent since;
    // the first tab stop then takes the focus.
    if (!Usable(target) || GetParent(target) != dlg) {
        target = GetNextDlgTabItem(dlg, nullptr, FALSE);
    }
    if (target) {
        SetDialogFocus(dlg, target);
    } else if (GetFocus() != dlg) {
        SetFocus(dlg);
    }
}

LRESULT GrayControlColor(HWND dlg, WPARAM wp, LPARAM lp) {
    HDC dc = reinterpret_cast<HDC>(wp);
    HWND ctl = reinterpret_cast<HWND>(lp);
    std::string cls = ctl ? LowerClassName(ctl) : std::string();
    // Edit fields and list boxes keep the system colours. Everything else turns button-face grey,
    // including the dialog's own background, because WM_ERASEBKGND passes the dialog as the
    // control.
    if (cls == "edit" || cls == "listbox") {
        return DefWindowProc(dlg, WM_CTLCOLOR, wp, lp);
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void SetDefaultId(HWND dlg, int id) {
    DialogData* d = FindDialogData(dlg);
    if (!d) {
        return;
    }
    d->defId = id;
    // Run again at once, because a new default id changes the drawn button unless a push button
    // holds the focus.
    ControlFocused(dlg, FocusChild(dlg));
}

LRESULT DefaultHandling(HWND h, UINT msg, WPARAM wp, LPARAM lp, bool hadProc) {
    switch (msg) {
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wp);
            // The dialog asks itself for the brush through WM_CTLCOLOR, so the dialog procedure
            // can choose the background. An answer that is no GDI object, such as a plain TRUE,
            // falls back to the window colour.
            HBRUSH br = reinterpret_cast<HBRUSH>(
                SendMessage(h, WM_CTLCOLOR, wp, reinterpret_cast<LPARAM>(h)));
            if (!br || !GetObjectType(br)) {
                br = GetSysColorBrush(COLOR_WINDOW);
            }
            RECT r{};
            GetClientRect(h, &r);
            FillRect(dc, &r, br);
            return 1;
        }
        case WM_CTLCOLOR:
            if (IsGray(h)) {
                return GrayControlColor(h, wp, lp);
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_ACTIVATE:
            if (LOWORD(DWORD(wp)) == WA_INACTIVE) {
                if (DialogData* d = FindDialogData(h)) {
                    // When the focus is not on a child, the control saved earlier is kept.
                    if (HWND f = FocusChild(h)) {
                        d->focusSave = f;
                    }
                }
            } else {
                RestoreFocus(h);
            }
            return 0;
        case WM_SETFOCUS:
            RestoreFocus(h);
            return 0;
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(h, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) {
                MessageBeep(0);
                return 0;
            }
            // Posted, not sent, so the close request returns before the command is handled.
            // Without a Cancel button the command still goes out, with a null control handle.
            PostMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(cancel));
            return 0;
        }
        case DM_GETDEFID: {
            DialogData* d = FindDialogData(h);
            return d && d->defId ? MAKELRESULT(WORD(d->defId), DC_HASDEFID) : 0;
        }
        case DM_SETDEFID:
            SetDefaultId(h, int(wp));
            return TRUE;
        case WM_NEXTDLGCTL:
            // A nonzero low word means that wp is the control itself; otherwise wp is a direction,
            // zero for the next tab stop and nonzero for the previous one.
            if (LOWORD(DWORD(lp))) {
                SetDialogFocus(h, reinterpret_cast<HWND>(wp));
            } else {
                SetDialogFocus(h, GetNextDlgTabItem(h, FocusChild(h), wp != 0));
            }
            return 0;
        case WM_INITDIALOG:
            // With a procedure, this is reached only after it answered FALSE, and that answer must
            // stand. Without one, 1 asks for the default focus.
            return hadProc ? 0 : 1;
        case WM_GETFONT: {
            DialogData* d = FindDialogData(h);
            return d ? reinterpret_cast<LRESULT>(d->font) : 0;
        }
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
            return -1;
        case WM_COMMAND:
        case WM_GETDLGCODE:
            return 0;
        case WM_NCDESTROY: {
            // The font goes before the record, which holds its only handle here; a font the dialog
            // does not own is left alone.
            if (DialogData* d = FindDialogData(h); d && d->ownsFont && d->font) {
                DeleteObject(d->font);
            }
            DropDialogData(h);
            return DefWindowProc(h, msg, wp, lp);
        }
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

// Messages whose dialog procedure answer is the result itself.
bool AnswersDirectly(UINT msg) {
    switch (msg) {
        case WM_CTLCOLOR:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

struct Registrar {
    Registrar() {
        for (int i = 0; i < 2; ++i) {
            WNDCLASS wc{};
            wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
            wc.lpfnWndProc = i == 0 ? &DialogClassProc : &GrayDialogClassProc;
            // The extra bytes hold the DWL_DLGPROC and DWL_MSGRESULT slots that DefDlgProc and
            // ProcOf use.
            wc.cbWndExtra = DLGWINDOWEXTRA;
            wc.lpszClassName = i == 0 ? "#32770" : GRAY_DIALOG_CLASS;
            RegisterClass(&wc);
        }
    }
};
const Registrar g_registrar;

}  // namespace

bool IsDialog(HWND hwnd) {
    return FindDialogData(hwnd) != nullptr;
}

// A focused push button becomes the drawn default; otherwise the defId button does. With OK as
// defId, focus on Cancel moves the heavy border to Cancel, and focus on an edit field moves it
// back to OK.
void ControlFocused(HWND dlg, HWND control) {
    DialogData* d = FindDialogData(dlg);
    if (!d) {
        return;
    }
    auto code = [](HWND c) { return c && IsWindow(c) ? SendMessage(c, WM_GETDLGCODE, 0, 0) : 0; };
    const LRESULT push = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;
    HWND target = nullptr;
    if (control && (code(control) & push)) {
        target = control;
    } else if (d->defId) {
        HWND def = GetDlgItem(dlg, d->defId);
        if (code(def) & push) {
            target = def;
        }
    }
    // The WM_GETDLGCODE messages run control code that may destroy the dialog, so the record is
    // looked up again.
    if ((d = FindDialogData(dlg)) == nullptr) {
        return;
    }
    HWND current = d->shownDefault;
    if (target == current) {
        return;
    }
    // Stored before the style messages, so a nested call already sees the new default.
    d->shownDefault = target;
    if (current && (code(current) & DLGC_DEFPUSHBUTTON)) {
        SendMessage(current, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    }
    if (target && IsWindow(target) && !(code(target) & DLGC_DEFPUSHBUTTON)) {
        SendMessage(target, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
}

void SetDialogFocus(HWND dlg, HWND control) {
    if (!control || !IsWindow(control)) {
        return;
    }
    // The whole text is selected, from 0 to 0xFFFF, only in controls that report DLGC_HASSETSEL.
    if (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessage(control, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    }
    if (GetFocus() != control) {
        SetFocus(control);
    }
    if (IsWindow(dlg) && IsWindow(control)) {
        ControlFocused(dlg, control);
    }
}

}  // namespace platform::dialog

using namespace platform::dialog;

// Each message goes to the dialog procedure first, and a zero answer passes it on to
// DefaultHandling. The record is made at WM_NCCREATE; messages before that have no record and get
// only the default handling.
LRESULT DefDlgProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    DialogData* d = FindDialogData(h);
    if (!d && msg == WM_NCCREATE) {
        d = &MakeDialogData(h);
    }
    DLGPROC proc = d ? ProcOf(h, *d) : nullptr;
    if (proc) {
        // Cleared so that no result of an earlier message is returned. A nested message clears it
        // too, so a dialog procedure must store its result after any messages it sends.
        SetWindowLong(h, DWL_MSGRESULT, 0);
        INT_PTR r = proc(h, msg, wp, lp);
        if (!IsWindow(h)) {
            return r;
        }
        // WM_NCDESTROY goes on to the default handling whatever the answer, or the font and the
        // record would never be released.
        if (r && msg != WM_NCDESTROY) {
            return AnswersDirectly(msg) ? LRESULT(r) : GetWindowLong(h, DWL_MSGRESULT);
        }
    }
    return DefaultHandling(h, msg, wp, lp, proc != nullptr);
}
