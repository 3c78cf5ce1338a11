// The dialog manager's keyboard interface: Tab and Shift+Tab over WS_TABSTOP controls, arrows
// inside WS_GROUP groups, Enter for the default push button, Esc for Cancel and mnemonics
// matched without regard to case in code page 1251.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "dialog/dialog_manager.h"
#include "dialog/dialog_state.h"
#include "platform/cp1251.h"

namespace platform::dialog {
namespace {

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        out.push_back(c);
    }
    return out;
}

DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}

// Its own styles decide, so that the controls of a dialog not shown yet count.
bool Usable(HWND c) {
    DWORD st = DWORD(GetWindowLong(c, GWL_STYLE));
    return (st & WS_VISIBLE) && !(st & WS_DISABLED);
}

std::string LowerClassName(HWND h) {
    char name[64] = {};
    GetClassName(h, name, sizeof name);
    std::string s(name);
    for (char& c : s) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The direct child of the dialog that is `control` or holds it.
HWND DirectChild(HWND dlg, HWND control) {
    while (control && GetParent(control) != dlg) {
        control = GetParent(control);
    }
    return control;
}

LRESULT DlgCode(HWND c, MSG* msg = nullptr) {
    return c ? SendMessage(c, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)) : 0;
}

// The control with a mnemonic for the character, searched from the one after `from`.
HWND FindMnemonic(HWND dlg, HWND from, unsigned char ch) {
    std::vector<HWND> kids = ChildrenOf(dlg);
    if (kids.empty()) {
        return nullptr;
    }
    std::size_t start = 0;
    auto it = std::find(kids.begin(), kids.end(), from);
    if (it != kids.end()) {
        start = std::size_t(it - kids.begin()) + 1;
    }
    unsigned char want = Cp1251ToLower(ch);
    for (std::size_t k = 0; k < kids.size(); ++k) {
        HWND c = kids[(start + k) % kids.size()];
        if (!Usable(c)) {
            continue;
        }
        if (LowerClassName(c) == "static" && (StyleOf(c) & SS_NOPREFIX)) {
            continue;
        }
        int n = GetWindowTextLength(c);
        if (n <= 0) {
            continue;
        }
        std::string text(std::size_t(n) + 1, '\0');
        text.resize(std::size_t(std::max(GetWindowText(c, text.data(), n + 1), 0)));
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '&') {
                continue;
            }
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            if (Cp1251ToLower(static_cast<unsigned char>(text[i + 1])) == want) {
                return c;
            }
            break;
        }
    }
    return nullptr;
}

bool DoMnemonic(HWND dlg, HWND focusChild, unsigned char ch) {
    HWND c = FindMnemonic(dlg, focusChild, ch);
    if (!c) {
        return false;
    }
    LRESULT code = DlgCode(c);
    if (code & DLGC_STATIC) {
        // A label: the control after it takes the focus.
        std::vector<HWND> kids = ChildrenOf(dlg);
        auto it = std::find(kids.begin(), kids.end(), c);
        for (++it; it != kids.end(); ++it) {
            if (Usable(*it) && !(DlgCode(*it) & DLGC_STATIC)) {
                SetDialogFocus(dlg, *it);
                break;
            }
        }
        return true;
    }
    SetDialogFocus(dlg, c);
    if ((code & DLGC_BUTTON) && IsWindow(c)) {
        SendMessage(c, BM_CLICK, 0, 0);
    }
    return true;
}

// Enter: the focused push button, else the default one, else IDOK.
void PressDefault(HWND dlg, HWND focusChild) {
    const LRESULT push = DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON;
    int id = IDOK;
    if (focusChild && (DlgCode(focusChild) & push)) {
        id = GetDlgCtrlID(focusChild);
    } else {
        LRESULT def = SendMessage(dlg, DM_GETDEFID, 0, 0);
        if (HIWORD(DWORD(def)) == DC_HASDEFID) {
            id = SHORT(LOWORD(DWORD(def)));
        }
    }
    HWND button = GetDlgItem(dlg, id);
    if (button && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessage(dlg, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(button));
}

void PressCancel(HWND dlg) {
    HWND button = GetDlgItem(dlg, IDCANCEL);
    if (button && !IsWindowEnabled(button)) {
        return;
    }
    SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                reinterpret_cast<LPARAM>(button));
}

// The arrows' next control of the group; from a radio button only the group's radio
// buttons, so that the arrows never leave a radio set for the windows after it.
HWND NextInGroup(HWND dlg, HWND focus, bool back) {
    HWND next = GetNextDlgGroupItem(dlg, focus, back);
    if (!focus || !(DlgCode(focus) & DLGC_RADIOBUTTON)) {
        return next;
    }
    while (next && next != focus && !(DlgCode(next) & DLGC_RADIOBUTTON)) {
        next = GetNextDlgGroupItem(dlg, next, back);
    }
    return next;
}

}  // namespace

bool IsGroupBox(HWND hwnd) {
    std::string cls = LowerClassName(hwnd);
    DWORD st = StyleOf(hwnd);
    if (cls == "button") {
        return (st & BS_TYPEMASK) == BS_GROUPBOX;
    }
    if (cls == "borshade") {
        DWORD t = st & BSS_TYPEMASK;
        return t == BSS_GROUP || t == BSS_RGROUP;
    }
    return false;
}

std::vector<HWND> GroupMembers(HWND parent, HWND control, bool stopAtGroupBoxes) {
    std::vector<HWND> kids = ChildrenOf(parent);
    auto it = std::find(kids.begin(), kids.end(), control);
    if (it == kids.end()) {
        return {control};
    }
    std::size_t i = std::size_t(it - kids.begin());
    std::size_t start = i;
    while (start > 0 && !(StyleOf(kids[start]) & WS_GROUP)) {
        if (stopAtGroupBoxes && IsGroupBox(kids[start - 1])) {
            break;
        }
        --start;
    }
    std::size_t end = i + 1;
    while (end < kids.size() && !(StyleOf(kids[end]) & WS_GROUP) &&
           !(stopAtGroupBoxes && IsGroupBox(kids[end]))) {
        ++end;
    }
    return std::vector<HWND>(kids.begin() + std::ptrdiff_t(start),
                             kids.begin() + std::ptrdiff_t(end));
}

}  // namespace platform::dialog

using namespace platform::dialog;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    std::vector<HWND> kids = ChildrenOf(dialog);
    auto tabStop = [](HWND c) { return Usable(c) && (StyleOf(c) & WS_TABSTOP); };
    if (kids.empty()) {
        return nullptr;
    }
    HWND from = DirectChild(dialog, control);
    auto it = from ? std::find(kids.begin(), kids.end(), from) : kids.end();
    if (it == kids.end()) {
        if (previous) {
            for (auto r = kids.rbegin(); r != kids.rend(); ++r) {
                if (tabStop(*r))
                    return *r;
            }
        } else {
            for (HWND c : kids) {
                if (tabStop(c))
                    return c;
            }
        }
        return nullptr;
    }
    std::size_t n = kids.size(), i = std::size_t(it - kids.begin());
    for (std::size_t k = 1; k < n; ++k) {
        HWND c = kids[previous ? (i + n - k) % n : (i + k) % n];
        if (tabStop(c)) {
            return c;
        }
    }
    return from;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    HWND from = DirectChild(dialog, control);
    if (!from) {
        from = GetWindow(dialog, GW_CHILD);
        if (!from) {
            return nullptr;
        }
    }
    std::vector<HWND> group = GroupMembers(dialog, from, false);
    auto it = std::find(group.begin(), group.end(), from);
    std::size_t n = group.size(), i = std::size_t(it - group.begin());
    for (std::size_t k = 1; k < n; ++k) {
        HWND c = group[previous ? (i + n - k) % n : (i + k) % n];
        if (Usable(c)) {
            return c;
        }
    }
    return from;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog) || !msg->hwnd ||
        (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) {
        return FALSE;
    }
    HWND focus = DirectChild(dialog, GetFocus());
    switch (msg->message) {
        case WM_KEYDOWN: {
            LRESULT code = DlgCode(msg->hwnd, msg);
            if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
                break;
            }
            switch (msg->wParam) {
                case VK_TAB: {
                    if (code & DLGC_WANTTAB) {
                        break;
                    }
                    bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                    if (HWND next = GetNextDlgTabItem(dialog, focus, back)) {
                        SetDialogFocus(dialog, next);
                    }
                    return TRUE;
                }
                case VK_LEFT:
                case VK_UP:
                case VK_RIGHT:
                case VK_DOWN: {
                    if (code & DLGC_WANTARROWS) {
                        break;
                    }
                    bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = NextInGroup(dialog, focus, back);
                    if (next && next != focus) {
                        SetDialogFocus(dialog, next);
                        if (IsWindow(next) && (DlgCode(next) & DLGC_RADIOBUTTON)) {
                            SendMessage(next, BM_CLICK, 0, 0);
                        }
                    }
                    return TRUE;
                }
                case VK_RETURN:
                    PressDefault(dialog, focus);
                    return TRUE;
                case VK_ESCAPE:
                    PressCancel(dialog);
                    return TRUE;
                default:
                    break;
            }
            break;
        }
        case WM_CHAR: {
            LRESULT code = DlgCode(msg->hwnd, msg);
            if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
                break;
            }
            unsigned char ch = static_cast<unsigned char>(msg->wParam);
            if (ch == '\t' || ch == '\r' || ch == 27) {
                return TRUE;  // the key itself was handled
            }
            if (ch > ' ' && DoMnemonic(dialog, focus, ch)) {
                return TRUE;
            }
            break;
        }
        case WM_SYSCHAR: {
            unsigned char ch = static_cast<unsigned char>(msg->wParam);
            if (ch > ' ' && DoMnemonic(dialog, focus, ch)) {
                return TRUE;
            }
            break;
        }
        default:
            break;
    }
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
